// What the dispatcher does with the codes of the settings and with the codes
// that stand for no action, with the menu open as the user left it.
#include "shell/dispatcher.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "app/settings.h"
#include "menu/menu_build.h"
#include "menu/menu_run.h"
#include "menu/menu_tree.h"
#include "platform/cp866.h"
#include "platform/screen.h"
#include "shell/main_menu.h"
#include "shell/program_state.h"
#include "support/busy_screen.h"
#include "support/console_fixture.h"
#include "support/input_script.h"
#include "support/keys.h"
#include "support/print_case.h"

namespace vedo::shell {
namespace {

using vedo::testing::PrintTo;
using namespace platform::literals;
using app::SettingsRecord;
using vedo::testing::K;
using vedo::testing::RunScripted;
using vedo::testing::Snapshot;
using vedo::testing::T;
namespace keys = vedo::testing::keys;

using Flag = bool SettingsRecord::*;
constexpr Flag Flags[] = {&SettingsRecord::RussianText, &SettingsRecord::ShowWrongChars,
                           &SettingsRecord::LowerCaseText, &SettingsRecord::ShowKeyboard,
                           &SettingsRecord::ErrorBell};

class DispatcherTest : public vedo::testing::ConsoleTest {
 protected:
  void SetUp() override {
    ConsoleTest::SetUp();
    platform::Video().textAttr = 0x17;
    platform::ClearScreen();
    state.MainMenu = BuildMainMenu(state.run.Settings);
    ASSERT_NE(state.MainMenu, nullptr);
  }
  void TearDown() override {
    menu::DestroyMenu(state.MainMenu);
    ConsoleTest::TearDown();
  }
  // Runs the menu through the keys; the code chosen.
  menu::CommandCode Choose(std::vector<vedo::testing::Step> steps) {
    return RunScripted(console, std::move(steps),
                       [this] { return menu::RunMenu(*state.MainMenu).code; });
  }

  ProgramState state;
};

struct ToggleCase {
  menu::CommandCode code;
  Flag setting;
};

void PrintTo(const ToggleCase& c, std::ostream* out) {
  *out << "code " << c.code;
}

class DispatcherToggleTest : public DispatcherTest,
                             public ::testing::WithParamInterface<ToggleCase> {};

TEST_P(DispatcherToggleTest, FlipsItsOwnSettingOnlyAndAgainBack) {
  const ToggleCase& c = GetParam();
  const SettingsRecord initial = state.run.Settings;
  CarryOut(state, c.code);
  for (const Flag flag : Flags)
    EXPECT_EQ(state.run.Settings.*flag, flag == c.setting ? !(initial.*flag) : initial.*flag);
  EXPECT_EQ(state.run.Settings.LinesPerExercise, initial.LinesPerExercise);
  CarryOut(state, c.code);
  for (const Flag flag : Flags) EXPECT_EQ(state.run.Settings.*flag, initial.*flag);
}

INSTANTIATE_TEST_SUITE_P(Toggles, DispatcherToggleTest,
                         ::testing::Values(ToggleCase{42, &SettingsRecord::RussianText},
                                           ToggleCase{43, &SettingsRecord::ShowWrongChars},
                                           ToggleCase{44, &SettingsRecord::LowerCaseText},
                                           ToggleCase{45, &SettingsRecord::ShowKeyboard},
                                           ToggleCase{46, &SettingsRecord::ErrorBell}));

// The codes of entries that own a submenu, the exit code, and codes that no
// entry gives (among them a toggle's and a row exercise's code with high bits
// set): nothing happens, and the parameters submenu the user had open stays
// open with its entry selected.
TEST_F(DispatcherTest, CodesWithoutAnActionLeaveSettingsScreenAndMenuAlone) {
  ASSERT_EQ(Choose({T("П"_cp), K(keys::Down), K(keys::Blank)}), 42);
  const platform::CellGrid before = Snapshot();
  for (const menu::CommandCode code :
       {10, 11, 12, 13, 40, 50, 99, 1, 9, 17, 39, 47, 55, 59, 61, 100, 110, 114, 120, 126, 130,
        135, 0x1002A, 0x1002E, 0x1006F, 0x10086, -1, -42}) {
    CarryOut(state, code);
    EXPECT_EQ(Snapshot(), before) << code;
    const SettingsRecord defaults{};
    for (const Flag flag : Flags) EXPECT_EQ(state.run.Settings.*flag, defaults.*flag) << code;
    EXPECT_EQ(state.run.Settings.LinesPerExercise, 50) << code;
    EXPECT_FALSE(state.ExerciseStats.ResultAvailable) << code;
  }
  EXPECT_EQ(Choose({K(keys::Blank)}), 42) << "the parameters submenu is still open";
}

}  // namespace
}  // namespace vedo::shell
