// What each command of the pick list and each mouse click does to the
// choice and the bar, in lists that fit their window and lists that do not,
// in one column and in several.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "toolkit/pick_fixture.h"
#include "toolkit/pick_list.h"
#include "toolkit/pick_settings.h"
#include "toolkit/window.h"

namespace vedo::testing {
namespace {

using namespace keys;

struct CommandCase {
  const char* name;
  int count, columns, rows;  // items, matrix columns, interior rows
  bool stopAtEnds, pageMovesBar;
  std::uint16_t choice, barRow;
  std::vector<std::uint16_t> keys;
  std::uint16_t wantChoice, wantBarRow;
};

constexpr bool Stop = true, NoStop = false, MovesBar = true, KeepsBar = false;

// clang-format off
const CommandCase CommandCases[] = {
    // Twenty items, six rows in view: the list stops at its ends.
    {"StartChoiceOutOfRange",      20, 1, 6, Stop, MovesBar, 25, 3, {},       1, 1},
    {"StartBarBelowWindow",        20, 1, 6, Stop, MovesBar, 10, 9, {},      10, 6},
    {"StartBarAboveItem",          20, 1, 6, Stop, MovesBar,  3, 5, {},       3, 3},
    {"StartWindowKeptFull",        20, 1, 6, Stop, MovesBar, 19, 1, {},      19, 5},
    {"UpMovesBoth",                20, 1, 6, Stop, MovesBar,  5, 3, {Up},     4, 2},
    {"UpStopsAtFirst",             20, 1, 6, Stop, MovesBar,  1, 1, {Up},     1, 1},
    {"UpWrapsWithoutStop",         20, 1, 6, NoStop, MovesBar, 1, 1, {Up},   20, 6},
    {"UpWrapsWhenAllFit",           5, 1, 6, Stop, MovesBar,  1, 1, {Up},     5, 5},
    {"DownMovesBoth",              20, 1, 6, Stop, MovesBar,  5, 3, {Down},   6, 4},
    {"DownStopsAtLast",            20, 1, 6, Stop, MovesBar, 20, 6, {Down},  20, 6},
    {"DownWrapsWithoutStop",       20, 1, 6, NoStop, MovesBar, 20, 6, {Down}, 1, 1},
    {"PgUpPagesAndMovesBar",       20, 1, 6, Stop, MovesBar, 10, 4, {PgUp},   4, 1},
    {"PgUpKeepsBarRow",            20, 1, 6, Stop, KeepsBar, 10, 4, {PgUp},   4, 4},
    {"PgUpShortOfFirst",           20, 1, 6, Stop, MovesBar,  3, 3, {PgUp},   1, 1},
    {"PgUpStopsAtFirst",           20, 1, 6, Stop, MovesBar,  1, 1, {PgUp},   1, 1},
    {"PgUpWrapsWithoutStop",       20, 1, 6, NoStop, MovesBar, 1, 1, {PgUp}, 20, 6},
    {"PgDnPagesAndMovesBar",       20, 1, 6, Stop, MovesBar,  5, 2, {PgDn},  11, 6},
    {"PgDnKeepsBarRow",            20, 1, 6, Stop, KeepsBar,  5, 2, {PgDn},  11, 2},
    {"PgDnOntoLastInView",         20, 1, 6, Stop, MovesBar, 16, 2, {PgDn},  20, 6},
    {"PgDnOntoLastKeepingBarRow",  20, 1, 6, Stop, KeepsBar, 16, 2, {PgDn},  20, 6},
    {"PgDnStopsAtLast",            20, 1, 6, Stop, MovesBar, 20, 6, {PgDn},  20, 6},
    {"PgDnWrapsWithoutStop",       20, 1, 6, NoStop, MovesBar, 20, 6, {PgDn}, 1, 1},
    {"LeftInOneColumnGoesUp",      20, 1, 6, Stop, MovesBar,  5, 3, {Left},   4, 2},
    {"LeftStopsAtFirst",           20, 1, 6, Stop, MovesBar,  1, 1, {Left},   1, 1},
    {"LeftWrapsWithoutStop",       20, 1, 6, NoStop, MovesBar, 1, 1, {Left}, 20, 6},
    {"RightInOneColumnGoesDown",   20, 1, 6, Stop, MovesBar,  5, 3, {Right},  6, 4},
    {"RightStopsAtLast",           20, 1, 6, Stop, MovesBar, 20, 6, {Right}, 20, 6},
    {"RightWrapsWithoutStop",      20, 1, 6, NoStop, MovesBar, 20, 6, {Right}, 1, 1},
    {"HomeGoesToFirst",            20, 1, 6, Stop, MovesBar, 10, 4, {Home},   1, 1},
    {"EndGoesToLastOnLastRow",     20, 1, 6, Stop, MovesBar,  3, 3, {End},   20, 6},
    {"F1DoesNothing",              20, 1, 6, Stop, MovesBar,  5, 3, {F1},     5, 3},
    {"LetterDoesNothing",          20, 1, 6, Stop, MovesBar,  5, 3, {'x'},    5, 3},
    {"CtrlBreakDoesNothing",       20, 1, 6, Stop, MovesBar,  5, 3, {CtrlBreak}, 5, 3},
    {"ButtonKeyWithoutMouse",      20, 1, 6, Stop, MovesBar,  5, 3, {MouseLeft}, 5, 3},
    // Seven items in two columns of four rows (1-4, 5-7): everything fits,
    // so moves wrap.
    {"UpFromColumnTop",             7, 2, 6, Stop, MovesBar,  5, 1, {Up},     4, 4},
    {"DownFromColumnBottom",        7, 2, 6, Stop, MovesBar,  4, 4, {Down},   5, 1},
    {"DownFromLastOfShortColumn",   7, 2, 6, Stop, MovesBar,  7, 3, {Down},   1, 1},
    {"RightToNextColumn",           7, 2, 6, Stop, MovesBar,  1, 1, {Right},  5, 1},
    {"RightFromLastColumn",         7, 2, 6, Stop, MovesBar,  5, 1, {Right},  2, 2},
    {"RightFromShortColumn",        7, 2, 6, Stop, MovesBar,  7, 3, {Right},  4, 4},
    {"RightFromLastWraps",          7, 2, 6, Stop, MovesBar,  4, 4, {Right},  1, 1},
    {"LeftToPreviousColumn",        7, 2, 6, Stop, MovesBar,  5, 1, {Left},   1, 1},
    {"LeftFromFirstColumn",         7, 2, 6, Stop, MovesBar,  2, 2, {Left},   5, 1},
    {"LeftIntoShortColumn",         7, 2, 6, Stop, MovesBar,  4, 4, {Left},   7, 3},
    {"LeftFromFirstWraps",          7, 2, 6, Stop, MovesBar,  1, 1, {Left},   4, 4},
    {"EndInColumns",                7, 2, 6, Stop, MovesBar,  1, 1, {End},    7, 3},
    // Three columns of three (1-3, 4-6, 7): Left skips the places without
    // an item.
    {"LeftSkipsMissingItems",       7, 3, 6, Stop, MovesBar,  3, 3, {Left},   5, 2},
    {"LeftWrapSkipsMissingItems",   7, 3, 6, Stop, MovesBar,  1, 1, {Left},   6, 3},
    // Thirteen items in two columns of seven, three rows in view: a wrap
    // up puts the bar on the last row, PgDn past the last item on the
    // first, both before normalising.
    {"UpWrapsToShortLastColumn",   13, 2, 3, NoStop, MovesBar, 1, 1, {Up},   13, 3},
    {"PgUpWrapsToShortLastColumn", 13, 2, 3, NoStop, MovesBar, 1, 1, {PgUp}, 13, 3},
    {"PgDnBeyondLastItem",         13, 2, 3, Stop, MovesBar, 11, 3, {PgDn},  13, 2},
    {"PgDnBeyondLastKeepingBar",   13, 2, 3, Stop, KeepsBar, 11, 3, {PgDn},  13, 2},
};
// clang-format on

TEST_F(PickTest, CommandsMoveChoiceAndBar) {
  for (const CommandCase& c : CommandCases) {
    SCOPED_TRACE(c.name);
    FreshPick();
    settings = {};
    settings.columns = static_cast<std::uint8_t>(c.columns);
    settings.stopAtEnds = c.stopAtEnds;
    settings.pageMovesBar = c.pageMovesBar;
    std::unique_ptr<toolkit::FramedWindow> window;
    ASSERT_TRUE(toolkit::WindowCreate(window, {10, 5, 31, 6 + c.rows}, toolkit::WindowAllFlags,
                                      ItemAttr, PickFrameAttr, 0x74, "W"));
    ASSERT_TRUE(toolkit::WindowShow(*window));
    std::vector<Step> script;
    for (const std::uint16_t key : c.keys) script.push_back(K(key));
    script.push_back(K(Esc));
    std::uint16_t chosen = c.choice, bar = c.barRow;
    RunScripted(console, std::move(script), [&] {
      endCommand = toolkit::PickInWindow(*window, ItemName, static_cast<std::uint16_t>(c.count),
                                         FixtureColours, chosen, bar, settings, Input());
      return 0;
    });
    EXPECT_EQ(endCommand, toolkit::PickQuit);
    EXPECT_EQ(chosen, c.wantChoice);
    EXPECT_EQ(bar, c.wantBarRow);
    const int rowsPerColumn = (c.count + c.columns - 1) / c.columns;
    const int column = 11 + 20 / c.columns * ((chosen - 1) / rowsPerColumn);
    const std::string name = ItemName(chosen);
    EXPECT_EQ(TextAt(column, 5 + bar, static_cast<int>(name.size())), name)
        << "the item chosen is drawn at the bar";
    EXPECT_EQ(AttrAt(column, 5 + bar), BarAttr);
    toolkit::WindowClose(window);
  }
}

// Which commands end the choosing, bound to a key of their own.
TEST_F(PickTest, OnlyQuitSelectAndFourteenToSeventeenEndTheChoosing) {
  const struct {
    std::uint8_t command;
    bool ends;
  } cases[] = {{toolkit::PickMouseClick, false},
               {14, true},
               {15, true},
               {16, true},
               {17, true},
               {18, false},
               {200, false},
               {255, false},
               {toolkit::PickHelp, false},
               {toolkit::PickQuit, true},
               {toolkit::PickSelect, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.command));
    FreshPick();
    settings = {};
    ASSERT_TRUE(toolkit::BindPickKey(keys, c.command, 1, AltF1));
    std::vector<Step> script = {K(Down), K(AltF1)};
    if (!c.ends) script.push_back(K(Enter));
    EXPECT_TRUE(Pick(5, 10, 13, 30, 9, std::move(script)));
    EXPECT_EQ(endCommand, c.ends ? c.command : std::uint8_t{toolkit::PickSelect});
    EXPECT_EQ(choice, 2) << "the choice stands however the choosing ends";
  }
}

// The window row that shows the highlight at a column, 0 for none.
int HighlightedRow(int column) {
  for (int row = 1; row <= 25; ++row)
    if (AttrAt(column, row) == BarAttr) return row;
  return 0;
}

struct ClickCase {
  const char* name;
  int count, columns, xHigh, yLow, yHigh;
  bool stopAtEnds;
  std::vector<std::uint16_t> keysBefore;
  int x, y;
  std::uint8_t wantEnd;
  std::uint16_t wantChoice;
  int barColumn, wantBarRow;  // where the highlight is after the click
};

// clang-format off
const ClickCase ClickCases[] = {
    // Twenty items in a window from (10, 5) to (30, 12): interior columns
    // 11..29, rows 6..11, a scroll bar in column 30.
    {"ItemInScrolledList",   20, 1, 30, 5, 12, Stop, {End},  12,  7, toolkit::PickQuit,  16, 11, 7},
    {"BottomFrameIgnored",   20, 1, 30, 5, 12, Stop, {Down}, 15, 12, toolkit::PickQuit,   2, 11, 7},
    {"TopFrameIgnored",      20, 1, 30, 5, 12, Stop, {Down}, 15,  5, toolkit::PickQuit,   2, 11, 7},
    {"DownArrowNeverWraps",  20, 1, 30, 5, 12, NoStop, {End}, 30, 12, toolkit::PickQuit, 20, 11, 11},
    {"UpArrowNeverWraps",    20, 1, 30, 5, 12, NoStop, {},   30,  5, toolkit::PickQuit,   1, 11, 6},
    {"SelectInScrolledList", 20, 1, 30, 5, 12, Stop, {End},  12, 11, toolkit::PickSelect, 20, 11, 11},
    // Thirteen items in two columns of seven, three rows in view (6..8),
    // the scroll bar in column 31: a click on the track keeps the column.
    {"TrackKeepsColumn",     13, 2, 31, 5, 9, Stop, {End, Up}, 31, 8, toolkit::PickQuit, 13, 21, 7},
    // Seven items in two columns of width 9 (interior columns 11..28, rows
    // 14..17): the last cell of a column is not part of an item.
    {"ItemInSecondColumn",    7, 2, 29, 13, 9, Stop, {},     20, 15, toolkit::PickQuit,   6, 20, 15},
    {"LastCellOfFirstColumn", 7, 2, 29, 13, 9, Stop, {},     19, 15, toolkit::PickQuit,   1, 11, 14},
    {"LastCellOfSecondColumn",7, 2, 29, 13, 9, Stop, {},     28, 15, toolkit::PickQuit,   1, 11, 14},
    {"LastCellBeforeIt",      7, 2, 29, 13, 9, Stop, {},     27, 16, toolkit::PickQuit,   7, 20, 16},
    {"PlaceWithoutItem",      7, 2, 29, 13, 9, Stop, {},     25, 17, toolkit::PickQuit,   1, 11, 14},
};
// clang-format on

TEST_F(PickTest, ClicksChooseByPlace) {
  for (const ClickCase& c : ClickCases) {
    SCOPED_TRACE(c.name);
    FreshPick();
    settings = {};
    platform::AttachMouse(reader);
    settings.columns = static_cast<std::uint8_t>(c.columns);
    settings.stopAtEnds = c.stopAtEnds;
    std::vector<Step> script;
    for (const std::uint16_t key : c.keysBefore) script.push_back(K(key));
    script.push_back(C(c.x, c.y));
    if (c.wantEnd != toolkit::PickSelect) {
      script.push_back(
          Checkpoint("bar", [&] { EXPECT_EQ(HighlightedRow(c.barColumn), c.wantBarRow); }));
      script.push_back(K(Esc));
    }
    EXPECT_TRUE(Pick(c.count, 10, c.yLow, c.xHigh, c.yHigh, std::move(script)));
    EXPECT_EQ(endCommand, c.wantEnd);
    EXPECT_EQ(choice, c.wantChoice);
  }
}

}  // namespace
}  // namespace vedo::testing
