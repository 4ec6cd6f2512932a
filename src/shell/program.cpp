#include "shell/program.h"

#include <cstdio>

#include "app/problem_box.h"
#include "app/run_state.h"
#include "help/file/help_window.h"
#include "help/help_viewer.h"
#include "menu/menu_build.h"
#include "menu/menu_engine.h"
#include "menu/menu_run.h"
#include "platform/cp866.h"
#include "platform/io_codes.h"
#include "platform/mouse.h"
#include "platform/screen.h"
#include "shell/colours.h"
#include "shell/dispatcher.h"
#include "shell/main_menu.h"

namespace vedo::shell {

using namespace platform;
using namespace platform::literals;

namespace {

// The pointer shows a heart with the cell's colours inverted.
constexpr std::uint16_t PointerScreenMask = 0x7700;
constexpr std::uint16_t PointerCursorMask = 0x7703;

// Every run starts from the values a fresh state holds, whatever an earlier
// run left in this one.
void GiveStartUpValues(ProgramState& state) {
  state.run = app::RunState{};
  state.ExerciseStats = results::ExerciseStatsRecord{};
  state.ResultUnregistered = false;
  state.MainMenu.reset();
  state.Help = help::HelpHandle{};
}

void StartUp(std::string_view programDirectory, ProgramState& state) {
  MouseWindow(ScreenRect);
  Video().textAttr = 0x17;
  ClearScreen();
  GiveStartUpValues(state);
  SetSoftwareTextPointer(PointerScreenMask, PointerCursorMask);
  help::AttachHelpMouse(state.Help);
  HideCursor();
  if (help::OpenHelpFile("vedo.HLP"_cp, programDirectory, help::HelpWindow.xLow,
                         help::HelpWindow.yLow, help::HelpWindow.yHigh, 1, HelpColours,
                         state.Help) != 0)
    app::ProblemBox(app::HelpFileProblem, state.run.Settings.ErrorBell);
  state.MainMenu = BuildMainMenu(state.run.Settings);
  // The tree holds the hook, and the state holds the tree.
  if (state.MainMenu)
    menu::SetMenuHelpHook(*state.MainMenu, [&state](std::uint8_t, menu::MenuTree&, std::uint16_t) {
      HelpFromMenu(state.Help, state.run.Settings.ErrorBell);
    });
}

void ShutDown(ProgramState& state, std::uint8_t savedAttr) {
  menu::DestroyMenu(state.MainMenu);
  help::CloseHelpFile(state.Help);
  NormalCursor();
  Video().textAttr = savedAttr;
  ClearScreen();
}

}  // namespace

void HelpFromMenu(help::HelpHandle& helpHandle, bool errorBell) {
  help::AttachHelpMouse(helpHandle);
  for (;;) {
    const help::HelpIndexPick pick = help::PickFromHelpIndex(helpHandle, 10, 13, 9, 1);
    if (pick.topic == 0) {
      // An index that cannot be shown is told, not silently skipped.
      if (pick.unreadable) app::ProblemBox(app::HelpTextProblem, errorBell);
      break;
    }
    if (!help::ShowHelpTopic(helpHandle, pick.topic))
      app::ProblemBox(app::HelpTextProblem, errorBell);
  }
}

int RunProgram(std::string_view programDirectory) {
  ProgramState state;
  return RunProgram(programDirectory, state);
}

int RunProgram(std::string_view programDirectory, ProgramState& state) {
  const std::uint8_t savedAttr = Video().textAttr;
  StartUp(programDirectory, state);
  // A menu that ran out of memory, while being built or later while drawing,
  // answers every call at once without a key: nothing the user does could
  // reach the exit entry any more.
  bool menuLost = !state.MainMenu || state.MainMenu->engine.MenuBuildFailed;
  menu::CommandCode& command = state.run.CurrentCommand;
  while (!menuLost) {
    command = menu::RunMenu(*state.MainMenu).code;
    menuLost = state.MainMenu->engine.MenuBuildFailed;
    if (menuLost) break;
    CarryOut(state, command);
    if (command == app::ExitCommand) break;
  }
  ShutDown(state, savedAttr);
  if (!menuLost) return 0;
  std::fputs("vedo: not enough memory for the menu\n", stderr);
  return IoNoMemory;
}

}  // namespace vedo::shell
