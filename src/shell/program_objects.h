// The objects the program's run keeps from start-up to shutdown, shared by
// the start-up and the commands it carries out.
#pragma once

#include <memory>

#include "help/help_viewer.h"
#include "menu/menu_tree.h"

namespace vedo::shell {

// Lives from start-up to shutdown.
extern std::unique_ptr<menu::MenuTree> MainMenu;
// Empty when the help file could not be opened.
extern help::HelpHandle Help;

}  // namespace vedo::shell
