// Choosing entries of a small menu from the keyboard.
#include <gtest/gtest.h>

#include "menu/menu.h"
#include "menu/small_menu.h"
#include "support/print_case.h"

namespace vedo::testing {
namespace {

using vedo::testing::PrintTo;
using namespace keys;
using namespace platform::literals;

// Feeds scripted keys to a menu and checks the code and ending key the run returns, so a movement
// is judged by the entry that is finally taken. Two tables of scripts share one test. Later tests
// chain several runs on one tree, because open submenus and selections live in the tree and
// outlast a run. Some scripts mix keys with callables that look at the screen in the middle of a
// run. In the common menu each further digit of a code is one level deeper: 1221 lies under 122,
// and that under 12.
struct KeyCase {
  const char* name;
  std::vector<Input> script;
  menu::CommandCode code;
  std::uint8_t endingKey;
};

// Serves both TEST_P and TEST_F; the plain tests have no parameter, so GetParam is off limits in
// them.
class MenuKeyTest : public MenuTest, public ::testing::WithParamInterface<KeyCase> {};

// The menu is built anew for each case, so a script starts with the bar on its first entry and no
// column open.
TEST_P(MenuKeyTest, ReturnsCodeAndEndingKey) {
  Build();
  const KeyCase& c = GetParam();
  const menu::MenuChoice choice = Run(c.script);
  EXPECT_EQ(choice.code, c.code);
  EXPECT_EQ(choice.endingKey, c.endingKey);
}

// Enter opens a submenu where the entry has one and otherwise takes the entry; Blank takes either
// kind, so it ends the scripts that stop on a bar entry with a column. In
// FurtherRightOnlyMovesAlongBar, Enter opens the column of 1, Right leaves it for 2, which has
// none, the next Right reaches 3 without opening it, and two Enters open its column and take 31.
// With Left straight from the open column, the selection wraps to 3 and its column opens at once,
// so a single Enter takes 31.
INSTANTIATE_TEST_SUITE_P(
    Moves, MenuKeyTest,
    ::testing::Values(
        KeyCase{"EnterOpensThenTakes", {K(Enter), K(Enter)}, 11, 13},
        KeyCase{"DownInBarOpensColumn", {K(Down), K(Enter)}, 11, 13},
        KeyCase{"UpInBarOpensColumnThenWrapsToLast", {K(Up), K(Up), K(Enter)}, 14, 13},
        KeyCase{"UpOnFirstEntryWrapsToLast", {K(Enter), K(Up), K(Enter)}, 14, 13},
        KeyCase{"DownOnLastEntryWrapsToFirst", {K(Enter), K(End), K(Down), K(Enter)}, 11, 13},
        KeyCase{"RightAlongBar", {K(Right), K(Enter)}, 2, 13},
        KeyCase{
            "RightOnLastBarEntryWrapsToFirst", {K(Right), K(Right), K(Right), K(Blank)}, 1, ' '},
        KeyCase{"LeftOnFirstBarEntryWrapsToLast", {K(Left), K(Blank)}, 3, ' '},
        KeyCase{"UpInBarWithoutColumnDoesNothing", {K(Right), K(Up), K(Blank)}, 2, ' '},
        KeyCase{"RightFromColumnOnlySelectsBarEntryWithoutColumn",
                {K(Enter), K(Right), K(Blank)},
                2,
                ' '},
        KeyCase{"FurtherRightOnlyMovesAlongBar",
                {K(Enter), K(Right), K(Right), K(Enter), K(Enter)},
                31,
                13},
        KeyCase{
            "LeftFromColumnOpensPreviousBarEntrysColumn", {K(Enter), K(Left), K(Enter)}, 31, 13},
        KeyCase{"RightInColumnUnderColumnOpensSubmenu",
                {K(Enter), K(Down), K(Enter), K(Down), K(Right), K(Enter)},
                1221,
                13},
        KeyCase{"LeftInColumnUnderColumnOpensSubmenu",
                {K(Enter), K(Down), K(Enter), K(Down), K(Left), K(Enter)},
                1221,
                13},
        KeyCase{"LeftAndRightWithoutSubmenuDoNothing",
                {K(Enter), K(Down), K(Enter), K(Right), K(Left), K(Up), K(Enter)},
                123,
                13},
        KeyCase{
            "EscClosesOneLevel", {K(Enter), K(Down), K(Enter), K(Esc), K(Down), K(Enter)}, 13, 13},
        KeyCase{"EscOnBarTakesSelectedEntry", {K(Right), K(Esc)}, 2, 27},
        KeyCase{"EscTwiceFromColumn", {K(Enter), K(Esc), K(Esc)}, 1, 27},
        KeyCase{"HomeAndEnd", {K(Enter), K(End), K(Home), K(Enter)}, 11, 13},
        KeyCase{"EndInBar", {K(End), K(Blank)}, 3, ' '},
        KeyCase{"CtrlXAndCtrlZMoveDown", {K(Enter), K(CtrlX), K(CtrlZ), K(Enter)}, 13, 13},
        KeyCase{"CtrlEMovesUp", {K(Enter), K(CtrlE), K(Enter)}, 14, 13},
        KeyCase{"CtrlWMovesUp", {K(Enter), K(CtrlW), K(CtrlW), K(Enter)}, 13, 13},
        KeyCase{"CtrlDMovesRight", {K(CtrlD), K(Blank)}, 2, ' '},
        KeyCase{"CtrlSMovesLeft", {K(CtrlS), K(Blank)}, 3, ' '},
        KeyCase{"CtrlQCtrlRIsHome", {K(Enter), K(End), K(CtrlQ), K(CtrlR), K(Enter)}, 11, 13},
        KeyCase{"CtrlQSmallRIsHome", {K(Enter), K(End), K(CtrlQ), T("r"), K(Enter)}, 11, 13},
        KeyCase{"CtrlQCapitalRIsHome", {K(Enter), K(End), K(CtrlQ), T("R"), K(Enter)}, 11, 13},
        KeyCase{"CtrlQCtrlCIsEnd", {K(Enter), K(CtrlQ), K(CtrlC), K(Enter)}, 14, 13},
        KeyCase{"CtrlQSmallCIsEnd", {K(Enter), K(CtrlQ), T("c"), K(Enter)}, 14, 13},
        KeyCase{"CtrlQThenOtherLetterDropped", {K(Enter), K(CtrlQ), T("x"), K(Enter)}, 11, 13},
        KeyCase{"CtrlQThenArrowDropped", {K(Enter), K(CtrlQ), K(Down), K(Enter)}, 11, 13},
        // The sequence means nothing, but its last key is a choose key.
        KeyCase{"CtrlQThenBlankTakes", {K(Enter), K(Down), K(CtrlQ), K(Blank)}, 12, ' '},
        KeyCase{"ControlCharacterIgnored", {K(0x1E01), K(Blank)}, 1, ' '},
        KeyCase{"UnknownFunctionKeyIgnored", {K(0x3C00), K(Blank)}, 1, ' '}),
    [](const auto& info) { return info.param.name; });

// A matching letter acts like Enter on its entry and also reports 13: a opens the column of 1,
// then g takes 13. Blank reports itself and does not open anything. The prefix must differ from
// the one above, since both lists instantiate the same test, and case names must be unique within
// a list.
INSTANTIATE_TEST_SUITE_P(
    ChooseKeysAndLetters, MenuKeyTest,
    ::testing::Values(
        KeyCase{"BlankTakesEntryWithSubmenu", {K(Blank)}, 1, ' '},
        KeyCase{"BlankTakesColumnEntryWithSubmenu", {K(Enter), K(Down), K(Blank)}, 12, ' '},
        KeyCase{"SmallLatinLetterOpensThenTakes", {T("a"), T("g")}, 13, 13},
        KeyCase{"CapitalLetterTakes", {T("A"), T("G")}, 13, 13},
        KeyCase{"LetterOfEntryWithoutSubmenuTakes", {T("b")}, 2, 13},
        KeyCase{"CyrillicSmallChoosesCapital", {T("ж"_cp), T("y")}, 33, 13},
        KeyCase{"CyrillicCapital", {T("Ж"_cp), T("Y")}, 33, 13},
        KeyCase{"SharedLetterChoosesFirst", {T("Ж"_cp), T("x")}, 31, 13},
        KeyCase{"CyrillicSmallInNestedColumn", {T("a"), T("b"), T("т"_cp)}, 123, 13},
        KeyCase{"SmallYoNeverSelects", {T("a"), T("ё"_cp), K(Enter)}, 11, 13},
        KeyCase{"LetterMatchingNothing", {T("a"), T("z"), K(Enter)}, 11, 13}),
    [](const auto& info) { return info.param.name; });

// Select letters stop at character 239 (я); from 240 on (Ё, ё, ...) a key
// never selects, even where it stands at an entry's select position.
TEST_F(MenuKeyTest, LetterSelectionEndsAtCharacter239) {
  // A letter that selects nothing leaves the menu waiting, so the last two cases need Esc to end
  // the run. Esc takes the first entry and gives 3 with 27; had the letter worked, the result
  // would be 2 with 13.
  const struct {
    const char* name;
    std::vector<Input> script;
    menu::CommandCode code;
    std::uint8_t endingKey;
  } cases[] = {
      {"SmallYaSelectsCapital", {T("я"_cp)}, 1, 13},
      {"CapitalYa", {T("Я"_cp)}, 1, 13},
      {"CapitalYoNeverSelects", {T("Ё"_cp), K(Esc)}, 3, 27},
      {"SmallYoNeverSelects", {T("ё"_cp), K(Esc)}, 3, 27},
  };
  for (const auto& c : cases) {
    // A fresh tree for each case keeps the selection left by the previous one from deciding the
    // result.
    menu::DestroyMenu(tree);
    tree = menu::CreateMenu({}, nullptr);
    AddPlainBar(*tree);
    // Comes first so that it is selected at the start; its code 3 can then only mean that no
    // letter matched.
    menu::AddMenuEntry(*tree, {.name = "Zz", .displayPosition = 1, .selectPosition = 1, .code = 3});
    menu::AddMenuEntry(*tree,
                       {.name = "Ёж"_cp, .displayPosition = 4, .selectPosition = 1, .code = 2});
    menu::AddMenuEntry(*tree,
                       {.name = "Яма"_cp, .displayPosition = 7, .selectPosition = 1, .code = 1});
    menu::EndSubmenu(*tree);
    menu::ResetSelections(*tree);
    const menu::MenuChoice choice = Run(c.script);
    EXPECT_EQ(choice.code, c.code) << c.name;
    EXPECT_EQ(choice.endingKey, c.endingKey) << c.name;
  }
}

TEST_F(MenuKeyTest, MenuStaysOpenBetweenRuns) {
  Build();
  EXPECT_EQ(Run({K(Enter), K(Down), K(Enter), K(Enter)}).code, 121);
  EXPECT_EQ(TextAt(9, 7, 5), " One ");
  // This run begins in column B, still open on One. Blank ends it because Enter on Two would open
  // the submenu of Two.
  EXPECT_EQ(Run({K(Down), K(Blank)}).code, 122);
  // Esc closes column B and leaves the selection on Beta, so Enter opens the same column once
  // more.
  EXPECT_EQ(Run({K(Esc), K(Enter), K(Blank)}).code, 122) << "column B opens again on Two";
}

TEST_F(MenuKeyTest, ClosedSubmenuKeepsItsSelection) {
  Build();
  // Two Downs reach 13, Esc closes the column, and the next Enter opens it again with 13 still
  // selected, which the last Enter takes.
  EXPECT_EQ(Run({K(Enter), K(Down), K(Down), K(Esc), K(Enter), K(Enter)}).code, 13);
}

TEST_F(MenuKeyTest, CloseAllWithResetSelectsFirstEntries) {
  Build();
  EXPECT_EQ(Run({K(Enter), K(Down), K(Down), K(Enter)}).code, 13);
  menu::CloseAllSubmenus(*tree, true);
  EXPECT_FALSE(tree->active);
  // Two Enters can give 11 only if the bar and the column both start on their first entries; the
  // run before had left the column on 13.
  EXPECT_EQ(Run({K(Enter), K(Enter)}).code, 11);
}

// Every submenu of the tree goes back to its first entry, the deeper and
// the closed ones too.
TEST_F(MenuKeyTest, ResetReachesEverySubmenu) {
  Build();
  // Column C on Xenon (then closed), column A on Beta, column B on Two.
  EXPECT_EQ(Run({K(Left), K(Enter), K(Down), K(Esc), K(Left), K(Left), K(Enter), K(Down), K(Enter),
                 K(Down), K(Blank)})
                .code,
            122);
  menu::CloseAllSubmenus(*tree, true);
  // Down must start from the first entry of A to reach Beta. Had A stayed on Beta, Down would go
  // on to Gamma and Enter would take 13.
  EXPECT_EQ(Run({K(Enter), K(Down), K(Enter), K(Blank)}).code, 121) << "A and B reset";
  // Closed without a reset this time, so that finding C on its first entry below can only be due
  // to the reset above.
  menu::CloseAllSubmenus(*tree, false);
  EXPECT_EQ(Run({K(End), K(Enter), K(Blank)}).code, 31) << "C reset";
}

TEST_F(MenuKeyTest, CloseAllWithoutResetKeepsSelections) {
  Build();
  EXPECT_EQ(Run({K(Right), K(Right), K(Enter), K(Down), K(Enter)}).code, 32);
  menu::CloseAllSubmenus(*tree, false);
  // The bar is still on its third entry, so the first Enter opens column C and the second takes
  // 32, not 31.
  EXPECT_EQ(Run({K(Enter), K(Enter)}).code, 32);
}

TEST_F(MenuKeyTest, CloseTopThenRunSelectsEntryAndRewritesHelpLine) {
  Build();
  EXPECT_EQ(Run({K(Enter), K(Down), K(Enter), K(Enter)}).code, 121);
  // Only column B goes; column A stays open with Beta selected, and the next run carries on from
  // there.
  menu::CloseTopSubmenu(*tree);
  // Spoils the help row between the runs, so the text checked below must have been written by the
  // second run.
  platform::PutText("scribbled", 1, 25, 0x07);
  const auto check = [] {
    EXPECT_EQ(TextAt(1, 25, 12), " help Beta  ");
    EXPECT_EQ(AttrAt(1, 25), HelpAttr);
    EXPECT_EQ(TextAt(3, 5, 7), " Beta  ");
    EXPECT_EQ(AttrAt(3, 5), SelectedAttr);
  };
  // The check stands before the first key, so it sees what the run draws on entry and not the
  // effect of a key.
  EXPECT_EQ(RunScript({check, K(Blank)}).code, 12);
}

// A column One, Two, Three whose entry One opens a bar Left, Right; with
// leftOwnsSubmenu, Left opens a column holding Deep (111).
void BuildBarUnderColumn(std::unique_ptr<menu::MenuTree>& tree, bool leftOwnsSubmenu) {
  using menu::Orientation;
  // Callers use this in a loop, so the tree of the previous pass is released before a new one
  // takes its place.
  menu::DestroyMenu(tree);
  tree = menu::CreateMenu({}, nullptr);
  menu::AddSubmenu(*tree, {.left = 1,
                           .top = 1,
                           .helpRow = 0,
                           .orientation = Orientation::Vertical,
                           .frame = platform::SingleLineFrame,
                           .colours = TestColours});
  menu::AddMenuEntry(*tree, {.name = "One", .displayPosition = 1, .selectPosition = 0, .code = 1});
  // A submenu hangs from the entry added just before it, so this call has to follow One directly.
  menu::AddSubmenu(*tree, {.left = 10,
                           .top = 2,
                           .helpRow = 0,
                           .orientation = Orientation::Horizontal,
                           .frame = platform::NoFrame,
                           .colours = TestColours});
  menu::AddMenuEntry(*tree,
                     {.name = "Left", .displayPosition = 1, .selectPosition = 0, .code = 11});
  if (leftOwnsSubmenu) {
    menu::AddSubmenu(*tree, {.left = 10,
                             .top = 4,
                             .helpRow = 0,
                             .orientation = Orientation::Vertical,
                             .frame = platform::SingleLineFrame,
                             .colours = TestColours});
    menu::AddMenuEntry(*tree,
                       {.name = "Deep", .displayPosition = 1, .selectPosition = 0, .code = 111});
    // Ends only the inner column, which makes the bar current again; Right, added next, therefore
    // lands beside Left.
    menu::EndSubmenu(*tree);
  }
  menu::AddMenuEntry(*tree,
                     {.name = "Right", .displayPosition = 6, .selectPosition = 0, .code = 12});
  // Back to the outer column: without this, Two and Three would become entries of the bar.
  menu::EndSubmenu(*tree);
  menu::AddMenuEntry(*tree, {.name = "Two", .displayPosition = 2, .selectPosition = 0, .code = 2});
  menu::AddMenuEntry(*tree,
                     {.name = "Three", .displayPosition = 3, .selectPosition = 0, .code = 3});
  menu::EndSubmenu(*tree);
  menu::ResetSelections(*tree);
}

// Up and Down in a bar that hangs from a column leave the bar and move along
// the column.
TEST_F(MenuKeyTest, UpAndDownInBarUnderColumnMoveAlongParent) {
  const struct {
    std::uint16_t key;
    menu::CommandCode code;
  } cases[] = {{Down, 2}, {Up, 3}, {CtrlX, 2}, {CtrlE, 3}};
  for (const auto& c : cases) {
    BuildBarUnderColumn(tree, false);
    // Enter opens the bar below One. Down then closes it and moves to Two, while Up wraps from One
    // to Three; neither owns a submenu, so the last Enter takes it.
    EXPECT_EQ(Run({K(Enter), K(c.key), K(Enter)}).code, c.code) << std::hex << c.key;
    // The run leaves the menu open, so the stack still shows its depth: only the root column is
    // left, and the bar is gone.
    EXPECT_EQ(tree->openStack.size(), 1u);
  }
}

// In a bar under a column, an entry that owns a submenu opens it on Up or
// Down before the parent is considered.
TEST_F(MenuKeyTest, UpAndDownInBarOpenTheEntrysOwnSubmenuFirst) {
  for (const std::uint16_t key : {Down, Up}) {
    BuildBarUnderColumn(tree, true);
    EXPECT_EQ(Run({K(Enter), K(key), K(Enter)}).code, 111) << std::hex << key;
    // Root column, bar and the column of Left are all open, so the bar was not left on the way.
    EXPECT_EQ(tree->openStack.size(), 3u);
  }
}

// In a root column, which has no parent, Left and Right open the entry's
// submenu or do nothing; in the bar below it they move along the bar.
TEST_F(MenuKeyTest, LeftAndRightInRootColumnAndInBarUnderIt) {
  // The levels tell an opened bar from a key that did nothing: 2 with the bar open, 1 with the
  // root column alone.
  const struct {
    const char* name;
    std::vector<Input> script;
    menu::CommandCode code;
    std::size_t levels;
  } cases[] = {
      {"RightOpensSubmenu", {K(Right), K(Enter)}, 11, 2},
      {"LeftOpensSubmenu", {K(Left), K(Enter)}, 11, 2},
      {"CtrlDOpensSubmenu", {K(CtrlD), K(Enter)}, 11, 2},
      {"RightWithoutSubmenuDoesNothing", {K(Down), K(Right), K(Left), K(Enter)}, 2, 1},
      {"RightAlongBar", {K(Enter), K(Right), K(Enter)}, 12, 2},
      {"LeftAlongBarWraps", {K(Enter), K(Left), K(Enter)}, 12, 2},
  };
  for (const auto& c : cases) {
    BuildBarUnderColumn(tree, false);
    EXPECT_EQ(Run(c.script).code, c.code) << c.name;
    EXPECT_EQ(tree->openStack.size(), c.levels) << c.name;
  }
}

TEST_F(MenuKeyTest, CloseTopOfRootMakesMenuInactive) {
  Build();
  EXPECT_EQ(Run({K(Blank)}).code, 1);
  // Taking an entry ends the run but not the menu, which stays on the screen until it is closed.
  EXPECT_TRUE(tree->active);
  menu::CloseTopSubmenu(*tree);
  EXPECT_FALSE(tree->active);
  // Closing the root also clears the row on which the bar was drawn.
  EXPECT_EQ(TextAt(1, 1, 15), std::string(15, ' '));
}

// Keys that mean nothing here leave the screen as it was, and silent.
TEST_F(MenuKeyTest, IgnoredKeysChangeNothingAndMakeNoSound) {
  Build();
  Screen before{};
  // Opens column B on One and takes the reference picture from within the run, once the menu is
  // drawn.
  std::vector<Step> steps = {K(Enter), K(Down), K(Enter), [&] { before = Snapshot(); }};
  // The order matters around CtrlQ: it swallows the key after it, here x, so the two are dropped
  // as a pair. Right and Left do nothing because One owns no submenu and column B hangs from a
  // column, not from the bar.
  for (const Input& key : {K(0x3C00), K(0x1E01), K(0x0F09), K(0x0E08), K(0x5300), K(0x0000),
                           K(CtrlQ), T("x"), T("q"), T("ё"_cp), K(Right), K(Left), K(0x7F7F)})
    steps.emplace_back(key);
  // Compares during the run too, before Blank ends it; the code 121 then shows that the selection
  // has not moved either.
  steps.emplace_back([&] { EXPECT_EQ(Snapshot(), before); });
  steps.emplace_back(K(Blank));
  EXPECT_EQ(RunScript(steps).code, 121);
  EXPECT_EQ(console.BeepCount(), 0u);
}

}  // namespace
}  // namespace vedo::testing
