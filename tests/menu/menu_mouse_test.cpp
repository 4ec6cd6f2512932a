// Choosing with the mouse, the help command, and what a run does to the
// pointer and the button mode.
#include <gtest/gtest.h>

#include <vector>

#include "menu/menu.h"
#include "menu/small_menu.h"
#include "platform/mouse.h"
#include "support/print_case.h"

namespace vedo::testing {
namespace {

using vedo::testing::PrintTo;
using namespace keys;
using platform::LeftButton, platform::MiddleButton, platform::RightButton;

// Drives the menu with scripted clicks and chords and checks what is taken, what the help hook is
// told and how the mouse is left after a run. Clicks are judged by the returned code and ending
// key, as with keys. Help requests do not end a run, so a hook records them in a list that the
// tests compare afterwards. The pointer tests set the mouse state before a run, look at it from
// inside the run and check it again at the end.
struct MouseCase {
  const char* name;
  std::vector<Input> script;
  menu::CommandCode code;
  std::uint8_t endingKey;
};

class MenuMouseTest : public MenuTest, public ::testing::WithParamInterface<MouseCase> {};

TEST_P(MenuMouseTest, ReturnsCodeAndEndingKey) {
  Build();
  const MouseCase& c = GetParam();
  const menu::MenuChoice choice = Run(c.script);
  EXPECT_EQ(choice.code, c.code);
  EXPECT_EQ(choice.endingKey, c.endingKey);
}

// A click on the innermost submenu acts like Enter on the entry hit. A click on its parent selects
// another entry there and opens that entry's submenu, if any, without taking it: after C(3, 1) a
// click at column 8 only selects 2, and a second one takes it. Submenus further out do not react,
// so with column B open a click on the bar changes nothing and Enter still takes 121. In
// ReleasePositionCounts the button goes down over entry 1 and up over entry 2, and 2 is taken.
INSTANTIATE_TEST_SUITE_P(
    Clicks, MenuMouseTest,
    ::testing::Values(
        MouseCase{"BarEntryWithoutSubmenuIsTaken", {C(8, 1)}, 2, 13},
        MouseCase{"BarEntryOpensThenColumnEntryIsTaken", {C(3, 1), C(5, 4)}, 11, 13},
        MouseCase{"WholeInsideWidthOfColumnHits", {C(3, 1), C(9, 6)}, 13, 13},
        MouseCase{"FrameDoesNotHit", {C(3, 1), C(10, 6), K(Enter)}, 11, 13},
        MouseCase{"GapBetweenBarNamesDoesNotHit", {C(6, 1), K(Blank)}, 1, ' '},
        MouseCase{"ParentEntryWhoseSubmenuIsOpenDoesNothing",
                  {C(3, 1), K(Down), C(3, 1), K(Blank)},
                  12,
                  ' '},
        MouseCase{"OtherParentEntryOpensItsSubmenu", {C(3, 1), C(13, 1), K(Enter)}, 31, 13},
        MouseCase{"ParentEntryWithoutSubmenuIsOnlySelected", {C(3, 1), C(8, 1), K(Blank)}, 2, ' '},
        MouseCase{"SecondClickTakesIt", {C(3, 1), C(8, 1), C(8, 1)}, 2, 13},
        MouseCase{"TwoLevelsOutDoesNothing", {C(3, 1), C(4, 5), C(13, 1), K(Enter)}, 121, 13},
        MouseCase{"OutsideEveryBoxDoesNothing", {C(3, 1), C(60, 20), K(Enter)}, 11, 13},
        MouseCase{
            "ParentColumnEntryClosesNestedColumn", {C(3, 1), C(4, 5), C(4, 6), K(Blank)}, 13, ' '},
        MouseCase{
            "ParentColumnEntryOpensItsSubmenu", {C(3, 1), C(4, 5), C(10, 8), C(15, 9)}, 1221, 13},
        MouseCase{"RightButtonActsAsEsc", {C(3, 1), C(50, 20, RightButton), K(Blank)}, 1, ' '},
        MouseCase{"RightButtonOnBarTakesSelected", {K(Right), C(50, 20, RightButton)}, 2, 0xEE},
        MouseCase{"ReleasePositionCounts",
                  {Input{{platform::InputEvent::Mouse(LeftButton, 3, 1),
                          platform::InputEvent::Mouse(0, 8, 1)},
                         true}},
                  2,
                  13},
        MouseCase{"MiddleButtonDoesNothing", {C(3, 1), C(5, 6, MiddleButton), K(Enter)}, 11, 13}),
    [](const auto& info) { return info.param.name; });

// The menu is compared by address, so a call matches only if the hook was given the very tree that
// was run.
struct HelpCall {
  std::uint8_t caller;
  const menu::MenuTree* menu;
  std::uint16_t code;
  bool operator==(const HelpCall&) const = default;
};
// The hook's parameters have no room for a pointer of the test's own, so the calls are collected
// at namespace scope.
std::vector<HelpCall> helpCalls;
void RecordHelp(std::uint8_t caller, menu::MenuTree& menu, std::uint16_t code) {
  helpCalls.push_back({caller, &menu, code});
}

class MenuHelpTest : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    // The list outlives a single test, so calls left by an earlier one must go before the next
    // begins.
    helpCalls.clear();
  }
  // The hook the menu built last calls on help.
  void Hook() { menu::SetMenuHelpHook(*tree, RecordHelp); }
};

TEST_F(MenuHelpTest, HelpKeysCallHookWithCurrentEntry) {
  Build();
  Hook();
  const struct {
    const char* name;
    Input help;
  } cases[] = {{"F1", K(F1)},
               {"BothButtons", C(5, 6, LeftButton | RightButton)},
               {"LeftThenAlsoRight", LeftThenRight(5, 6)}};
  for (const auto& c : cases) {
    helpCalls.clear();
    // Enter opens the column on 11. Both chords are made over Gamma, whose code is 13, so 11 shows
    // that they neither select nor take it.
    EXPECT_EQ(Run({K(Enter), c.help, K(Enter)}).code, 11) << c.name << ": no click on Gamma";
    EXPECT_EQ(helpCalls, (std::vector<HelpCall>{{3, tree.get(), 11}})) << c.name;
    // The first Esc closes the column and the second ends the run on the bar, so the next case can
    // open the column with Enter again.
    EXPECT_EQ(Run({K(Esc), K(Esc)}).code, 1);
  }
}

TEST_F(MenuHelpTest, HookGetsLowSixteenBitsOfCode) {
  tree = menu::CreateMenu({}, nullptr);
  AddPlainBar(*tree);
  menu::AddMenuEntry(*tree,
                     {.name = "Wide", .displayPosition = 1, .selectPosition = 0, .code = 0x12345});
  menu::EndSubmenu(*tree);
  menu::ResetSelections(*tree);
  Hook();
  // F1 leaves the run going, and Enter then returns the full code. The hook gets a 16-bit value,
  // so 0x12345 reaches it as 0x2345.
  EXPECT_EQ(Run({K(F1), K(Enter)}).code, 0x12345);
  EXPECT_EQ(helpCalls, (std::vector<HelpCall>{{3, tree.get(), 0x2345}}));
}

TEST_F(MenuHelpTest, SubmenuWithoutEntriesGivesZero) {
  tree = menu::CreateMenu({}, nullptr);
  AddPlainBar(*tree);
  menu::EndSubmenu(*tree);
  Hook();
  // With no entry to move to or take, Down, Enter and the letter have no effect, and only Esc ends
  // the run.
  const menu::MenuChoice choice = Run({K(F1), K(Down), K(Enter), T("a"), K(Esc)});
  EXPECT_EQ(choice.code, 0);
  // A run that fails also returns code 0, but with ending key 0; 27 shows that this one ended by
  // Esc.
  EXPECT_EQ(choice.endingKey, 27);
  EXPECT_EQ(helpCalls, (std::vector<HelpCall>{{3, tree.get(), 0}}));
}

TEST_F(MenuHelpTest, WithoutHookHelpDoesNothing) {
  Build();
  menu::SetMenuHelpHook(*tree, nullptr);
  Screen before{};
  // The pictures are taken on either side of both help requests, F1 and the chord, before Blank
  // ends the run.
  EXPECT_EQ(RunScript({[&] { before = Snapshot(); }, K(F1), C(50, 20, LeftButton | RightButton),
                       [&] { EXPECT_EQ(Snapshot(), before); }, K(Blank)})
                .code,
            1);
  EXPECT_TRUE(helpCalls.empty());
}

struct PointerCase {
  const char* name;
  bool visibleBefore;
  platform::MouseButtonMode modeBefore;
};

class MenuPointerTest : public MenuTest, public ::testing::WithParamInterface<PointerCase> {};

// A run shows the pointer and combines chords until release, then puts
// both back as they were.
TEST_P(MenuPointerTest, RunRestoresPointerAndButtonMode) {
  const PointerCase& c = GetParam();
  Build();
  // The start state is set right before the run, as this is what the run must find and later put
  // back.
  c.visibleBefore ? platform::ShowMouse() : platform::HideMouse();
  platform::SetMouseButtonMode(c.modeBefore);
  const auto duringRun = [] {
    EXPECT_TRUE(platform::MouseVisible());
    EXPECT_EQ(platform::GetMouseButtonMode(), platform::MouseButtonMode::CombineUntilRelease);
  };
  // The state is checked before any input and again after the click has opened a column, so
  // opening a submenu must not disturb it.
  EXPECT_EQ(RunScript({duringRun, C(3, 1), duringRun, K(Blank)}).code, 11);
  EXPECT_EQ(platform::MouseVisible(), c.visibleBefore);
  EXPECT_EQ(platform::GetMouseButtonMode(), c.modeBefore);
}

// The two cases are opposites in both settings, so a run that always left one fixed state behind
// would fail one of them.
INSTANTIATE_TEST_SUITE_P(
    Pointer, MenuPointerTest,
    ::testing::Values(PointerCase{"HiddenImmediate", false, platform::MouseButtonMode::Immediate},
                      PointerCase{"ShownCombining", true,
                                  platform::MouseButtonMode::CombineUntilRelease}),
    [](const auto& info) { return info.param.name; });

TEST_F(MenuMouseTest, WithoutDriverMenuReadsKeyboardOnly) {
  // Must come before Build, which attaches the menu to the mouse.
  console.SetMousePresent(false);
  Build();
  EXPECT_FALSE(platform::MouseEventsEnabled());
  const auto duringRun = [] {
    EXPECT_FALSE(platform::MouseVisible());
    EXPECT_EQ(platform::GetMouseButtonMode(), platform::MouseButtonMode::Immediate);
  };
  EXPECT_EQ(RunScript({duringRun, K(Right), K(Enter)}).code, 2);
}

// Nothing happens at all: the open submenu is neither closed nor opened again.
TEST_F(MenuMouseTest, ClickOnParentEntryOfOpenSubmenuDrawsNothing) {
  Build();
  // The test relies on this effect using up clock time whenever a submenu opens, so a clock that
  // stands still means nothing was reopened.
  menu::SetWindowEffects(*tree, true, false, false);
  std::uint64_t before = 0;
  // Column B is open on One. The first click hits Beta, which owns it, and the second the bar
  // entry two levels out; Blank still takes 121.
  EXPECT_EQ(
      RunScript({K(Enter), K(Down), K(Enter), [&] { before = console.Milliseconds(); }, C(4, 5),
                 C(3, 1), [&] { EXPECT_EQ(console.Milliseconds(), before); }, K(Blank)})
          .code,
      121);
}

TEST_F(MenuMouseTest, AttachingEnablesMouseEvents) {
  Build();
  // Build attaches the mouse, so events are on before any run has started.
  EXPECT_TRUE(platform::MouseEventsEnabled());
}

}  // namespace
}  // namespace vedo::testing
