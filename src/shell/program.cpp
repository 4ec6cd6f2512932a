#include "shell/program.h"

#include <cstdio>

#include "app/problem_box.h"
#include "app/settings.h"
#include "help/file/help_window.h"
#include "menu/menu_build.h"
#include "menu/menu_engine.h"
#include "menu/menu_run.h"
#include "platform/cp866.h"
#include "platform/io_codes.h"
#include "platform/mouse.h"
#include "platform/screen.h"
#include "results/exercise_stats.h"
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

void StartUp(std::string_view programDirectory) {
  MouseWindow(ScreenRect);
  Video().textAttr = 0x17;
  ClearScreen();
  app::ResetSettings();
  results::ResetExerciseStats();
  SetSoftwareTextPointer(PointerScreenMask, PointerCursorMask);
  help::AttachHelpMouse(Help);
  HideCursor();
  if (help::OpenHelpFile("vedo.HLP"_cp, programDirectory, help::HelpWindow.xLow,
                         help::HelpWindow.yLow, help::HelpWindow.yHigh, 1, HelpColours, Help) != 0)
    app::ProblemBox(app::HelpFileProblem);
  MainMenu = BuildMainMenu();
  if (MainMenu) menu::SetMenuHelpHook(*MainMenu, HelpFromMenu);
}

void ShutDown(std::uint8_t savedAttr) {
  menu::DestroyMenu(MainMenu);
  help::CloseHelpFile(Help);
  NormalCursor();
  Video().textAttr = savedAttr;
  ClearScreen();
}

}  // namespace

void HelpFromMenu(std::uint8_t, menu::MenuTree&, std::uint16_t) {
  help::AttachHelpMouse(Help);
  for (;;) {
    const help::HelpIndexPick pick = help::PickFromHelpIndex(Help, 10, 13, 9, 1);
    if (pick.topic == 0) {
      // An index that cannot be shown is told, not silently skipped.
      if (pick.unreadable) app::ProblemBox(app::HelpTextProblem);
      break;
    }
    if (!help::ShowHelpTopic(Help, pick.topic)) app::ProblemBox(app::HelpTextProblem);
  }
}

int RunProgram(std::string_view programDirectory) {
  const std::uint8_t savedAttr = Video().textAttr;
  StartUp(programDirectory);
  // A menu that ran out of memory, while being built or later while drawing,
  // answers every call at once without a key: nothing the user does could
  // reach the exit entry any more.
  bool menuLost = !MainMenu || MainMenu->engine.MenuBuildFailed;
  while (!menuLost) {
    app::CurrentCommand = menu::RunMenu(*MainMenu).code;
    menuLost = MainMenu->engine.MenuBuildFailed;
    if (menuLost) break;
    CarryOut(app::CurrentCommand);
    if (app::CurrentCommand == app::ExitCommand) break;
  }
  ShutDown(savedAttr);
  if (!menuLost) return 0;
  std::fputs("vedo: not enough memory for the menu\n", stderr);
  return IoNoMemory;
}

}  // namespace vedo::shell
