#include "shell/program_objects.h"

namespace vedo::shell {

menu::MenuTree* MainMenu = nullptr;
help::HelpHandle Help;

}  // namespace vedo::shell
