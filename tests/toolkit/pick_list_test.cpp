// Choosing from a pick list: its window, keys, mouse, MoreHint, scroll bar,
// and the settings it leaves as they were.
#include "toolkit/pick_list.h"

#include <gtest/gtest.h>

#include "platform/input.h"
#include "platform/mouse.h"
#include "support/busy_screen.h"
#include "toolkit/pick_fixture.h"
#include "toolkit/pick_settings.h"
#include "toolkit/window.h"

namespace vedo::testing {
namespace {

using namespace keys;
using platform::LeftButton, platform::RightButton;

// The item at a window row is highlighted, in the five-item list at
// (10, 13) whose interior starts at column 11, row 14.
Check BarOn(int row, const std::string& name, int column = 11, int width = 19) {
  // The copies taken by [=] matter: the check runs later, while the script is played, when the
  // name passed to BarOn may be gone.
  return Checkpoint("bar on " + name, [=] {
    std::string padded = name;
    // Brings the name to the full column width, so the blanks behind it are compared too: "Item 1"
    // has 6 characters and gets 13 blanks to make 19.
    padded.resize(static_cast<std::size_t>(width), ' ');
    EXPECT_EQ(TextAt(column, row, width), padded);
    EXPECT_EQ(AttrAt(column, row), BarAttr);
    // The first and last cell together show that the bar spans its column and not just the text.
    EXPECT_EQ(AttrAt(column + width - 1, row), BarAttr);
  });
}

// YHigh 9 lies above the top row 13, so the height comes from the list: five items take rows 14 to
// 18 and the bottom frame line lands on 13 + 5 + 1 = 19. Since the whole list fits, Up on Item 1
// goes to Item 5, and Down on Item 5 goes back to Item 1.
TEST_F(PickTest, WindowBelowYHighIsAsTallAsItsItemsAndWraps) {
  const Screen busy = FillBusyScreen();
  EXPECT_TRUE(Pick(5, 10, 13, 30, 9,
                   {Checkpoint("window",
                               [] {
                                 EXPECT_EQ(TextAt(10, 13, 21), "╒════════Hd═════════╕");
                                 EXPECT_EQ(TextAt(10, 19, 21), "╘═══════════════════╛");
                                 EXPECT_EQ(TextAt(10, 15, 21), "│Item 2             │");
                                 // Row 15 holds the second item while the bar is on row 14, so it
                                 // must show the plain item colour.
                                 EXPECT_EQ(AttrAt(12, 15), ItemAttr);
                                 EXPECT_EQ(AttrAt(10, 15), PickFrameAttr);
                               }),
                    BarOn(14, "Item 1"), K(Up), BarOn(18, "Item 5"), K(Down), BarOn(14, "Item 1"),
                    K(End), K(Down), BarOn(14, "Item 1"), K(Enter)}));
  EXPECT_EQ(endCommand, toolkit::PickSelect);
  EXPECT_EQ(choice, 1);
  // No differing cell means the window is gone and what it covered is back.
  EXPECT_TRUE(ChangedCells(busy, Snapshot()).empty());
  EXPECT_EQ(platform::Video().at(10, 20), BusyCell(10, 20)) << "no item row below the items";
}

// The window's item rows: as many as the items, at least PickMinRows.
TEST_F(PickTest, WindowHeightFollowsItemsAndMinRows) {
  const struct {
    int count;
    std::uint16_t minRows;  // 0: as the list starts
    // The frame starts on row 13, so this is 13 + max(count, minRows) + 1: two items with a
    // minimum of 4 give 18, while five items with a minimum of 3 give 19.
    int bottomRow;
  } cases[] = {{1, 0, 15}, {2, 4, 18}, {5, 3, 19}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.count);
    FreshPick();
    // A case with minRows 0 leaves the field alone below, so the settings go back to their
    // defaults first; a number from an earlier case would carry over.
    settings = {};
    if (c.minRows != 0) settings.minRows = c.minRows;
    EXPECT_TRUE(Pick(c.count, 10, 13, 30, 9,
                     {Checkpoint("bottom frame",
                                 [&] {
                                   EXPECT_EQ(TextAt(10, c.bottomRow, 1), "╘");
                                   EXPECT_EQ(TextAt(10, c.bottomRow - 1, 1), "│");
                                 }),
                      K(Enter)}));
  }
}

// Twenty items in six rows: rows 6..11 of a window from row 5 to 12.
TEST_F(PickTest, LongListStopsAtBothEnds) {
  // PgDn moves the choice by the six visible rows, and the list scrolls only as far as needed to
  // show it. After End, Items 15 to 20 are visible; four times Up leads to Item 16 on row 7, and
  // PgDn from there would reach 22 but stops at 20. From Item 1, PgDn gives 7 and then 13, both on
  // the bottom row 11.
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
  EXPECT_EQ(endCommand, toolkit::PickQuit);
  // Esc also reports the item under the bar, so the choice alone does not tell whether something
  // was selected; the command does.
  EXPECT_EQ(choice, 13);
}

TEST_F(PickTest, NoStopAtEndsWraps) {
  // The same list stops at its ends in LongListStopsAtBothEnds, which leaves this setting alone.
  // With the stop off, Up on Item 1 scrolls to Item 20 on the last row, and Down returns to Item 1
  // on the first.
  settings.stopAtEnds = false;
  EXPECT_TRUE(Pick(20, 10, 5, 30, 12,
                   {K(Up), BarOn(11, "Item 20"), K(Down), BarOn(6, "Item 1"), K(Enter)}));
}

TEST_F(PickTest, MoreHintShowsWhereThereIsMore) {
  // W = 19: the hint stands at inner column 5 of the bottom frame line.
  auto hint = [](const char* name, const char* text) {
    // The expected texts are 13 cells long, with a blank in place of a missing arrow, so the words
    // stay put when the arrows change.
    return Checkpoint(name, [=] { EXPECT_EQ(TextAt(15, 12, 13), text); });
  };
  // PgDn twice puts the bar on Item 13 with Items 8 to 13 visible, so there is more both ways. End
  // shows Items 15 to 20, and only the upward arrow remains. The colour is read at column 17, the
  // cell of the down arrow.
  EXPECT_TRUE(Pick(
      20, 10, 5, 30, 12,
      {hint("start", "  ↓ for more "),
       Checkpoint("hint colour", [] { EXPECT_EQ(AttrAt(17, 12), PickFrameAttr); }), K(PgDn),
       K(PgDn), hint("middle", " ↑↓ for more "), K(End), hint("end", " ↑  for more "), K(Enter)}));
}

TEST_F(PickTest, WithMouseScrollBarInsteadOfMoreHint) {
  platform::AttachMouse(reader);
  // Puts the pointer outside the list, so the position found by the checkpoint comes from the list
  // moving it.
  platform::MouseGotoXY(70, 3);
  EXPECT_TRUE(Pick(20, 10, 5, 30, 12,
                   {Checkpoint("bar at the start",
                               [] {
                                 const platform::Rect area = platform::CurrentMouseWindow();
                                 // With a scroll bar the mouse area takes in the frame, because
                                 // the bar is drawn in the right frame column 30. Without one it
                                 // starts at the interior, as CursorAndMouseGivenBack shows.
                                 EXPECT_EQ(area.left, 10) << "the whole frame";
                                 EXPECT_EQ(area.bottom, 12);
                                 // The pointer goes to the left edge of the mouse area, on the row
                                 // of the highlighted item.
                                 EXPECT_EQ(platform::MouseColumn(), 10);
                                 EXPECT_EQ(platform::MouseRow(), 6);
                                 EXPECT_EQ(TextAt(15, 12, 13), "═════════════");
                                 // The arrows take the place of the right frame corners, which
                                 // leaves rows 6 to 11 between them as the track.
                                 EXPECT_EQ(TextAt(30, 5, 1), "↑");
                                 EXPECT_EQ(TextAt(30, 12, 1), "↓");
                                 EXPECT_EQ(TextAt(30, 6, 1), "▓");
                                 EXPECT_EQ(AttrAt(30, 6), PickFrameAttr);
                                 EXPECT_EQ(TextAt(30, 7, 1), "│");
                               }),
                    K(End),
                    Checkpoint("slider at the end",
                               [] {
                                 // The cell the slider has left must get the frame line back.
                                 EXPECT_EQ(TextAt(30, 6, 1), "│");
                                 EXPECT_EQ(TextAt(30, 11, 1), "▓");
                               }),
                    K(Enter)}));
}

TEST_F(PickTest, ScrollBarClicks) {
  platform::AttachMouse(reader);
  // A click on an arrow moves the bar by one item, and the top arrow does nothing at Item 1. A
  // click in the track jumps instead and leaves the bar on its row: row 6 shows Item 13
  // afterwards.
  EXPECT_TRUE(Pick(
      20, 10, 5, 30, 12,
      {C(30, 12), BarOn(7, "Item 2"), C(30, 5), BarOn(6, "Item 1"), C(30, 5), BarOn(6, "Item 1"),
       // Row 9 of the track: matrix row 13, whose slider row is 9.
       C(30, 9), BarOn(6, "Item 13"),
       Checkpoint("slider", [] { EXPECT_EQ(TextAt(30, 9, 1), "▓"); }), K(Enter)}));
  EXPECT_EQ(choice, 13);
}

TEST_F(PickTest, ClickMovesBarThenSelects) {
  platform::AttachMouse(reader);
  // Row 16 is the third item row, so the first click moves the bar to Item 3 without ending the
  // list. Column 29 does not count as part of an item, so the click on row 17 leaves the bar
  // alone. Only a click on the item already highlighted selects it.
  EXPECT_TRUE(Pick(5, 10, 13, 30, 9,
                   {C(12, 16), BarOn(16, "Item 3"),
                    Checkpoint("old bar plain", [] { EXPECT_EQ(AttrAt(11, 14), ItemAttr); }),
                    C(29, 17), BarOn(16, "Item 3"),  // the last cell of the column
                    C(15, 16)}));
  EXPECT_EQ(endCommand, toolkit::PickSelect);
  EXPECT_EQ(choice, 3);
}

TEST_F(PickTest, EndingKeysAndKeysThatDoNothing) {
  platform::AttachMouse(reader);
  // The bar starts on Item 1, row 14, so Down puts it on Item 2, row 15. The right button quits
  // without taking the bar to the clicked row 14, hence choice 2. In the fourth case a left click
  // alone on row 14 would move the bar and one on row 15 would select; BarOn shows that with the
  // right button added neither happens. CtrlQ followed by c ends on the last item, 5.
  const struct {
    const char* name;
    std::vector<Step> script;
    std::uint8_t command;
    std::uint16_t choice;
  } cases[] = {
      {"Enter", {K(Down), K(Enter)}, toolkit::PickSelect, 2},
      {"Esc", {K(Down), K(Esc)}, toolkit::PickQuit, 2},
      {"RightButton", {K(Down), C(12, 14, RightButton)}, toolkit::PickQuit, 2},
      {"F1AndBothButtonsAndLetters",
       {K(Down), K(F1), C(12, 14, LeftButton | RightButton), LeftThenRight(12, 15), T("x"),
        BarOn(15, "Item 2"), K(Enter)},
       toolkit::PickSelect,
       2},
      {"CtrlKeys",
       {K(CtrlX), K(CtrlX), K(CtrlE), Keys({CtrlQ, 'c'}), K(Enter)},
       toolkit::PickSelect,
       5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(Pick(5, 10, 13, 30, 9, c.script));
    EXPECT_EQ(endCommand, c.command);
    EXPECT_EQ(choice, c.choice);
  }
}

TEST_F(PickTest, ColumnsFilledColumnByColumn) {
  // Seven items in two columns need four rows, 14 to 17, and the second column starts at screen
  // column 11 + 9 = 20. Right from Item 5 goes on to the next row's Item 2, and Left undoes that.
  // Down three times from Item 5 passes 6 and 7 and then wraps to Item 1, skipping the empty place
  // beside Item 4.
  settings.columns = 2;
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
}

// The list keeps the settings it was given for the whole choosing, even when
// the item texts change the caller's while the list runs: PgDn leaves the bar
// where it was, after either call.
TEST_F(PickTest, SettingsHeldForTheWholeChoosing) {
  const toolkit::PickItemText meddling = [this](std::uint16_t item) {
    // Writes to the same settings object that the caller hands to the list, each time an item text
    // is asked for.
    settings.pageMovesBar = true;
    return ItemName(item);
  };
  settings.pageMovesBar = false;
  // The row tells which value was used: with false, Item 7 appears on row 6, where the bar already
  // was. In LongListStopsAtBothEnds the same PgDn brings it to row 11.
  EXPECT_TRUE(Pick(20, 10, 5, 30, 12, {K(PgDn), BarOn(6, "Item 7"), K(Enter)}, 1, meddling));
  EXPECT_EQ(choice, 7);

  std::unique_ptr<toolkit::FramedWindow> window;
  // The rectangle is the one used with Pick above, so the first item row is 6 again and the same
  // check serves.
  ASSERT_TRUE(toolkit::WindowCreate(window, {10, 5, 30, 12}, toolkit::WindowAllFlags, 0x71, 0x70,
                                    0x74, "Win"));
  ASSERT_TRUE(toolkit::WindowShow(*window));
  std::uint16_t chosen = 1, bar = 1;
  // The item texts of the first choosing left this at true, so it must be cleared again before the
  // second.
  settings.pageMovesBar = false;
  RunScripted(console, {K(PgDn), BarOn(6, "Item 7"), K(Enter)}, [&] {
    toolkit::PickInWindow(*window, meddling, 20, FixtureColours, chosen, bar, settings);
    return 0;
  });
  EXPECT_EQ(chosen, 7);
  // The bar is counted in window rows from 1, the choice in items: Item 7 now stands on the first
  // row.
  EXPECT_EQ(bar, 1);
  toolkit::WindowClose(window);
}

TEST_F(PickTest, CursorAndMouseGivenBack) {
  // This state differs from what the list sets up for itself: visible cursor, mouse area over the
  // whole screen, pointer away from the list. Otherwise the checks after the choosing could hold
  // with nothing given back.
  platform::Video().cursorColumn = 3;
  platform::Video().cursorRow = 4;
  platform::NormalCursor();
  platform::AttachMouse(reader);
  platform::MouseWindow({1, 1, 80, 25});
  platform::MouseGotoXY(70, 3);
  platform::ShowMouse();
  EXPECT_TRUE(Pick(5, 10, 13, 30, 9,
                   {Checkpoint("while choosing",
                               [] {
                                 EXPECT_EQ(platform::Video().cursorShape,
                                           platform::CursorShape::Hidden);
                                 // Five items fit, so there is no scroll bar and the mouse area
                                 // leaves out the frame column 10.
                                 EXPECT_EQ(platform::CurrentMouseWindow().left, 11);
                                 EXPECT_EQ(platform::MouseColumn(), 11) << "moved into the list";
                                 EXPECT_EQ(platform::MouseRow(), 14);
                                 EXPECT_EQ(platform::GetMouseButtonMode(),
                                           platform::MouseButtonMode::CombineUntilRelease);
                                 EXPECT_FALSE(platform::CurrentPc().keyboard.CheckBreak)
                                     << "Ctrl-Break is a key";
                               }),
                    K(Enter)}));
  EXPECT_EQ(platform::Video().cursorShape, platform::CursorShape::Normal);
  EXPECT_EQ(platform::Video().cursorColumn, 3);
  EXPECT_EQ(platform::Video().cursorRow, 4);
  EXPECT_EQ(platform::CurrentMouseWindow().right, 80);
  EXPECT_EQ(platform::MouseColumn(), 70);
  EXPECT_EQ(platform::GetMouseButtonMode(), platform::MouseButtonMode::Immediate);
  EXPECT_TRUE(platform::MouseVisible());
  EXPECT_TRUE(pc.keyboard.CheckBreak);
}

// The bar starts on the row of the choice as far as the window allows; a
// choice outside the list starts on the first item.
TEST_F(PickTest, StartingChoice) {
  // The bar row is 5 + min(start, 6) for a valid start: Item 4 stands on row 9, while Item 15 is
  // held at the last item row 11 and the list scrolls to it. Both 0 and 21 lie outside 1 to 20.
  const struct {
    std::uint16_t start;
    int barRow;
    const char* item;
  } cases[] = {{15, 11, "Item 15"}, {4, 9, "Item 4"}, {0, 6, "Item 1"}, {21, 6, "Item 1"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.start);
    EXPECT_TRUE(Pick(20, 10, 5, 30, 12, {BarOn(c.barRow, c.item), K(Enter)}, c.start));
    EXPECT_EQ(choice, c.start >= 1 && c.start <= 20 ? c.start : 1);
  }
}

// With the cursor left on, it stands on the first cell of the bar.
TEST_F(PickTest, CursorFollowsTheBarWhenNotHidden) {
  settings.hideCursor = false;
  settings.columns = 2;
  platform::NormalCursor();
  auto cursorAt = [](int column, int row) {
    return Checkpoint("cursor", [=] {
      EXPECT_EQ(platform::Video().cursorShape, platform::CursorShape::Normal);
      EXPECT_EQ(platform::Video().cursorColumn, column);
      EXPECT_EQ(platform::Video().cursorRow, row);
    });
  };
  // Right goes from Item 1 to Item 5 at the top of the second column, then to Item 2 on the next
  // row, and the cursor must follow across columns as well as rows.
  EXPECT_TRUE(
      Pick(7, 10, 13, 29, 9,
           {cursorAt(11, 14), K(Right), cursorAt(20, 14), K(Right), cursorAt(11, 15), K(Enter)}));
}

// Item texts longer than a column are cut to it, highlighted or not.
TEST_F(PickTest, LongItemsCutToTheColumn) {
  const toolkit::PickItemText longText = [](std::uint16_t item) {
    return ItemName(item) + " with a text far longer than its column";
  };
  EXPECT_TRUE(Pick(3, 10, 13, 30, 9,
                   {Checkpoint("cut",
                               [] {
                                 // The column has 19 cells: "Item 1" takes 6 and " with a text "
                                 // the other 13, so the cut falls right after a blank. Row 14 is
                                 // highlighted and row 15 is plain.
                                 EXPECT_EQ(TextAt(10, 14, 21), "│Item 1 with a text │");
                                 EXPECT_EQ(TextAt(10, 15, 21), "│Item 2 with a text │");
                                 // The bar must end at column 29 and leave the frame's colour
                                 // alone.
                                 EXPECT_EQ(AttrAt(30, 14), PickFrameAttr);
                               }),
                    K(Enter)},
                   1, longText));
}

// Without a mouse driver the list stays on the keyboard; detaching gives the
// event handler back.
TEST_F(PickTest, MouseSupportNeedsADriver) {
  console.SetMousePresent(false);
  platform::AttachMouse(reader);
  EXPECT_FALSE(reader.mouse);
  EXPECT_FALSE(platform::MouseEventsEnabled());
  EXPECT_TRUE(Pick(20, 10, 5, 30, 12,
                   {Checkpoint("hint instead of a scroll bar",
                               [] { EXPECT_EQ(TextAt(15, 12, 13), "  ↓ for more "); }),
                    K(Enter)}));

  console.SetMousePresent(true);
  platform::AttachMouse(reader);
  EXPECT_TRUE(reader.mouse);
  EXPECT_TRUE(platform::MouseEventsEnabled());
  platform::DetachMouse(reader);
  EXPECT_FALSE(reader.mouse);
  EXPECT_FALSE(platform::MouseEventsEnabled());
  // Had the click on row 16 been read, the bar would have gone to Item 3 and Down would have given
  // 4. Down from Item 1 gives 2.
  EXPECT_TRUE(Pick(5, 10, 13, 30, 9, {C(12, 16), K(Down), K(Enter)}));
  EXPECT_EQ(choice, 2) << "a click is not read";
}

// Without a frame the items fill the whole rectangle, one row less on every
// side than framed; there is no MoreHint.
TEST_F(PickTest, WindowWithoutFrame) {
  const Screen busy = FillBusyScreen();
  // Without a frame the rows number yHigh - yLow + 1. From 5 to 7 that is three; 12 - 13 + 1 is 0
  // and no window is made. The lower yHigh 9 asks for the height of the list instead, so five
  // items end on row 17.
  const struct {
    const char* name;
    int count, yLow, yHigh;
    bool made;
    int lastRow;  // of the window
  } cases[] = {
      {"AsTallAsItsItems", 5, 13, 9, true, 17},
      {"RowsGiven", 20, 5, 7, true, 7},
      {"NoRowsLeft", 5, 13, 12, false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::uint16_t chosen = 1;
    // Stays empty when no window is expected, since no list would then run to play the steps.
    std::vector<Step> script;
    if (c.made)
      script = {Checkpoint("window",
                           [&] {
                             EXPECT_EQ(TextAt(10, c.yLow, 21), "Item 1               ");
                             EXPECT_EQ(AttrAt(30, c.yLow), BarAttr);
                             EXPECT_EQ(
                                 TextAt(10, c.lastRow, 6),
                                 ItemName(static_cast<std::uint16_t>(c.lastRow - c.yLow + 1)));
                             // The cell under the last item row must still be the busy screen's,
                             // so no frame line was drawn there.
                             EXPECT_EQ(platform::Video().at(10, c.lastRow + 1),
                                       BusyCell(10, c.lastRow + 1));
                           }),
                K(Enter)};
    const bool made = RunScripted(console, std::move(script), [&] {
      return toolkit::PickFromNewWindow(ItemName, static_cast<std::uint16_t>(c.count), 10, c.yLow,
                                        30, c.yHigh, false, FixtureColours, "", chosen);
    });
    EXPECT_EQ(made, c.made);
    EXPECT_TRUE(ChangedCells(busy, Snapshot()).empty());
  }
}

TEST_F(PickTest, NoWindowWithoutRows) {
  const Screen busy = FillBusyScreen();
  // The scripts are empty because Pick is expected to give up before a list runs.
  EXPECT_FALSE(Pick(0, 10, 13, 30, 9, {}));
  EXPECT_FALSE(Pick(5, 10, 13, 30, 14, {})) << "YHigh - YLow - 1 is 0";
  EXPECT_FALSE(Pick(5, 70, 13, 90, 9, {})) << "off the screen";
  EXPECT_TRUE(ChangedCells(busy, Snapshot()).empty());
}

// Thirty items would take the bottom frame line to row 44, so the height is limited to the 25
// screen rows and the list scrolls.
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
  // Binding the key before the list runs lets AltF1 end the choosing with this command.
  ASSERT_TRUE(toolkit::BindPickKey(keys, toolkit::PickBackToTopic, 1, AltF1));
  std::uint16_t chosen = 3, bar = 3;
  // The interior is 29 wide, from column 11 to 39. Item 3 stands on the third row, 8, as bar asks,
  // and Down takes it to row 9 without scrolling. The hint begins 15 columns before the right
  // frame column, as in the narrower window: 40 - 15 = 25.
  RunScripted(
      console,
      {BarOn(8, "Item 3", 11, 29), K(Down),
       Checkpoint("hint", [] { EXPECT_EQ(TextAt(25, 12, 13), "  ↓ for more "); }), K(AltF1)},
      [&] {
        endCommand =
            toolkit::PickInWindow(*window, ItemName, 20, FixtureColours, chosen, bar, {}, Input());
        return 0;
      });
  EXPECT_EQ(endCommand, toolkit::PickBackToTopic);
  // Both variables are updated, so the caller can tell the item and its row in the window that is
  // still open.
  EXPECT_EQ(chosen, 4);
  EXPECT_EQ(bar, 4);
  EXPECT_EQ(AttrAt(11, 9), BarAttr) << "the highlight stays";
  EXPECT_EQ(TextAt(11, 6, 6), "Item 1");
  EXPECT_EQ(TextAt(25, 12, 14), "══════════════") << "the hint is taken away";
  toolkit::WindowClose(window);
}

}  // namespace
}  // namespace vedo::testing
