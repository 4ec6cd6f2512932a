// What the engine draws: entries with their select letters and help line,
// boxes with frame, header and shadow, and what it gives back on closing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "menu/menu.h"
#include "menu/small_menu.h"
#include "support/print_case.h"

namespace vedo::testing {
namespace {

using vedo::testing::PrintTo;
using namespace keys;
using platform::Cell;
using Changes = std::vector<std::pair<int, int>>;

// Plays scripted keys through the menu engine and compares the screen it draws, cell by cell, with
// expected text and colours. A finished run leaves its boxes on the screen, so a test can read
// them after the choice has returned; steps inside a script look at states that exist only while
// the menu is running. Tests of restoring fill the screen first, take a snapshot before the first
// box opens and compare again after closing. The item-text functions share globals with their
// tests, which set them before the menu is built.
struct ExpectedCell {
  int column;
  std::uint8_t attr;
};

void ExpectAttrs(int row, const std::vector<ExpectedCell>& cells) {
  for (const auto& c : cells)
    EXPECT_EQ(AttrAt(c.column, row), c.attr) << "column " << c.column << ", row " << row;
}

class MenuDrawTest : public MenuTest {};

TEST_F(MenuDrawTest, FirstRunDrawsOnlyTheRoot) {
  Build();
  // Position, row and shape all differ from what the menu sets while it runs (column 2, row 1,
  // hidden), so the checks after the run can tell restored values from leftover ones.
  platform::Video().cursorColumn = 40;
  platform::Video().cursorRow = 12;
  platform::SetCursorShape(platform::CursorShape::Insert);
  // Has to run as a script step, before the choosing key: once the run returns, the cursor is back
  // as it was.
  const auto check = [] {
    EXPECT_EQ(TextAt(1, 1, 16), "  Aa   Bb   Жж  ");
    // Entry A fills columns 2 to 5, and its letter in column 3 takes the selected colour, not the
    // letter colour. Only the unselected entries show theirs, in columns 8 and 13. Column 16 lies
    // past the bar and keeps the plain screen colour.
    ExpectAttrs(1, {{1, EntryAttr},
                    {2, SelectedAttr},
                    {3, SelectedAttr},
                    {5, SelectedAttr},
                    {6, EntryAttr},
                    {7, EntryAttr},
                    {8, LetterAttr},
                    {9, EntryAttr},
                    {10, EntryAttr},
                    {11, EntryAttr},
                    {12, EntryAttr},
                    {13, LetterAttr},
                    {14, EntryAttr},
                    {15, EntryAttr},
                    {16, 0x07}});
    // The help text has 7 characters, so 73 blanks fill the row to 80, all in the help colour.
    EXPECT_EQ(RowText(25), " help A" + std::string(73, ' '));
    for (int column = 1; column <= 80; ++column) EXPECT_EQ(AttrAt(column, 25), HelpAttr);
    for (int row = 2; row <= 24; ++row) EXPECT_EQ(RowText(row), std::string(80, ' '));
    EXPECT_EQ(platform::Video().cursorShape, platform::CursorShape::Hidden);
    EXPECT_EQ(platform::Video().cursorColumn, 2);
    EXPECT_EQ(platform::Video().cursorRow, 1);
  };
  // Blank chooses A itself and gives its code 1, where Enter would open the submenu below it.
  EXPECT_EQ(RunScript({check, K(Blank)}).code, 1);
  EXPECT_EQ(platform::Video().cursorShape, platform::CursorShape::Insert);
  EXPECT_EQ(platform::Video().cursorColumn, 40);
  EXPECT_EQ(platform::Video().cursorRow, 12);
}

TEST_F(MenuDrawTest, ColumnWithFrameHeaderAndSelectLetters) {
  Build();
  EXPECT_EQ(Run({K(Enter), K(Blank)}).code, 11);
  // Between the corners are 7 cells. The 2 letters of the header leave 5 over, split as 2 before
  // and 3 after; only the letters take the header colour.
  EXPECT_EQ(TextAt(2, 3, 9), "┌──Hd───┐");
  EXPECT_EQ(AttrAt(2, 3), FrameAttr);
  EXPECT_EQ(AttrAt(5, 3), HeaderAttr);
  EXPECT_EQ(AttrAt(6, 3), HeaderAttr);
  EXPECT_EQ(AttrAt(7, 3), FrameAttr);
  EXPECT_EQ(TextAt(2, 4, 9), "│ Alpha │");
  EXPECT_EQ(TextAt(2, 5, 9), "│ Beta  │");
  EXPECT_EQ(TextAt(2, 7, 9), "│ ёлка  │");
  EXPECT_EQ(TextAt(2, 8, 9), "└───────┘");
  EXPECT_EQ(AttrAt(10, 4), FrameAttr);
  // The selection spans the full inside width, columns 3 to 9, padding included, and stops at the
  // frame.
  for (int column = 3; column <= 9; ++column) EXPECT_EQ(AttrAt(column, 4), SelectedAttr);
  ExpectAttrs(6, {{3, EntryAttr}, {4, LetterAttr}, {5, EntryAttr}, {9, EntryAttr}});
  EXPECT_EQ(TextAt(1, 25, 12), " help Alpha ");
  EXPECT_EQ(AttrAt(2, 1), SelectedAttr) << "the bar keeps its entry selected";
}

TEST_F(MenuDrawTest, MovingRedrawsOldEntryNormallyAndNewOneSelected) {
  Build();
  EXPECT_EQ(Run({K(Enter), K(Down), K(Down), K(Blank)}).code, 13);
  // Both entries passed on the way, Alpha in row 4 and Beta in row 5, must get back their letter
  // colour in column 4 as well as the entry colour.
  ExpectAttrs(4, {{3, EntryAttr}, {4, LetterAttr}, {5, EntryAttr}});
  ExpectAttrs(5, {{3, EntryAttr}, {4, LetterAttr}, {9, EntryAttr}});
  ExpectAttrs(6, {{3, SelectedAttr}, {4, SelectedAttr}, {9, SelectedAttr}});
  EXPECT_EQ(TextAt(1, 25, 12), " help Gamma ");
}

TEST_F(MenuDrawTest, ShadowRecoloursCellsAndKeepsCharacters) {
  Build();
  menu::SetWindowEffects(*tree, false, true, false);
  FillBusyScreen();
  const Screen before = Snapshot();
  EXPECT_EQ(Run({K(Enter), K(Blank)}).code, 11);
  const auto expectShadow = [&](int column, int row) {
    // Screen cells are stored row by row from index 0 while columns and rows count from 1: column
    // 4 of row 9 is 8 * 80 + 3 = 643.
    const Cell old = before[(row - 1) * 80 + column - 1];
    EXPECT_EQ(CharAt(column, row), old.ch) << column << "," << row;
    EXPECT_EQ(AttrAt(column, row), ShadowAttr) << column << "," << row;
  };
  // The shadow lies one row below the box and two columns to its right, so a box ending at column
  // 10 and row 8 darkens columns 11 and 12 and row 9.
  for (int column = 4; column <= 12; ++column) expectShadow(column, 9);  // column A: 2–10 × 3–8
  for (int row = 4; row <= 8; ++row) {
    expectShadow(11, row);
    expectShadow(12, row);
  }
  for (int column = 3; column <= 17; ++column) expectShadow(column, 2);  // the bar: 1–15 × 1
  // These cells border the shadow: one past its right end, one beside the top row of the box,
  // where it has not yet begun, and one beside the bar, whose single row has a shadow only beneath
  // it.
  EXPECT_NE(AttrAt(13, 9), ShadowAttr);
  EXPECT_NE(AttrAt(11, 3), ShadowAttr);
  EXPECT_NE(AttrAt(16, 1), ShadowAttr);
}

TEST_F(MenuDrawTest, ClosingGivesBackHelpRowOfOuterLevel) {
  Build();
  EXPECT_EQ(Run({K(Enter), K(Down), K(Enter), K(Blank)}).code, 121);
  EXPECT_EQ(TextAt(1, 25, 10), " help One ");
  // The choice left the bar, A and B open, so three calls close them from the innermost outwards.
  // The last one has no outer help line to show and must leave the row blank in the plain colour.
  menu::CloseTopSubmenu(*tree);
  EXPECT_EQ(TextAt(1, 25, 11), " help Beta ");
  EXPECT_EQ(AttrAt(1, 25), HelpAttr);
  menu::CloseTopSubmenu(*tree);
  EXPECT_EQ(TextAt(1, 25, 8), " help A ");
  menu::CloseTopSubmenu(*tree);
  EXPECT_EQ(RowText(25), std::string(80, ' '));
  EXPECT_EQ(AttrAt(1, 25), 0x07);
}

// Over a busy screen, with the animation and the shadow, every level gives
// back exactly what it covered.
TEST_F(MenuDrawTest, ClosingEachLevelGivesBackEveryCell) {
  Build();
  menu::SetWindowEffects(*tree, true, true, false);
  FillBusyScreen();
  const Screen start = Snapshot();
  std::vector<Screen> shots;
  const auto shot = [&] { shots.push_back(Snapshot()); };
  // Levels: bar, A, B (over A), D (over B); then back out one by one.
  const menu::MenuChoice choice =
      RunScript({shot, K(Enter), K(Down), shot, K(Enter), K(Down), shot, K(Enter), shot, K(Esc),
                 shot, K(Esc), shot, K(Esc), shot, K(Blank)});
  EXPECT_EQ(choice.code, 1);
  // Stops the test here on a wrong count, since the lines below index up to shots[6].
  ASSERT_EQ(shots.size(), 7u);
  // Proves that D really appeared; otherwise the comparisons below could pass without it ever
  // opening.
  EXPECT_NE(shots[3], shots[2]);
  // Shots pair up around the deepest one: 2 with 4, 1 with 5, 0 with 6. Each earlier shot was
  // taken after the last Down on its level, so the selected entry matches too.
  EXPECT_EQ(ChangedCells(shots[2], shots[4]), Changes{}) << "D closed";
  EXPECT_EQ(ChangedCells(shots[1], shots[5]), Changes{}) << "B closed";
  EXPECT_EQ(ChangedCells(shots[0], shots[6]), Changes{}) << "A closed";
  menu::CloseAllSubmenus(*tree, false);
  EXPECT_EQ(ChangedCells(start, Snapshot()), Changes{}) << "bar closed";
}

TEST_F(MenuDrawTest, DestroyGivesBackTheScreen) {
  Build();
  menu::SetWindowEffects(*tree, true, true, false);
  FillBusyScreen();
  const Screen start = Snapshot();
  EXPECT_EQ(Run({K(Enter), K(Down), K(Enter), K(Blank)}).code, 121);
  // Three levels are still open here, so destroying the menu has to close them itself, and it also
  // clears the caller's pointer.
  menu::DestroyMenu(tree);
  EXPECT_EQ(tree, nullptr);
  EXPECT_EQ(ChangedCells(start, Snapshot()), Changes{});
}

// The item-text function sees the laid-out text and its result is drawn,
// select letter and all; choosing still goes by the stored name.
std::vector<std::pair<std::string, menu::CommandCode>> itemTextCalls;
// Logs each call and replaces only code 13. The replacement has 7 characters, like the laid-out "
// Gamma ", so G stays in second place.
std::string Bracketed(std::string_view text, menu::CommandCode code) {
  itemTextCalls.emplace_back(text, code);
  return code == 13 ? "<Gamma>" : std::string(text);
}

TEST_F(MenuDrawTest, ItemTextFunctionReplacesDrawnText) {
  // The log is global, so calls left from an earlier run could otherwise satisfy the search below.
  itemTextCalls.clear();
  Build(Bracketed);
  EXPECT_EQ(Run({K(Enter), K(Blank)}).code, 11);
  EXPECT_EQ(TextAt(2, 6, 9), "│<Gamma>│");
  EXPECT_EQ(AttrAt(4, 6), LetterAttr);
  EXPECT_EQ(AttrAt(3, 6), EntryAttr);
  const std::pair<std::string, menu::CommandCode> gammaCall{" Gamma ", 13};
  EXPECT_NE(std::find(itemTextCalls.begin(), itemTextCalls.end(), gammaCall), itemTextCalls.end());
  // The first run left column A open, so the letter is looked up there without another Enter; a
  // small g matches the stored G.
  EXPECT_EQ(Run({T("<"), T("g")}).code, 13) << "'<' chooses nothing, the stored G does";
}

// Esc draws the parent's entry again, so a changed item text shows at once.
int betaVersion = 1;
// Reads the global at the moment of the call, so a new version shows only once the entry is drawn
// again.
std::string VersionedBeta(std::string_view text, menu::CommandCode code) {
  return code == 12 ? " Beta" + std::to_string(betaVersion) + " " : std::string(text);
}

TEST_F(MenuDrawTest, BackDrawsParentEntryAgain) {
  betaVersion = 1;
  Build(VersionedBeta);
  EXPECT_EQ(RunScript({K(Enter), K(Down), K(Enter),
                       [] {
                         EXPECT_EQ(TextAt(3, 5, 7), " Beta1 ");
                         // Changed while B is open. B starts at row 6 and does not cover Beta in
                         // row 5, so giving back covered cells alone would leave " Beta1 "
                         // standing.
                         betaVersion = 2;
                       },
                       K(Esc), [] { EXPECT_EQ(TextAt(3, 5, 7), " Beta2 "); }, K(Blank)})
                .code,
            12);
}

TEST_F(MenuDrawTest, HeaderWiderThanBoxIsCut) {
  tree = menu::CreateMenu({}, nullptr);
  menu::AddSubmenu(*tree, {.left = 5,
                           .top = 3,
                           .helpRow = 0,
                           .orientation = menu::Orientation::Vertical,
                           .frame = platform::SingleLineFrame,
                           .colours = TestColours,
                           .header = "LongHeader"});
  menu::AddMenuEntry(*tree, {.name = "ab", .displayPosition = 1, .selectPosition = 0, .code = 5});
  menu::EndSubmenu(*tree);
  menu::ResetSelections(*tree);
  EXPECT_EQ(Run({K(Enter)}).code, 5);
  // The box spans columns 5 to 10, so 6 of the header's 10 letters fit and take the place of the
  // corners too. Columns 4 and 11 lie outside and stay blank.
  EXPECT_EQ(TextAt(4, 3, 8), " LongHe ");
  EXPECT_EQ(AttrAt(5, 3), HeaderAttr);
  EXPECT_EQ(AttrAt(11, 3), 0x07);
}

// Six blanks are a frame like any other: a border of blank cells in the
// frame colour around the entries.
TEST_F(MenuDrawTest, BlankFrameIsABorderInFrameColour) {
  Build();
  EXPECT_EQ(Run({K(Enter), K(Down), K(Enter), K(Blank)}).code, 121);
  const platform::Rect box{8, 6, 14, 10};  // column B
  for (int row = box.top; row <= box.bottom; ++row)
    for (int column = box.left; column <= box.right; ++column) {
      const bool border = row == box.top || row == box.bottom || column == box.left ||
                          column == box.right;
      // Inside cells are skipped here, as they carry entry colours; the lines after the loop check
      // some of them.
      if (!border) continue;
      EXPECT_EQ(CharAt(column, row), ' ') << column << "," << row;
      EXPECT_EQ(AttrAt(column, row), FrameAttr) << column << "," << row;
    }
  EXPECT_EQ(TextAt(9, 7, 5), " One ");
  EXPECT_EQ(AttrAt(9, 7), SelectedAttr);
  EXPECT_EQ(AttrAt(9, 9), EntryAttr);
}

// A box without a frame has no header either, and a submenu without a help
// row leaves the bottom row alone: only the box's own cells change.
TEST_F(MenuDrawTest, UnframedBoxWithoutHeaderOrHelpRow) {
  tree = menu::CreateMenu({}, nullptr);
  AddPlainBar(*tree, 1, "Hd");
  // Display position 5 puts four blanks before the name, making the box 6 cells wide. The help
  // text must not show, since the comparison below allows no change in the bottom row.
  menu::AddMenuEntry(*tree, {.name = "ab",
                             .displayPosition = 5,
                             .selectPosition = 0,
                             .code = 5,
                             .help = " help ab"});
  menu::EndSubmenu(*tree);
  menu::ResetSelections(*tree);
  FillBusyScreen();
  const Screen before = Snapshot();
  EXPECT_EQ(Run({K(Enter)}).code, 5);
  EXPECT_EQ(TextAt(1, 1, 6), "    ab");
  for (int column = 1; column <= 4; ++column) EXPECT_EQ(AttrAt(column, 1), EntryAttr) << column;
  Changes box;
  for (int column = 1; column <= 6; ++column) box.emplace_back(column, 1);
  EXPECT_EQ(ChangedCells(before, Snapshot()), box);
}

TEST_F(MenuDrawTest, TextRunningPastRightEdgeIsCut) {
  tree = menu::CreateMenu({}, nullptr);
  AddPlainBar(*tree, 70);
  menu::AddMenuEntry(
      *tree, {.name = "0123456789abcdef", .displayPosition = 1, .selectPosition = 0, .code = 5});
  menu::EndSubmenu(*tree);
  menu::ResetSelections(*tree);
  EXPECT_EQ(Run({K(Enter)}).code, 5);
  // From column 70 to 80 there is room for 11 of the 16 characters.
  EXPECT_EQ(TextAt(70, 1, 11), "0123456789a");
  // The 5 characters cut off would land here if the text ran on into the next row.
  EXPECT_EQ(TextAt(1, 2, 5), "     ");
  EXPECT_EQ(AttrAt(1, 2), 0x07);
}

// The name becomes the suffix of the test's name, so it must be unique and made of letters and
// digits.
struct EffectsCase {
  const char* name;
  bool explode, sound;
};

class MenuEffectsTest : public MenuTest, public ::testing::WithParamInterface<EffectsCase> {};

// The animation pauses 15 ms a step, both ways, and sounds only when asked to.
TEST_P(MenuEffectsTest, OpeningAndClosingAnimation) {
  const EffectsCase& c = GetParam();
  Build();
  menu::SetWindowEffects(*tree, c.explode, false, c.sound);
  std::vector<std::uint64_t> marks;
  // Reads the scripted console's clock: opening A falls between the first two marks, closing it
  // between the last two.
  const auto mark = [&] { marks.push_back(console.Milliseconds()); };
  EXPECT_EQ(RunScript({mark, K(Enter), mark, K(Esc), mark, K(Blank)}).code, 1);
  ASSERT_EQ(marks.size(), 3u);
  for (const std::uint64_t pause : {marks[1] - marks[0], marks[2] - marks[1]}) {
    if (c.explode) {
      EXPECT_GT(pause, 0u);
      // The number of steps is left open, only whole steps are required: three would take 45 ms.
      EXPECT_EQ(pause % 15, 0u);
    } else {
      EXPECT_EQ(pause, 0u);
    }
  }
  // Sound without the animation must stay silent, as the tones belong to its steps.
  EXPECT_EQ(console.BeepCount() > 0, c.explode && c.sound);
}

INSTANTIATE_TEST_SUITE_P(Effects, MenuEffectsTest,
                         ::testing::Values(EffectsCase{"Plain", false, false},
                                           EffectsCase{"SoundWithoutExplode", false, true},
                                           EffectsCase{"ExplodeSilent", true, false},
                                           EffectsCase{"ExplodeWithSound", true, true}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace vedo::testing
