// Every piece of the program's global state but the PC's (a test makes a
// fresh platform::Pc) back to how a fresh run finds it: the window stack and default
// frame, the menu engine and its help hook, the help viewer and its pick
// list, the figures of the last exercise, the settings and the main menu. Each test starts from
// here (ConsoleTest does it).
#pragma once

namespace vedo::testing {

void ResetProgramState();

}  // namespace vedo::testing
