// The program's main routine: start-up, the command loop and shutdown.
#pragma once

#include <cstdint>
#include <string_view>

#include "menu/menu_tree.h"
#include "shell/program_objects.h"  // MainMenu, Help

namespace vedo::shell {

// Runs the whole program on the installed console; the exit code. The help
// file is looked for from programDirectory, the running program's directory
// (empty when it is not known).
int RunProgram(std::string_view programDirectory);

// The menu's help key: the topic index, and the topics picked from it.
void HelpFromMenu(std::uint8_t caller, menu::MenuTree& menu, std::uint16_t code);

}  // namespace vedo::shell
