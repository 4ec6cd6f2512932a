// The program's main routine: start-up, the command loop and shutdown.
#pragma once

#include <cstdint>

#include "help/help_viewer.h"
#include "menu/menu.h"

namespace vedo::shell {

// Lives from start-up to shutdown.
extern menu::MenuTree* MainMenu;
// Empty when the help file could not be opened.
extern help::HelpHandle Help;

// Runs the whole program on the installed console; the exit code.
int RunProgram();

// The menu's help key: the topic index, and the topics picked from it.
void HelpFromMenu(std::uint8_t caller, menu::MenuTree& menu, std::uint16_t code);

}  // namespace vedo::shell
