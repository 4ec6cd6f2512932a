// Running out of memory: the flag stops every operation, RunMenu returns 0
// without waiting, and whatever was drawn can still be taken away.
#include <gtest/gtest.h>

#include "menu/menu.h"
#include "menu/small_menu.h"
#include "platform/input.h"

namespace vedo::testing {
namespace {

using namespace keys;

class MenuFailureTest : public MenuTest {};

TEST_F(MenuFailureTest, FlagMakesRunReturnZeroAtOnce) {
  Build();
  tree->engine.MenuBuildFailed = true;
  console.Key(Enter);
  const Screen before = Snapshot();
  const menu::MenuChoice choice = menu::RunMenu(*tree);
  EXPECT_EQ(choice.code, 0);
  EXPECT_EQ(choice.endingKey, 0);
  EXPECT_EQ(console.Pending(), 1u) << "no key was read";
  EXPECT_EQ(Snapshot(), before);
  EXPECT_FALSE(tree->active);
}

TEST_F(MenuFailureTest, FlagStopsBuilding) {
  EXPECT_EQ(menu::CreateMenu({}, nullptr, /*allocations=*/0), nullptr);
  tree = menu::CreateMenu({}, nullptr);
  tree->engine.MenuBuildFailed = true;
  AddPlainBar(*tree);
  menu::AddMenuEntry(*tree, {.name = "a", .displayPosition = 1, .selectPosition = 0, .code = 1});
  EXPECT_EQ(tree->root, nullptr);
}

// Each allocation of the build in turn fails: building stops, the flag is
// set, RunMenu draws nothing, and the partial tree is released.
TEST_F(MenuFailureTest, EveryAllocationWhileBuildingCanFail) {
  int failures = 0;
  for (int allowed = 0; allowed < 1000; ++allowed) {
    tree = BuildSmallMenu(nullptr, allowed);
    if (tree && !tree->engine.MenuBuildFailed) break;
    ++failures;
    if (tree) {
      const Screen before = Snapshot();
      const menu::MenuChoice choice = menu::RunMenu(*tree);
      EXPECT_EQ(choice.code, 0) << allowed;
      EXPECT_EQ(Snapshot(), before) << allowed;
    }
    menu::DestroyMenu(tree);
  }
  ASSERT_NE(tree, nullptr) << "the build needs fewer than 1000 allocations";
  EXPECT_FALSE(tree->engine.MenuBuildFailed) << "the build needs fewer than 1000 allocations";
  EXPECT_GT(failures, 40) << "every entry takes three allocations";
}

// Each allocation of drawing in turn fails: the run ends with 0 and
// closing the menu gives back the busy screen exactly.
TEST_F(MenuFailureTest, EveryAllocationWhileDrawingCanFail) {
  int failures = 0;
  bool failed = true;
  for (int allowed = 0; allowed < 100; ++allowed) {
    pc.keyboard = {};
    tree = BuildSmallMenu();
    menu::SetWindowEffects(*tree, true, true, false);
    FillBusyScreen();
    const Screen start = Snapshot();
    tree->engine.allocationsLeft = allowed;
    menu::MenuChoice choice{};
    {
      InputScript script(console, {K(Enter), K(Down), K(Enter), K(Down), K(Enter), K(Blank)});
      choice = menu::RunMenu(*tree);
    }
    failed = tree->engine.MenuBuildFailed;
    EXPECT_EQ(choice.code, failed ? 0 : 1221) << allowed;
    EXPECT_EQ(choice.endingKey, failed ? 0 : ' ') << allowed;
    menu::CloseAllSubmenus(*tree, false);
    EXPECT_EQ(ChangedCells(start, Snapshot()), (std::vector<std::pair<int, int>>{})) << allowed;
    menu::DestroyMenu(tree);
    if (!failed) break;
    ++failures;
  }
  EXPECT_FALSE(failed);
  EXPECT_GE(failures, 16) << "four levels, each saving help row, box and two shadow strips";
}

}  // namespace
}  // namespace vedo::testing
