// The program's main routine: start-up, the command loop and shutdown.
#pragma once

#include <cstdint>

#include "menu/menu_tree.h"
#include "shell/program_objects.h"  // MainMenu, Help

namespace vedo::shell {

// Runs the whole program on the installed console; the exit code.
int RunProgram();

// The menu's help key: the topic index, and the topics picked from it.
void HelpFromMenu(std::uint8_t caller, menu::MenuTree& menu, std::uint16_t code);

}  // namespace vedo::shell
