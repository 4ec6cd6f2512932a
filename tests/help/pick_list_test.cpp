// Choosing from a pick list: its window, keys, mouse, MoreHint, scroll bar,
// and the settings it leaves as they were.
#include "help/pick_list.h"

#include <gtest/gtest.h>

#include "help/pick_fixture.h"
#include "help/pick_settings.h"
#include "platform/mouse.h"
#include "support/busy_screen.h"
#include "toolkit/window.h"

namespace vedo::testing {
namespace {

using namespace keys;
using help::PickEndCommand;
using platform::LeftButton, platform::RightButton;

// The item at a window row is highlighted, in the five-item list at
// (10, 13) whose interior starts at column 11, row 14.
Check BarOn(int row, const std::string& name, int column = 11, int width = 19) {
  return Checkpoint("bar on " + name, [=] {
    // The name is padded to the full column, so the test also fails when the highlight stops after
    // the text or old characters remain behind a shorter name.
    std::string padded = name;
    padded.resize(static_cast<std::size_t>(width), ' ');
    EXPECT_EQ(TextAt(column, row, width), padded);
    EXPECT_EQ(AttrAt(column, row), kBarAttr);
    EXPECT_EQ(AttrAt(column + width - 1, row), kBarAttr);
  });
}

TEST_F(PickTest, WindowBelowYHighIsAsTallAsItsItemsAndWraps) {
  const Screen busy = FillBusyScreen();
  EXPECT_TRUE(Pick(5, 10, 13, 30, 9,
                   {Checkpoint("window",
                               [] {
                                 EXPECT_EQ(TextAt(10, 13, 21), "╒════════Hd═════════╕");
                                 EXPECT_EQ(TextAt(10, 19, 21), "╘═══════════════════╛");
                                 EXPECT_EQ(TextAt(10, 15, 21), "│Item 2             │");
                                 EXPECT_EQ(AttrAt(12, 15), kItemAttr);
                                 EXPECT_EQ(AttrAt(10, 15), kPickFrameAttr);
                               }),
                    BarOn(14, "Item 1"), K(Up), BarOn(18, "Item 5"), K(Down), BarOn(14, "Item 1"),
                    K(End), K(Down), BarOn(14, "Item 1"), K(Enter)}));
  EXPECT_EQ(PickEndCommand(), help::PickSelect);
  EXPECT_EQ(choice, 1);
  EXPECT_TRUE(ChangedCells(busy, Snapshot()).empty());
  EXPECT_EQ(platform::Video().at(10, 20), BusyCell(10, 20)) << "no item row below the items";
}

// Twenty items in six rows: rows 6..11 of a window from row 5 to 12.
TEST_F(PickTest, LongListStopsAtBothEnds) {
  // End puts items 15 to 20 in the six rows. Four steps up move only the bar, to row 7, and PgDn
  // from there is cut at item 20. From item 1 a page is six items: the bar goes to 7 and then to
  // 13, each time in the bottom row.
  EXPECT_TRUE(
      Pick(20, 10, 5, 30, 12,
           {BarOn(6, "Item 1"),
            K(Up),
            BarOn(6, "Item 1"),
            K(PgUp),
            BarOn(6, "Item 1"),
            K(End),
            BarOn(11, "Item 20"),
            K(Down),
            BarOn(11, "Item 20"),
            Checkpoint("items above the bar", [] { EXPECT_EQ(TextAt(11, 6, 7), "Item 15"); }),
            K(Up),
            K(Up),
            K(Up),
            K(Up),
            BarOn(7, "Item 16"),
            K(PgDn),
            BarOn(11, "Item 20"),
            K(Home),
            BarOn(6, "Item 1"),
            K(PgDn),
            BarOn(11, "Item 7"),
            K(PgDn),
            BarOn(11, "Item 13"),
            K(Esc)}));
  EXPECT_EQ(PickEndCommand(), help::PickQuit);
  // Esc still reports the item under the bar, so the caller must look at PickEndCommand to tell
  // quitting from choosing.
  EXPECT_EQ(choice, 13);
}

TEST_F(PickTest, NoStopAtEndsWraps) {
  help::PickStopAtEnds = false;
  // Going round also scrolls: Item 20 appears in the bottom row, and Item 1 is back in the top row
  // after Down.
  EXPECT_TRUE(Pick(20, 10, 5, 30, 12,
                   {K(Up), BarOn(11, "Item 20"), K(Down), BarOn(6, "Item 1"), K(Enter)}));
  EXPECT_FALSE(help::PickStopAtEnds) << "a setting the caller made stays";
}

TEST_F(PickTest, MoreHintShowsWhereThereIsMore) {
  // W = 19: the hint stands at inner column 5 of the bottom frame line.
  auto hint = [](const char* name, const char* text) {
    return Checkpoint(name, [=] { EXPECT_EQ(TextAt(15, 12, 13), text); });
  };
  // Two pages down leave items 8 to 13 in view, with more on both sides. An arrow without a
  // direction to offer becomes a blank, so the hint keeps its 13 cells in all three states.
  EXPECT_TRUE(Pick(
      20, 10, 5, 30, 12,
      {hint("start", "  ↓ for more "),
       Checkpoint("hint colour", [] { EXPECT_EQ(AttrAt(17, 12), kPickFrameAttr); }), K(PgDn),
       K(PgDn), hint("middle", " ↑↓ for more "), K(End), hint("end", " ↑  for more "), K(Enter)}));
}

TEST_F(PickTest, WithMouseScrollBarInsteadOfMoreHint) {
  help::AttachPickMouse();
  // The bar replaces the right frame line: arrows in the corner rows 5 and 12, and the slider
  // between them in rows 6 to 11. The hint's place at the bottom stays plain frame line.
  EXPECT_TRUE(Pick(20, 10, 5, 30, 12,
                   {Checkpoint("bar at the start",
                               [] {
                                 EXPECT_EQ(TextAt(15, 12, 13), "═════════════");
                                 EXPECT_EQ(TextAt(30, 5, 1), "↑");
                                 EXPECT_EQ(TextAt(30, 12, 1), "↓");
                                 EXPECT_EQ(TextAt(30, 6, 1), "▓");
                                 EXPECT_EQ(AttrAt(30, 6), kPickFrameAttr);
                                 EXPECT_EQ(TextAt(30, 7, 1), "│");
                               }),
                    K(End),
                    Checkpoint("slider at the end",
                               [] {
                                 EXPECT_EQ(TextAt(30, 6, 1), "│");
                                 EXPECT_EQ(TextAt(30, 11, 1), "▓");
                               }),
                    K(Enter)}));
}

TEST_F(PickTest, ScrollBarClicks) {
  help::AttachPickMouse();
  // The arrows move the bar by one item and stop at the first like the keys. A click in the track
  // jumps instead: Item 13 comes to the top row, and the slider ends up in the row that was
  // clicked.
  EXPECT_TRUE(Pick(
      20, 10, 5, 30, 12,
      {C(30, 12), BarOn(7, "Item 2"), C(30, 5), BarOn(6, "Item 1"), C(30, 5), BarOn(6, "Item 1"),
       // Row 9 of the track: matrix row 13, whose slider row is 9.
       C(30, 9), BarOn(6, "Item 13"),
       Checkpoint("slider", [] { EXPECT_EQ(TextAt(30, 9, 1), "▓"); }), K(Enter)}));
  EXPECT_EQ(choice, 13);
}

TEST_F(PickTest, ClickMovesBarThenSelects) {
  help::AttachPickMouse();
  // A click on another row only moves the bar; a second click on the row with the bar selects.
  // Column 29, the last cell of the item column, does not count as part of an item, so that click
  // leaves the bar on Item 3.
  EXPECT_TRUE(Pick(5, 10, 13, 30, 9,
                   {C(12, 16), BarOn(16, "Item 3"),
                    Checkpoint("old bar plain", [] { EXPECT_EQ(AttrAt(11, 14), kItemAttr); }),
                    C(29, 17), BarOn(16, "Item 3"),  // the last cell of the column
                    C(15, 16)}));
  EXPECT_EQ(PickEndCommand(), help::PickSelect);
  EXPECT_EQ(choice, 3);
}

TEST_F(PickTest, EndingKeysAndKeysThatDoNothing) {
  help::AttachPickMouse();
  // In each case the bar moves before the ending key, so the expected choice shows whether a step
  // in between disturbed it. The right button is pressed over Item 1 but quits with 2, the item
  // under the bar. The left press on row 15 would select if it counted by itself; with the right
  // button joining it, it does nothing. In the last case Ctrl-X twice and Ctrl-E lead to item 2,
  // and Ctrl-Q C to item 5.
  const struct {
    const char* name;
    std::vector<Step> script;
    std::uint8_t command;
    std::uint16_t choice;
  } cases[] = {
      {"Enter", {K(Down), K(Enter)}, help::PickSelect, 2},
      {"Esc", {K(Down), K(Esc)}, help::PickQuit, 2},
      {"RightButton", {K(Down), C(12, 14, RightButton)}, help::PickQuit, 2},
      {"F1AndBothButtonsAndLetters",
       {K(Down), K(F1), C(12, 14, LeftButton | RightButton), LeftThenRight(12, 15), T("x"),
        BarOn(15, "Item 2"), K(Enter)},
       help::PickSelect,
       2},
      {"CtrlKeys",
       {K(CtrlX), K(CtrlX), K(CtrlE), Keys({CtrlQ, 'c'}), K(Enter)},
       help::PickSelect,
       5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(Pick(5, 10, 13, 30, 9, c.script));
    EXPECT_EQ(PickEndCommand(), c.command);
    EXPECT_EQ(choice, c.choice);
  }
}

TEST_F(PickTest, ColumnsFilledColumnByColumn) {
  // Seven items in two columns need four rows, so the second column has one empty place. Right
  // from Item 5 continues with Item 2, at the start of the next row. Down runs through 5, 6 and 7
  // and then goes to Item 1, passing over the empty place.
  help::PickColumns = 2;
  // Seven items, two columns of width 9 in a window 20 wide: 1-4 and 5-7.
  EXPECT_TRUE(Pick(7, 10, 13, 29, 9,
                   {Checkpoint("matrix",
                               [] {
                                 EXPECT_EQ(TextAt(11, 14, 18), "Item 1   Item 5   ");
                                 EXPECT_EQ(TextAt(11, 17, 18), "Item 4            ");
                               }),
                    K(Right), BarOn(14, "Item 5", 20, 9), K(Right), BarOn(15, "Item 2", 11, 9),
                    K(Left), BarOn(14, "Item 5", 20, 9), K(Down), K(Down), K(Down),
                    BarOn(14, "Item 1", 11, 9) /* wraps: everything fits */, K(Enter)}));
  EXPECT_EQ(help::PickColumns, 2);
}

TEST_F(PickTest, SettingsComeBackAfterTheCall) {
  // The item callback runs while the list is being drawn, so the settings have to be saved before
  // its first call. Restoring them afterwards undoes these changes and gives back the values the
  // caller had.
  const help::PickItemText meddling = [](std::uint16_t item) {
    help::PickColumns = 3;
    help::PickMaxRows = 2;
    help::PickStopAtEnds = false;
    help::PickHideCursor = false;
    return ItemName(item);
  };
  EXPECT_TRUE(Pick(5, 10, 13, 30, 9, {K(Enter)}, 1, meddling));
  const auto now = help::PickSettingsSnapshot::Take();
  EXPECT_EQ(now.columns, 1);
  EXPECT_EQ(now.maxRows, 9999);
  EXPECT_TRUE(now.stopAtEnds);
  EXPECT_TRUE(now.hideCursor);
}

TEST_F(PickTest, CursorAndMouseGivenBack) {
  platform::Video().cursorColumn = 3;
  platform::Video().cursorRow = 4;
  platform::NormalCursor();
  help::AttachPickMouse();
  // The mouse gets the full screen as its window and a place outside the list. Without that the
  // checks afterwards could not tell a restored state from one the list left behind.
  platform::MouseWindow({1, 1, 80, 25});
  platform::MouseGotoXY(70, 3);
  platform::ShowMouse();
  EXPECT_TRUE(Pick(5, 10, 13, 30, 9,
                   {Checkpoint("while choosing",
                               [] {
                                 EXPECT_EQ(platform::Video().cursorShape,
                                           platform::CursorShape::Hidden);
                                 // The mouse is confined to the inside of the list, which starts
                                 // at column 11 and row 14, and is brought there from (70, 3). The
                                 // combined button mode lets two buttons pressed one after the
                                 // other count as a single press.
                                 EXPECT_EQ(platform::CurrentMouseWindow().left, 11);
                                 EXPECT_EQ(platform::MouseColumn(), 11) << "moved into the list";
                                 EXPECT_EQ(platform::MouseRow(), 14);
                                 EXPECT_EQ(platform::GetMouseButtonMode(),
                                           platform::MouseButtonMode::CombineUntilRelease);
                               }),
                    K(Enter)}));
  EXPECT_EQ(platform::Video().cursorShape, platform::CursorShape::Normal);
  EXPECT_EQ(platform::Video().cursorColumn, 3);
  EXPECT_EQ(platform::Video().cursorRow, 4);
  EXPECT_EQ(platform::CurrentMouseWindow().right, 80);
  EXPECT_EQ(platform::MouseColumn(), 70);
  EXPECT_EQ(platform::GetMouseButtonMode(), platform::MouseButtonMode::Immediate);
  EXPECT_TRUE(platform::MouseVisible());
}

TEST_F(PickTest, NoWindowWithoutRows) {
  const Screen busy = FillBusyScreen();
  // The scripts are empty because a refused call must return before it reads a key. The three
  // cases are no items, 14 - 13 - 1 = 0 rows, and a right edge at column 90 of an 80-column
  // screen.
  EXPECT_FALSE(Pick(0, 10, 13, 30, 9, {}));
  EXPECT_FALSE(Pick(5, 10, 13, 30, 14, {})) << "YHigh - YLow - 1 is 0";
  EXPECT_FALSE(Pick(5, 70, 13, 90, 9, {})) << "off the screen";
  EXPECT_TRUE(ChangedCells(busy, Snapshot()).empty());
}

TEST_F(PickTest, TallListKeptOnTheScreen) {
  // From row 13 there is room for 11 item rows above the bottom frame line.
  EXPECT_TRUE(Pick(30, 10, 13, 30, 9,
                   {Checkpoint("window", [] { EXPECT_EQ(TextAt(10, 25, 1), "╘"); }), K(End),
                    BarOn(24, "Item 30"), K(Enter)}));
}

TEST_F(PickTest, InWindowKeepsItemsAndHighlight) {
  std::unique_ptr<toolkit::FramedWindow> window;
  ASSERT_TRUE(toolkit::WindowCreate(window, {10, 5, 40, 12}, toolkit::WindowAllFlags, 0x71, 0x70,
                                    0x74, "Win"));
  ASSERT_TRUE(toolkit::WindowShow(*window));
  // Binding a key to a command of its own gives the caller a further way to end the list, which
  // PickEndCommand then reports.
  ASSERT_TRUE(help::BindPickKey(help::PickBackToTopic, 1, AltF1));
  // Both go in and come out: they place the bar on Item 3, the third row inside the window, and
  // return as 4 after Down.
  std::uint16_t chosen = 3, bar = 3;
  RunScripted(
      console,
      {BarOn(8, "Item 3", 11, 29), K(Down),
       Checkpoint("hint", [] { EXPECT_EQ(TextAt(25, 12, 13), "  ↓ for more "); }), K(AltF1)},
      [&] {
        // PickInWindow draws inside a window the caller already owns. It leaves the items and the
        // highlight on the screen when it ends, so that a caller can go on showing them, and
        // clears just the hint from the frame.
        help::PickInWindow(*window, ItemName, 20, kPickColours, chosen, bar);
        return 0;
      });
  EXPECT_EQ(PickEndCommand(), help::PickBackToTopic);
  EXPECT_EQ(chosen, 4);
  EXPECT_EQ(bar, 4);
  EXPECT_EQ(AttrAt(11, 9), kBarAttr) << "the highlight stays";
  EXPECT_EQ(TextAt(11, 6, 6), "Item 1");
  EXPECT_EQ(TextAt(25, 12, 14), "══════════════") << "the hint is taken away";
  // The list did not create this window, so closing it is left to the caller.
  toolkit::WindowClose(window);
}

}  // namespace
}  // namespace vedo::testing
