// Carrying out the command the user chose in the menu.
#pragma once

#include "menu/command_code.h"
#include "shell/program_state.h"

namespace vedo::shell {

// Acts on one command code with the run's state; the menu is left as the
// command requires.
void CarryOut(ProgramState& state, menu::CommandCode code);

}  // namespace vedo::shell
