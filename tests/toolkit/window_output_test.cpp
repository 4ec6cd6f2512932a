// Output into the current window and straight into cells.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/cp866.h"
#include "support/busy_screen.h"
#include "support/console_fixture.h"
#include "support/print_case.h"
#include "toolkit/window.h"

namespace vedo::toolkit {
namespace {

using vedo::testing::PrintTo;
using namespace platform;

using testing::AttrAt;
using testing::BusyCell;
using testing::CharAt;

constexpr std::uint8_t WindowAttr = 0x1E;
constexpr std::uint8_t FrameAttr = 0x1F;

// A window whose interior is 5 × 3, from screen column 11, row 6, with the
// rows "AAAAA", "BBBBB", "CCCCC" in it.
class WindowOutputTest : public testing::ConsoleTest {
 protected:
  // The window must be shown before the rows are written, as WindowWrite goes into the current
  // window. Each row gets its own attribute, so a row that has been scrolled can be recognised by
  // its colour. A failed ASSERT here keeps the test body from running.
  void SetUp() override {
    ConsoleTest::SetUp();
    ASSERT_TRUE(WindowCreate(window, {10, 5, 16, 9}, WindowAllFlags, WindowAttr, FrameAttr,
                             FrameAttr, ""));
    ASSERT_TRUE(WindowShow(*window));
    WindowWrite("AAAAA", 1, 1, 0x21);
    WindowWrite("BBBBB", 1, 2, 0x22);
    WindowWrite("CCCCC", 1, 3, 0x23);
  }

  static std::string InteriorRow(int row) {
    std::string bytes;
    for (int column = 11; column <= 15; ++column)
      bytes += static_cast<char>(CharAt(column, row + 5));
    return bytes;
  }

  // Looks at the cells right around the interior, where output that ran over an edge would land
  // first.
  static void ExpectFrameIntact() {
    for (int row = 6; row <= 8; ++row) {
      EXPECT_EQ(CharAt(10, row), ToolkitDefaultFrame.vertical);
      EXPECT_EQ(CharAt(16, row), ToolkitDefaultFrame.vertical);
      EXPECT_EQ(AttrAt(16, row), FrameAttr);
    }
    for (int column = 11; column <= 15; ++column) {
      EXPECT_EQ(CharAt(column, 5), ToolkitDefaultFrame.horizontal);
      EXPECT_EQ(CharAt(column, 9), ToolkitDefaultFrame.horizontal);
    }
  }

  std::unique_ptr<FramedWindow> window;
};

// The positions count from 1 inside the interior, and rows is what the three interior rows hold
// afterwards.
struct WriteCase {
  const char* name;
  int column, row;  // where the cursor is put first
  std::string text;
  std::vector<std::string> rows;
  int cursorX, cursorY;
};

class WriteTextTest : public WindowOutputTest, public ::testing::WithParamInterface<WriteCase> {};

TEST_P(WriteTextTest, ActsAsATerminalInsideTheInterior) {
  const WriteCase& c = GetParam();
  GotoXY(c.column, c.row);
  WriteText(c.text);
  for (int row = 1; row <= 3; ++row) EXPECT_EQ(InteriorRow(row), c.rows[row - 1]) << "row " << row;
  EXPECT_EQ(WhereX(), c.cursorX);
  EXPECT_EQ(WhereY(), c.cursorY);
  // The same cursor in screen coordinates: the frame takes column 10 and row 5, so interior 1, 1
  // is 11, 6.
  EXPECT_EQ(Video().cursorColumn, 10 + c.cursorX);
  EXPECT_EQ(Video().cursorRow, 5 + c.cursorY);
  ExpectFrameIntact();
  EXPECT_EQ(console.BeepCount(), 0u);
}

// Filling the last column moves the cursor on at once, without waiting for another character. In
// ScrollsBelowLastRow "vwxyz" fills row 3, the interior scrolls, and "u" starts the new row 3,
// leaving the cursor at 2, 3. A line feed keeps the column: after "x" at 3, 2 the cursor is at 4,
// and "y" lands at 4, 3. Tab, escape and form feed have no control effect and take a cell each.
INSTANTIATE_TEST_SUITE_P(
    Controls, WriteTextTest,
    ::testing::Values(
        WriteCase{"Plain", 2, 2, "xy", {"AAAAA", "BxyBB", "CCCCC"}, 4, 2},
        WriteCase{"LastColumnMovesToNextRow", 1, 1, "abcde", {"abcde", "BBBBB", "CCCCC"}, 1, 2},
        WriteCase{"WrapsAtRightEdge", 4, 1, "wxyz", {"AAAwx", "yzBBB", "CCCCC"}, 3, 2},
        WriteCase{"ScrollsBelowLastRow", 1, 3, "vwxyzu", {"BBBBB", "vwxyz", "u    "}, 2, 3},
        WriteCase{"CarriageReturn", 3, 2, "x\ry", {"AAAAA", "yBxBB", "CCCCC"}, 2, 2},
        WriteCase{"LineFeedKeepsTheColumn", 3, 2, "x\ny", {"AAAAA", "BBxBB", "CCCyC"}, 5, 3},
        WriteCase{"LineFeedAtBottomScrolls", 2, 3, "\n", {"BBBBB", "CCCCC", "     "}, 2, 3},
        WriteCase{"CrLfOnLastRow", 4, 3, "\r\nz", {"BBBBB", "CCCCC", "z    "}, 2, 3},
        WriteCase{"BackspaceDoesNotErase", 3, 1, "\b", {"AAAAA", "BBBBB", "CCCCC"}, 2, 1},
        WriteCase{"BackspaceStopsAtColumn1", 3, 1, "\b\b\b\bz", {"zAAAA", "BBBBB", "CCCCC"}, 2, 1},
        WriteCase{"OtherControlsAreCells",
                  1,
                  2,
                  "\x01\x1b\t\f",
                  {"AAAAA", "\x01\x1b\t\fB", "CCCCC"},
                  5,
                  2}),
    [](const auto& info) { return info.param.name; });

TEST_F(WindowOutputTest, WritesInTheTextAttributeAndScrollsInIt) {
  // A colour unlike those of the three rows, so that the new text and the blank row can be told
  // from what was scrolled.
  Video().textAttr = 0x4E;
  GotoXY(1, 3);
  WriteText("abcde");
  // Row 3 went up to row 2 with its attributes; the new row 3 is blank in 4E.
  EXPECT_EQ(InteriorRow(2), "abcde");
  for (int column = 11; column <= 15; ++column) {
    EXPECT_EQ(AttrAt(column, 6), 0x22);
    EXPECT_EQ(AttrAt(column, 7), 0x4E);
    EXPECT_EQ(AttrAt(column, 8), 0x4E);
  }
  EXPECT_EQ(InteriorRow(3), "     ");
}

TEST_F(WindowOutputTest, BellSoundsInsteadOfPrinting) {
  GotoXY(1, 1);
  // The bell takes no cell and does not move the cursor, so "b" lands right beside "a".
  WriteText("a\ab");
  EXPECT_EQ(InteriorRow(1), "abAAA");
  ASSERT_EQ(console.BeepCount(), 1u);
  EXPECT_EQ(console.Tones()[0].hertz, 150u);
  EXPECT_EQ(console.Tones()[0].durationMs, 7u);
}

TEST_F(WindowOutputTest, GotoOutsideTheInteriorIsIgnored) {
  GotoXY(4, 2);
  // A bad position is dropped as a whole and not clamped: 1, 4 has a valid column, yet the cursor
  // keeps both its column 4 and its row 2.
  const int positions[][2] = {{0, 1}, {1, 0}, {6, 1}, {1, 4}, {-3, 2}};
  for (const auto& p : positions) {
    GotoXY(p[0], p[1]);
    EXPECT_EQ(WhereX(), 4);
    EXPECT_EQ(WhereY(), 2);
  }
  // The last column and row still belong to the interior: 10 + 5 = 15 and 5 + 3 = 8 on the screen.
  GotoXY(5, 3);
  EXPECT_EQ(Video().cursorColumn, 15);
  EXPECT_EQ(Video().cursorRow, 8);
}

struct CellWriteCase {
  const char* name;
  // Row comes first here, while WindowWrite takes the column first; the test swaps them in its
  // call.
  int row, column;
  std::vector<std::string> rows;
};

class WindowWriteTest : public WindowOutputTest,
                        public ::testing::WithParamInterface<CellWriteCase> {};

TEST_P(WindowWriteTest, CutAtTheInteriorsEdgesWithoutMovingTheCursor) {
  const CellWriteCase& c = GetParam();
  GotoXY(2, 3);
  WindowWrite("xyzuvw", c.column, c.row, 0x4F);
  for (int row = 1; row <= 3; ++row) EXPECT_EQ(InteriorRow(row), c.rows[row - 1]) << "row " << row;
  EXPECT_EQ(WhereX(), 2);
  EXPECT_EQ(WhereY(), 3);
  // The attribute passed to WindowWrite applies to that call alone and leaves the current text
  // attribute as it was.
  EXPECT_EQ(Video().textAttr, WindowAttr);
  ExpectFrameIntact();
}

// Text past the right edge is cut and does not wrap: from column 3 only "xyz" fits. From column
// -1, "x" and "y" fall on columns -1 and 0 and are lost, so "z" stands in column 1. A row outside
// 1 to 3 writes nothing.
INSTANTIATE_TEST_SUITE_P(
    Positions, WindowWriteTest,
    ::testing::Values(CellWriteCase{"FromColumn3", 2, 3, {"AAAAA", "BBxyz", "CCCCC"}},
                      CellWriteCase{"FromColumn1", 1, 1, {"xyzuv", "BBBBB", "CCCCC"}},
                      CellWriteCase{"LeftOfTheInterior", 3, -1, {"AAAAA", "BBBBB", "zuvwC"}},
                      CellWriteCase{"RightOfTheInterior", 2, 6, {"AAAAA", "BBBBB", "CCCCC"}},
                      CellWriteCase{"BelowTheInterior", 4, 1, {"AAAAA", "BBBBB", "CCCCC"}},
                      CellWriteCase{"AboveTheInterior", 0, 1, {"AAAAA", "BBBBB", "CCCCC"}}),
    [](const auto& info) { return info.param.name; });

TEST_F(WindowOutputTest, WindowWriteUsesTheGivenAttribute) {
  WindowWrite("xy", 4, 2, 0x4F);
  EXPECT_EQ(AttrAt(13, 7), 0x22);
  EXPECT_EQ(AttrAt(14, 7), 0x4F);
  EXPECT_EQ(AttrAt(15, 7), 0x4F);
}

struct ScrollCase {
  int lines;
  std::vector<std::string> rows;
};

// GoogleTest finds this overload through the type's namespace and uses it to print the parameter.
void PrintTo(const ScrollCase& c, std::ostream* os) {
  *os << c.lines << " lines";
}

class WindowScrollTest : public WindowOutputTest,
                         public ::testing::WithParamInterface<ScrollCase> {};

TEST_P(WindowScrollTest, MovesTheInteriorUpWithBlankRows) {
  const ScrollCase& c = GetParam();
  // Differs from the row colours, so blank rows made by the scroll can be told from old cells.
  Video().textAttr = 0x5D;
  GotoXY(3, 2);
  WindowScrollUp(c.lines);
  for (int row = 1; row <= 3; ++row) {
    EXPECT_EQ(InteriorRow(row), c.rows[row - 1]) << "row " << row;
    if (c.rows[row - 1] == "     ") {
      EXPECT_EQ(AttrAt(11, row + 5), 0x5D);
    }
  }
  // The cursor keeps its place and does not travel up with the text.
  EXPECT_EQ(WhereX(), 3);
  EXPECT_EQ(WhereY(), 2);
  ExpectFrameIntact();
}

// Counts of 3 and 9 both empty the three rows, so more lines than the interior has are allowed,
// and 0 changes nothing.
INSTANTIATE_TEST_SUITE_P(Lines, WindowScrollTest,
                         ::testing::Values(ScrollCase{0, {"AAAAA", "BBBBB", "CCCCC"}},
                                           ScrollCase{1, {"BBBBB", "CCCCC", "     "}},
                                           ScrollCase{2, {"CCCCC", "     ", "     "}},
                                           ScrollCase{3, {"     ", "     ", "     "}},
                                           ScrollCase{9, {"     ", "     ", "     "}}));

TEST_F(WindowOutputTest, ClearUsesTheTextAttributeAndHomesTheCursor) {
  Video().textAttr = 0x5D;
  GotoXY(4, 3);
  WindowClear();
  for (int row = 1; row <= 3; ++row) {
    EXPECT_EQ(InteriorRow(row), "     ");
    for (int column = 11; column <= 15; ++column) EXPECT_EQ(AttrAt(column, row + 5), 0x5D);
  }
  EXPECT_EQ(WhereX(), 1);
  EXPECT_EQ(WhereY(), 1);
  ExpectFrameIntact();
}

// --- The bare screen --------------------------------------------------------

class ScreenOutputTest : public testing::ConsoleTest {
 protected:
  void SetUp() override {
    ConsoleTest::SetUp();
    // No window is opened here, and the busy pattern lets a test see which cells were touched or
    // moved.
    testing::FillBusyScreen();
    Video().textAttr = 0x17;
  }
};

TEST_F(ScreenOutputTest, WithNoWindowTheWholeScreenIsTheWindow) {
  EXPECT_EQ(CurrentWindowInterior(), (Rect{1, 1, 80, 25}));
  GotoXY(80, 25);
  EXPECT_EQ(WhereX(), 80);
  EXPECT_EQ(WhereY(), 25);
  // Column 81 is off the screen, so the cursor stays at 80, 25.
  GotoXY(81, 1);
  EXPECT_EQ(WhereX(), 80);
  GotoXY(79, 25);
  WriteText("abc");
  // "b" filled the last cell, the screen scrolled, "c" starts the new row.
  EXPECT_EQ(CharAt(79, 24), 'a');
  EXPECT_EQ(CharAt(80, 24), 'b');
  EXPECT_EQ(CharAt(1, 25), 'c');
  EXPECT_EQ(AttrAt(1, 25), 0x17);
  EXPECT_EQ(CharAt(2, 25), ' ');
  EXPECT_EQ(AttrAt(80, 25), 0x17);
  // Scrolling moved the busy rows up by one: row 2 is now row 1, and row 24 is row 23.
  EXPECT_EQ(Video().at(5, 1), BusyCell(5, 2));
  EXPECT_EQ(Video().at(5, 23), BusyCell(5, 24));
  EXPECT_EQ(WhereX(), 2);
  EXPECT_EQ(WhereY(), 25);
}

TEST_F(ScreenOutputTest, ControlsOnTheBareScreen) {
  GotoXY(10, 3);
  // "x" goes to column 10 and the return leads to column 1. "y" is written there, the backspace
  // steps back, and "z" replaces it. The line feed keeps column 2, so after the bell "w" lands at
  // 2, 4 and the cursor ends at 3, 4.
  WriteText("x\ry\bz\n\aw");
  EXPECT_EQ(CharAt(1, 3), 'z');
  EXPECT_EQ(CharAt(10, 3), 'x');
  EXPECT_EQ(CharAt(2, 4), 'w');
  EXPECT_EQ(console.BeepCount(), 1u);
  EXPECT_EQ(WhereX(), 3);
  EXPECT_EQ(WhereY(), 4);
}

TEST_F(ScreenOutputTest, ScreenWriteIsAbsoluteAndCutAtTheEdge) {
  std::unique_ptr<FramedWindow> window;
  ASSERT_TRUE(WindowCreate(window, {10, 5, 20, 10}, WindowAllFlags, 0x30, 0x30, 0x30, ""));
  ASSERT_TRUE(WindowShow(*window));
  GotoXY(2, 2);
  // The position lies outside the current window and counts from the screen's corner. Only "abcd"
  // fits in columns 77 to 80; the rest is dropped and does not run on into row 4.
  ScreenWrite("abcdef", 77, 3, 0x4F);
  EXPECT_EQ(Video().at(76, 3), BusyCell(76, 3));
  for (int column = 77; column <= 80; ++column)
    EXPECT_EQ(Video().at(column, 3), (Cell{static_cast<std::uint8_t>('a' + column - 77), 0x4F}));
  EXPECT_EQ(Video().at(1, 4), BusyCell(1, 4));
  EXPECT_EQ(WhereX(), 2);
  EXPECT_EQ(WhereY(), 2);
}

TEST_F(ScreenOutputTest, RecolourChangesOnlyAttributesUpToTheEdge) {
  GotoXY(5, 5);
  // The arguments are count, column, row and attribute. Six cells from column 77 would end at 82,
  // so only four are recoloured.
  ScreenRecolour(6, 77, 3, 0x71);
  for (int column = 76; column <= 80; ++column) {
    EXPECT_EQ(CharAt(column, 3), BusyCell(column, 3).ch);
    EXPECT_EQ(AttrAt(column, 3), column >= 77 ? 0x71 : BusyCell(column, 3).attr);
  }
  EXPECT_EQ(Video().at(1, 4), BusyCell(1, 4));
  // Row 26 is below the screen and a count of 0 covers no cell, so neither call may change
  // anything.
  ScreenRecolour(1, 1, 26, 0x71);
  ScreenRecolour(0, 1, 4, 0x71);
  EXPECT_EQ(Video().at(1, 4), BusyCell(1, 4));
  EXPECT_EQ(WhereX(), 5);
}

TEST_F(ScreenOutputTest, ReframeDrawsAFrameWithACentredHeader) {
  using namespace literals;
  // The header has 6 characters with its blanks, and 14 cells lie between the corners, so 4 line
  // cells remain on either side and the header takes columns 15 to 20.
  WindowReframe({10, 5, 25, 9}, DoubleLineFrame, 0x1F, 0x1E, " Тема "_cp);
  EXPECT_EQ(testing::TextAt(10, 5, 16), "╔════ Тема ════╗");
  EXPECT_EQ(testing::TextAt(10, 9, 16), "╚══════════════╝");
  EXPECT_EQ(CharAt(10, 7), DoubleLineFrame.vertical);
  EXPECT_EQ(CharAt(25, 7), DoubleLineFrame.vertical);
  // Columns 14 and 21 are the line cells next to the header, so the change of colour must fall
  // exactly at its ends.
  EXPECT_EQ(AttrAt(14, 5), 0x1F);
  EXPECT_EQ(AttrAt(15, 5), 0x1E);
  EXPECT_EQ(AttrAt(20, 5), 0x1E);
  EXPECT_EQ(AttrAt(21, 5), 0x1F);
  // Only the border is drawn; the cells inside keep what they held.
  EXPECT_EQ(Video().at(15, 7), BusyCell(15, 7));
}

}  // namespace
}  // namespace vedo::toolkit
