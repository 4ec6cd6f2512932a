// The program's main routine: start-up, the command loop and shutdown.
#pragma once

#include <cstdint>
#include <string_view>

#include "help/help_handle.h"
#include "shell/program_state.h"

namespace vedo::shell {

// Runs the whole program on the installed console; the exit code. The help
// file is looked for from programDirectory, the running program's directory
// (empty when it is not known).
int RunProgram(std::string_view programDirectory);
// The same on a state the caller holds, which start-up gives its start-up
// values and which the caller may read while the program runs.
int RunProgram(std::string_view programDirectory, ProgramState& state);

// The menu's help key: the topic index of helpHandle, and the topics picked from
// it; a problem box, with the bell where errorBell says, for what cannot be
// shown.
void HelpFromMenu(help::HelpHandle& helpHandle, bool errorBell);

}  // namespace vedo::shell
