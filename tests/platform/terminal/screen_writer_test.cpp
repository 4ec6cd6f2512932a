/*
 * Checks the bytes that bring a terminal from one frame to the next. ScreenWriter remembers what
 * it last drew, so Render sends the whole screen the first time, after Invalidate and after a
 * change of terminal size, and otherwise only the differences. Many tests therefore draw a first
 * frame, throw its bytes away, change the frame and compare the second output exactly. The last
 * tests feed random frames through a VirtualTerminal and compare what it shows, which holds for
 * any choice of bytes that gives the right picture.
 */
#include "platform/terminal/screen_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "platform/cp866.h"
#include "support/print_case.h"
#include "support/virtual_terminal.h"

namespace vedo::platform::terminal {

// Where GoogleTest looks for it: the depth of a case by name.
static void PrintTo(ColourDepth depth, std::ostream* os) {
  *os << (depth == ColourDepth::Eight ? "8 colours" : "16 colours");
}

namespace {

using vedo::testing::PrintTo;
using vedo::testing::VirtualTerminal;

Frame BlueFrame() {
  Frame frame;
  frame.cells.fill(Cell{' ', 0x17});
  return frame;
}

int CountOf(const std::string& text, std::string_view part) {
  int count = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// The writer after drawing its first frame, so that a test sees the bytes
// of one change alone.
class ScreenWriterTest : public ::testing::Test {
 protected:
  // A new writer has nothing drawn yet, so the first Present sends the whole screen; dropping its
  // bytes leaves writer and frame in step. It also forgets any terminal size set before.
  void Start(const Frame& first, ColourDepth depth = ColourDepth::Sixteen) {
    writer = ScreenWriter(depth);
    frame = first;
    Present();
  }
  std::string Present() {
    std::string out;
    writer.Render(frame, out);
    return out;
  }

  ScreenWriter writer{ColourDepth::Sixteen};
  Frame frame = BlueFrame();
};

TEST_F(ScreenWriterTest, OneChangedCellSendsOnlyThatCell) {
  Start(BlueFrame());
  // Cells are stored row by row from 0, while the terminal counts from 1: row 4, column 9 here is
  // 5;10 in the bytes.
  frame.cells[4 * 80 + 9].ch = 'X';
  EXPECT_EQ(Present(), "\x1b[5;10HX");
}

TEST_F(ScreenWriterTest, NothingChangedSendsNothing) {
  Start(BlueFrame());
  EXPECT_EQ(Present(), "");
}

TEST_F(ScreenWriterTest, ColoursAreSetOnlyWhereTheyChange) {
  Start(BlueFrame());
  // A row of runs: four red, four blue-background, four red again.
  for (int column = 1; column <= 12; ++column)
    frame.cells[column - 1] =
        Cell{'#', static_cast<std::uint8_t>(column <= 4 || column > 8 ? 0x4F : 0x17)};
  const std::string out = Present();
  // The first frame left the pen at 37;44, so red comes first. No move is needed between runs,
  // because printing has already brought the cursor there.
  EXPECT_EQ(out, "\x1b[1;1H\x1b[97;41m####\x1b[37;44m####\x1b[97;41m####");
}

TEST_F(ScreenWriterTest, ShortGapInSameColoursIsRewrittenNotJumped) {
  Start(BlueFrame());
  frame.cells[0].ch = 'a';
  frame.cells[2].ch = 'b';  // one unchanged blank between
  // Sending the blank again takes one byte, a move to column 3 six.
  EXPECT_EQ(Present(), "\x1b[1;1Ha b");
  frame.cells[40].ch = 'c';
  frame.cells[79].ch = 'd';  // a long gap is jumped
  EXPECT_EQ(Present(), "\x1b[1;41Hc\x1b[1;80Hd");
}

TEST_F(ScreenWriterTest, ControlBytesAreSentAsTheirGlyphs) {
  Frame all = BlueFrame();
  for (int byte = 0; byte < 256; ++byte)
    all.cells[byte] = Cell{static_cast<std::uint8_t>(byte), 0x17};
  writer = ScreenWriter(ColourDepth::Sixteen);
  std::string out;
  writer.Render(all, out);
  VirtualTerminal terminal(80, 25);
  terminal.Feed(out);  // fails on any raw control byte
  for (int byte = 0; byte < 256; ++byte) {
    SCOPED_TRACE(byte);
    EXPECT_EQ(terminal.at(byte % 80, byte / 80).glyph, GlyphUtf8(static_cast<std::uint8_t>(byte)));
  }
  // Literal glyphs pin the result down without the help of GlyphUtf8.
  EXPECT_EQ(terminal.at(3, 0).glyph, "♥");
  EXPECT_EQ(terminal.at(0x1B % 80, 0).glyph, "←");
  EXPECT_EQ(terminal.at(0x7F % 80, 1).glyph, "⌂");
  EXPECT_EQ(terminal.at(0, 0).glyph, " ");
}

TEST_F(ScreenWriterTest, FirstFrameClearsAndDrawsEverything) {
  writer = ScreenWriter(ColourDepth::Sixteen);
  const std::string out = Present();
  EXPECT_EQ(out.rfind("\x1b[0m\x1b[2J", 0), 0u);
  EXPECT_EQ(CountOf(out, "m"), 2);   // the reset and one pen for the whole screen
  EXPECT_EQ(CountOf(out, "H"), 25);  // one move per row
}

TEST_F(ScreenWriterTest, InvalidateRedrawsWhole) {
  Start(BlueFrame());
  writer.Invalidate();
  const std::string out = Present();
  EXPECT_EQ(out.rfind("\x1b[0m\x1b[2J", 0), 0u);
  // A cursor style sequence also holds a blank, so the count of 2000 depends on none being sent.
  EXPECT_EQ(CountOf(out, " "), 80 * 25);
}

TEST_F(ScreenWriterTest, ScreenIsCentredInALargerTerminal) {
  // Set on the fixture's own writer, because Start would replace it and lose the size. The margins
  // are (100 - 80) / 2 = 10 and (31 - 25) / 2 = 3, so the first cell goes to row 4, column 11.
  writer.SetTerminalSize(100, 31);
  Present();
  frame.cells[0].ch = 'X';
  EXPECT_EQ(Present(), "\x1b[4;11HX");
}

TEST_F(ScreenWriterTest, ResizingRedrawsWhole) {
  Start(BlueFrame());
  writer.SetTerminalSize(90, 25);
  EXPECT_EQ(CountOf(Present(), " "), 80 * 25);
  writer.SetTerminalSize(90, 25);
  EXPECT_EQ(Present(), "");
}

TEST_F(ScreenWriterTest, EightColourTerminalShowsBrightAsBold) {
  Start(BlueFrame(), ColourDepth::Eight);
  frame.cells[0] = Cell{'Y', 0x1E};  // yellow on blue
  frame.cells[1] = Cell{'g', 0x17};
  // Foreground 0x0E is 8 + 6: the 8 becomes bold and PC colour 6 is terminal colour 3. The blue
  // background is already set and so is not sent; 22 ends the bold before the next cell.
  EXPECT_EQ(Present(), "\x1b[1;1H\x1b[1;33mY\x1b[22;37mg");
}

// The first frame has the shape in from at the frame's default cursor place, the second the shape
// in to at column and row.
struct CursorCase {
  const char* name;
  CursorShape from, to;
  int column, row;
  std::string bytes;
};

class CursorTest : public ::testing::TestWithParam<CursorCase> {};

TEST_P(CursorTest, SendsOnlyWhatChanged) {
  const CursorCase& c = GetParam();
  ScreenWriter writer(ColourDepth::Sixteen);
  Frame frame = BlueFrame();
  frame.cursorShape = c.from;
  std::string out;
  writer.Render(frame, out);
  frame.cursorShape = c.to;
  frame.cursorColumn = c.column;
  frame.cursorRow = c.row;
  out.clear();
  writer.Render(frame, out);
  EXPECT_EQ(out, c.bytes);
}

// A cursor that appears is moved and shaped before it is shown, so it is not seen in its old place
// or form.
INSTANTIATE_TEST_SUITE_P(
    Shapes, CursorTest,
    ::testing::Values(
        CursorCase{"HiddenStaysHidden", CursorShape::Hidden, CursorShape::Hidden, 5, 5, ""},
        CursorCase{"Hide", CursorShape::Normal, CursorShape::Hidden, 1, 1, "\x1b[?25l"},
        CursorCase{"ShowNormal", CursorShape::Hidden, CursorShape::Normal, 1, 1,
                   "\x1b[1;1H\x1b[3 q\x1b[?25h"},
        CursorCase{"NormalToInsert", CursorShape::Normal, CursorShape::Insert, 1, 1, "\x1b[1 q"},
        CursorCase{"MoveOnly", CursorShape::Normal, CursorShape::Normal, 7, 3, "\x1b[3;7H"},
        CursorCase{"StaysPut", CursorShape::Insert, CursorShape::Insert, 1, 1, ""}),
    [](const auto& info) { return info.param.name; });

struct PenCase {
  const char* name;
  std::uint8_t attr;
  ColourDepth depth;
  Pen pen;
};

class PenTest : public ::testing::TestWithParam<PenCase> {};

TEST_P(PenTest, MapsPcColours) {
  EXPECT_EQ(PenFor(GetParam().attr, GetParam().depth), GetParam().pen);
}

// PC colours have blue in bit 0 and red in bit 2, the terminal the other way round, so background
// 1 becomes 44 and background 4 becomes 41. Bit 3 of the foreground gives 90 to 97, or bold with
// eight colours. The top bit is dropped, so 0x9F has background 1, not 9.
INSTANTIATE_TEST_SUITE_P(
    Attributes, PenTest,
    ::testing::Values(PenCase{"LightGreyOnBlue", 0x17, ColourDepth::Sixteen, {37, 44, false}},
                      PenCase{"BrightWhiteOnRed", 0x4F, ColourDepth::Sixteen, {97, 41, false}},
                      PenCase{"BlackOnCyan", 0x30, ColourDepth::Sixteen, {30, 46, false}},
                      PenCase{"BlueOnLightGrey", 0x71, ColourDepth::Sixteen, {34, 47, false}},
                      PenCase{"BrownOnMagenta", 0x56, ColourDepth::Sixteen, {33, 45, false}},
                      PenCase{"YellowOnGreen", 0x2E, ColourDepth::Sixteen, {93, 42, false}},
                      PenCase{"DarkGreyOnBlack", 0x08, ColourDepth::Sixteen, {90, 40, false}},
                      PenCase{"BlinkBitDropped", 0x9F, ColourDepth::Sixteen, {97, 44, false}},
                      PenCase{"EightColourBright", 0x4F, ColourDepth::Eight, {37, 41, true}},
                      PenCase{"EightColourDark", 0x17, ColourDepth::Eight, {37, 44, false}},
                      PenCase{"EightColourBlink", 0xCE, ColourDepth::Eight, {33, 41, true}}),
    [](const auto& info) { return info.param.name; });

// Whatever the sequence of frames, a terminal fed the writer's bytes shows
// exactly the last frame.
class RoundTripTest : public ::testing::TestWithParam<std::tuple<ColourDepth, int>> {};

TEST_P(RoundTripTest, TerminalShowsEveryFrame) {
  const auto [depth, extraColumns] = GetParam();
  // With 20 extra columns the terminal is 100 by 35, and the margins below are 10 and 5.
  const int columns = 80 + extraColumns, rows = 25 + extraColumns / 2;
  ScreenWriter writer(depth);
  writer.SetTerminalSize(columns, rows);
  VirtualTerminal terminal(columns, rows);
  std::mt19937 random(extraColumns * 31 + static_cast<int>(depth));
  Frame frame = BlueFrame();
  for (int step = 0; step < 200; ++step) {
    // A few random cells, sometimes a whole random block, and the cursor.
    const int changes = step % 17 == 0 ? 400 : static_cast<int>(random() % 6);
    for (int i = 0; i < changes; ++i) {
      Cell& cell = frame.cells[random() % frame.cells.size()];
      // At least three characters in four are a blank, an exclamation mark or a double quote, and
      // at least two attributes in three are 0x17, so neighbours often match and the writer meets
      // both runs and short gaps.
      cell.ch = static_cast<std::uint8_t>(random() % 4 == 0 ? random() % 256 : ' ' + random() % 3);
      cell.attr = static_cast<std::uint8_t>(random() % 3 == 0 ? random() % 256 : 0x17);
    }
    frame.cursorShape = static_cast<CursorShape>(random() % 3);
    frame.cursorColumn = 1 + static_cast<int>(random() % 80);
    frame.cursorRow = 1 + static_cast<int>(random() % 25);
    std::string out;
    writer.Render(frame, out);
    terminal.Feed(out);
    // A fatal failure inside Feed returns only from Feed, so the test has to stop itself here.
    ASSERT_FALSE(::testing::Test::HasFatalFailure());

    const int left = extraColumns / 2, top = extraColumns / 4;
    for (int row = 1; row <= 25; ++row)
      for (int column = 1; column <= 80; ++column) {
        const Cell cell = frame.at(column, row);
        const Pen pen = PenFor(cell.attr, depth);
        // frame.at counts from 1 and terminal.at from 0, hence the - 1.
        const auto& shown = terminal.at(left + column - 1, top + row - 1);
        ASSERT_EQ(shown.glyph, GlyphUtf8(cell.ch))
            << "step " << step << " at " << column << "," << row;
        ASSERT_EQ(shown.foreground, pen.foreground)
            << "step " << step << " at " << column << "," << row;
        ASSERT_EQ(shown.background, pen.background)
            << "step " << step << " at " << column << "," << row;
        ASSERT_EQ(shown.bold, pen.bold) << "step " << step << " at " << column << "," << row;
      }
    ASSERT_EQ(terminal.cursorVisible, frame.cursorShape != CursorShape::Hidden);
    // A hidden cursor may be left anywhere, as no move is sent for it.
    if (frame.cursorShape != CursorShape::Hidden) {
      ASSERT_EQ(terminal.cursorColumn, left + frame.cursorColumn - 1) << "step " << step;
      ASSERT_EQ(terminal.cursorRow, top + frame.cursorRow - 1) << "step " << step;
      ASSERT_EQ(terminal.cursorStyle, frame.cursorShape == CursorShape::Insert ? 1 : 3);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(DepthsAndSizes, RoundTripTest,
                         ::testing::Combine(::testing::Values(ColourDepth::Eight,
                                                              ColourDepth::Sixteen),
                                            ::testing::Values(0, 20)));

}  // namespace
}  // namespace vedo::platform::terminal
