// Showing a window: what it saves, draws and makes current.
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

using namespace literals;
using testing::AttrAt;
using testing::BusyCell;
using testing::CharAt;
using testing::FillBusyScreen;
using testing::RowText;
using testing::TextAt;

// The three attributes differ only in their low half, so a cell read back tells whether the
// interior, the frame or the header wrote it. None of them equals 0x07, the attribute of a shadow.
constexpr std::uint8_t WindowAttr = 0x74;
constexpr std::uint8_t FrameAttr = 0x7F;
constexpr std::uint8_t HeaderAttr = 0x7C;

// Only creates the window; the tests show it themselves. A failed creation is reported with
// EXPECT_TRUE because the ASSERT_ macros return without a value and cannot stand in a function
// that returns a pointer.
std::unique_ptr<FramedWindow> MakeWindow(Rect rect, std::uint8_t flags = WindowAllFlags,
                                         std::string_view header = {}) {
  std::unique_ptr<FramedWindow> window;
  EXPECT_TRUE(WindowCreate(window, rect, flags, WindowAttr, FrameAttr, HeaderAttr, header));
  return window;
}

// All four edges belong to the rectangle. Columns and rows count from 1, as on the screen.
bool Inside(Rect r, int column, int row) {
  return column >= r.left && column <= r.right && row >= r.top && row <= r.bottom;
}

class WindowShowTest : public testing::ConsoleTest {};

// The frame is kept per window: giving the second one DoubleLineFrame must not change the first,
// so the first one's frame is read again afterwards.
TEST_F(WindowShowTest, CreateTakesTheDefaultFrameAndDrawsNothing) {
  const auto busy = FillBusyScreen();
  auto first = MakeWindow({5, 5, 20, 10});
  EXPECT_EQ(first->frame, ToolkitDefaultFrame);
  std::unique_ptr<FramedWindow> second;
  ASSERT_TRUE(WindowCreate(second, {5, 5, 20, 10}, WindowAllFlags, WindowAttr, FrameAttr,
                           HeaderAttr, {}, DoubleLineFrame));
  EXPECT_EQ(second->frame, DoubleLineFrame);
  EXPECT_EQ(first->frame, ToolkitDefaultFrame);
  EXPECT_EQ(Video().cells, busy);
  EXPECT_EQ(CurrentWindow(), nullptr);
}

TEST_F(WindowShowTest, DrawsFrameClearsInteriorAndBecomesCurrent) {
  auto window = MakeWindow({10, 5, 29, 9});
  ASSERT_TRUE(WindowShow(*window));
  EXPECT_EQ(TextAt(10, 5, 20), "╒══════════════════╕");
  EXPECT_EQ(TextAt(10, 7, 20), "│                  │");
  EXPECT_EQ(TextAt(10, 9, 20), "╘══════════════════╛");
  EXPECT_EQ(AttrAt(10, 5), FrameAttr);
  EXPECT_EQ(AttrAt(29, 7), FrameAttr);
  EXPECT_EQ(AttrAt(15, 7), WindowAttr);
  EXPECT_EQ(CurrentWindow(), window.get());
  EXPECT_EQ(TopWindow(), window.get());
  EXPECT_EQ(Video().textAttr, WindowAttr);
  // The cursor is kept in screen coordinates, while WhereX and WhereY count within the interior:
  // screen cell 11,6 is cell 1,1 of this window.
  EXPECT_EQ(Video().cursorColumn, 11);
  EXPECT_EQ(Video().cursorRow, 6);
  EXPECT_EQ(WhereX(), 1);
  EXPECT_EQ(WhereY(), 1);
}

// The frame is read when the window is shown, not when it is created. The rectangle is 8 wide and
// the header 4 characters, so the header starts (8 - 4) / 2 = 2 columns in, at column 12. Its
// first letter stands at 13, while column 11 still has the frame's attribute.
TEST_F(WindowShowTest, FrameReplacedBeforeShowingIsTheOneDrawn) {
  auto window = MakeWindow({10, 5, 17, 8}, WindowAllFlags, " Ок "_cp);
  window->frame = BlankFrame;
  ASSERT_TRUE(WindowShow(*window));
  EXPECT_EQ(TextAt(10, 5, 8), "   Ок   ");
  EXPECT_EQ(TextAt(10, 8, 8), "        ");
  EXPECT_EQ(AttrAt(10, 8), FrameAttr);
  EXPECT_EQ(AttrAt(11, 5), FrameAttr);
  EXPECT_EQ(AttrAt(13, 5), HeaderAttr);
}

TEST_F(WindowShowTest, WithoutClearFlagTheInteriorIsNotClearedAfterTheAnimation) {
  auto window = MakeWindow({10, 5, 29, 9}, WindowFramed | WindowSaveContents);
  ASSERT_TRUE(WindowShow(*window));
  // The last animation step leaves the full rectangle blank in the window
  // attribute; the frame is then drawn over it.
  EXPECT_EQ(TextAt(10, 7, 20), "│                  │");
  EXPECT_EQ(AttrAt(15, 7), WindowAttr);
}

TEST_F(WindowShowTest, RefusesAWindowShownTwiceOrNotOnTheScreen) {
  // One rectangle for each way to fail: left of column 1, right of column 80, above row 1, below
  // row 25, right edge before left, bottom before top. MakeWindow succeeds for all of them, so it
  // is the showing that checks the range.
  const Rect bad[] = {{0, 5, 10, 8},   {70, 5, 81, 8}, {5, 0, 10, 8},
                      {5, 20, 10, 26}, {10, 5, 9, 8},  {10, 8, 12, 7}};
  for (const Rect rect : bad) {
    SCOPED_TRACE(
        ::testing::PrintToString(std::vector<int>{rect.left, rect.top, rect.right, rect.bottom}));
    const auto busy = FillBusyScreen();
    auto window = MakeWindow(rect);
    EXPECT_FALSE(WindowShow(*window));
    EXPECT_EQ(Video().cells, busy);
    EXPECT_EQ(CurrentWindow(), nullptr);
  }
  auto window = MakeWindow({5, 5, 20, 10});
  ASSERT_TRUE(WindowShow(*window));
  // A refused second showing must leave the cells as the first one drew them.
  const auto shown = Video().cells;
  EXPECT_FALSE(WindowShow(*window));
  EXPECT_EQ(Video().cells, shown);
}

// --- Shadow ---------------------------------------------------------------

struct ShadowCase {
  const char* name;
  Rect rect;
  // A shadow is drawn whole or not at all; it is not cut at the screen's edge.
  bool hasShadow;
};

class ShadowTest : public testing::ConsoleTest, public ::testing::WithParamInterface<ShadowCase> {};

TEST_P(ShadowTest, DarkensOnlyTheShadowCellsAttributes) {
  const ShadowCase& c = GetParam();
  const Rect r = c.rect;
  FillBusyScreen();
  auto window = MakeWindow(r);
  ASSERT_TRUE(WindowShow(*window));
  EXPECT_EQ(window->HasShadow(), c.hasShadow);
  for (int row = 1; row <= ScreenHeight; ++row)
    for (int column = 1; column <= ScreenWidth; ++column) {
      if (Inside(r, column, row)) continue;
      // The shadow lies two columns to the right and one row down. For {10, 5, 30, 10} it is row
      // 11 from column 12 to 32, and columns 31 and 32 from row 6 to 10.
      const bool belowRow = row == r.bottom + 1 && column >= r.left + 2 && column <= r.right + 2;
      const bool rightColumns =
          (column == r.right + 1 || column == r.right + 2) && row >= r.top + 1 && row <= r.bottom;
      const bool shadow = c.hasShadow && (belowRow || rightColumns);
      const Cell busy = BusyCell(column, row);
      // The shadow changes attributes only, so the busy screen's character must still be there.
      // ASSERT_ stops at the first wrong cell instead of giving a message for each one.
      ASSERT_EQ(CharAt(column, row), busy.ch) << column << "," << row;
      ASSERT_EQ(AttrAt(column, row), shadow ? 0x07 : busy.attr) << column << "," << row;
    }
}

// The cases stand on both sides of each limit: a right edge of 78 puts the shadow in column 80,
// while 79 would need column 81; a bottom of 24 uses row 25, while 25 leaves no row. OneCell has a
// single shadow cell, at 42,13, because its right-hand columns would run from row 13 to row 12.
INSTANTIATE_TEST_SUITE_P(
    Edges, ShadowTest,
    ::testing::Values(ShadowCase{"Middle", {10, 5, 30, 10}, true},
                      ShadowCase{"TopLeftCorner", {1, 1, 12, 4}, true},
                      ShadowCase{"ShadowReachesColumn80", {60, 5, 78, 10}, true},
                      ShadowCase{"ShadowWouldPassColumn80", {60, 5, 79, 10}, false},
                      ShadowCase{"AtRightEdge", {60, 5, 80, 10}, false},
                      ShadowCase{"ShadowOnRow25", {10, 20, 30, 24}, true},
                      ShadowCase{"AtBottomRow", {10, 20, 30, 25}, false},
                      ShadowCase{"OneCell", {40, 12, 40, 12}, true},
                      ShadowCase{"WholeScreen", {1, 1, 80, 25}, false}),
    [](const auto& info) { return info.param.name; });

// --- Header ---------------------------------------------------------------

struct HeaderCase {
  const char* name;
  Rect rect;
  std::string header;  // UTF-8
  int column;          // where it starts
  std::string shown;   // what stands there
};

class HeaderTest : public testing::ConsoleTest, public ::testing::WithParamInterface<HeaderCase> {};

TEST_P(HeaderTest, StandsCentredAndCutBetweenTheCorners) {
  const HeaderCase& c = GetParam();
  const std::string header = Utf8ToCp866(c.header);
  auto window = MakeWindow(c.rect, WindowAllFlags, header);
  ASSERT_TRUE(WindowShow(*window));
  // Lengths are counted in CP866, one byte for each screen cell. In UTF-8 a Cyrillic letter takes
  // two bytes and the header would seem too long.
  const int length = static_cast<int>(Utf8ToCp866(c.shown).size());
  EXPECT_EQ(TextAt(c.column, c.rect.top, length), c.shown);
  // Each cell between the corners belongs either to the header or to the frame line. With an empty
  // header the length is 0, so the whole line must be frame.
  for (int column = c.rect.left + 1; column < c.rect.right; ++column) {
    const bool inHeader = column >= c.column && column < c.column + length;
    EXPECT_EQ(AttrAt(column, c.rect.top), inHeader ? HeaderAttr : FrameAttr) << column;
    if (!inHeader) {
      EXPECT_EQ(CharAt(column, c.rect.top), ToolkitDefaultFrame.horizontal);
    }
  }
  EXPECT_EQ(CharAt(c.rect.left, c.rect.top), ToolkitDefaultFrame.topLeft);
  EXPECT_EQ(CharAt(c.rect.right, c.rect.top), ToolkitDefaultFrame.topRight);
}

// The header starts (width - length) / 2 columns in, rounded down: a width of 20 gives 8 for four
// characters and 7 for five. At most width - 2 characters are shown, so that the corners stay: a
// window 6 wide keeps "abcd" of eight letters.
INSTANTIATE_TEST_SUITE_P(Lengths, HeaderTest,
                         ::testing::Values(
                             // The typing pane: (66 − 23) div 2 = 21 columns in.
                             HeaderCase{"TypingPane",
                                        {10, 15, 75, 22},
                                        " Окно вводимого текста ",
                                        31,
                                        " Окно вводимого текста "},
                             HeaderCase{"EvenSlack", {10, 5, 29, 9}, " Ab ", 18, " Ab "},
                             HeaderCase{"OddSlackRoundsDown", {10, 5, 29, 9}, " Abc ", 17, " Abc "},
                             HeaderCase{"ExactFit", {10, 5, 15, 8}, "abcd", 11, "abcd"},
                             HeaderCase{
                                 "CutToWidthLessTwo", {10, 5, 15, 8}, "abcdefgh", 11, "abcd"},
                             HeaderCase{"Empty", {10, 5, 15, 8}, "", 11, ""}),
                         [](const auto& info) { return info.param.name; });

// A header is given, but without WindowFramed it is not drawn. The interior is then the whole
// rectangle, and the cursor starts in its corner at 10,5.
TEST_F(WindowShowTest, UnframedWindowHasNoFrameNorHeader) {
  auto window = MakeWindow({10, 5, 19, 8}, WindowClearInterior | WindowSaveContents, "Head");
  ASSERT_TRUE(WindowShow(*window));
  for (int row = 5; row <= 8; ++row) {
    EXPECT_EQ(TextAt(10, row, 10), "          ") << row;
    EXPECT_EQ(AttrAt(10, row), WindowAttr);
  }
  EXPECT_EQ(window->Interior(), window->rect);
  EXPECT_EQ(Video().cursorColumn, 10);
  EXPECT_EQ(Video().cursorRow, 5);
}

// --- Small windows --------------------------------------------------------

struct InteriorCase {
  const char* name;
  Rect rect;
  Rect interior;
};

class InteriorTest : public testing::ConsoleTest,
                     public ::testing::WithParamInterface<InteriorCase> {};

// A frame needs three cells each way to leave an interior. If either side is shorter, the window
// is drawn without its frame although the flag is set.
TEST_P(InteriorTest, FramedWindowBelow3By3IsAllInterior) {
  const InteriorCase& c = GetParam();
  auto window = MakeWindow(c.rect);
  EXPECT_EQ(window->Interior(), c.interior);
  ASSERT_TRUE(WindowShow(*window));
  EXPECT_EQ(Video().cursorColumn, c.interior.left);
  EXPECT_EQ(Video().cursorRow, c.interior.top);
  for (int row = c.interior.top; row <= c.interior.bottom; ++row)
    for (int column = c.interior.left; column <= c.interior.right; ++column) {
      EXPECT_EQ(CharAt(column, row), ' ') << column << "," << row;
      EXPECT_EQ(AttrAt(column, row), WindowAttr) << column << "," << row;
    }
  // Output stays inside the interior.
  const auto before = Video().cells;
  // Six characters are at least as many as the cells of each interior listed below, so the output
  // reaches the last cell, where a wrong limit would spill over. The copy was taken after showing,
  // so frame and shadow count as outside.
  WriteText("xyzuvw");
  for (int row = 1; row <= ScreenHeight; ++row)
    for (int column = 1; column <= ScreenWidth; ++column)
      if (!Inside(c.interior, column, row)) {
        ASSERT_EQ(Video().at(column, row), before[(row - 1) * ScreenWidth + column - 1])
            << column << "," << row;
      }
  // A one-cell interior scrolls every character away again.
  if (c.interior.width() * c.interior.height() > 1) {
    EXPECT_NE(Video().cells, before);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, InteriorTest,
    ::testing::Values(InteriorCase{"TwoByTwo", {10, 5, 11, 6}, {10, 5, 11, 6}},
                      InteriorCase{"ThreeByTwo", {10, 5, 12, 6}, {10, 5, 12, 6}},
                      InteriorCase{"TwoByThree", {10, 5, 11, 7}, {10, 5, 11, 7}},
                      InteriorCase{"OneCell", {10, 5, 10, 5}, {10, 5, 10, 5}},
                      InteriorCase{"ThreeByThree", {10, 5, 12, 7}, {11, 6, 11, 6}}),
    [](const auto& info) { return info.param.name; });

// The smallest window that keeps its frame, around the single interior cell 11,6.
TEST_F(WindowShowTest, ThreeByThreeHasItsFrame) {
  auto window = MakeWindow({10, 5, 12, 7});
  ASSERT_TRUE(WindowShow(*window));
  EXPECT_EQ(TextAt(10, 5, 3), "╒═╕");
  EXPECT_EQ(TextAt(10, 6, 3), "│ │");
  EXPECT_EQ(TextAt(10, 7, 3), "╘═╛");
}

}  // namespace
}  // namespace vedo::toolkit
