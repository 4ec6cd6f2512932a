/*
 * Defines the menu tree and help handle shared between start-up, commands and shutdown.
 */
#include "shell/program_objects.h"

namespace vedo::shell {

std::unique_ptr<menu::MenuTree> MainMenu;
help::HelpHandle Help;

}  // namespace vedo::shell
