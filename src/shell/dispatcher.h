// Carrying out the command the user chose in the menu.
#pragma once

#include "menu/command_code.h"

namespace vedo::shell {

// Acts on one command code; the menu is left as the command requires.
void CarryOut(menu::CommandCode code);

}  // namespace vedo::shell
