// The program's main menu: a bar of six entries with the exercises, the
// parameters and the results hanging from it, and the texts through which
// the parameter entries show the current settings.
#pragma once

#include <string>
#include <string_view>

#include "menu/menu.h"

namespace vedo::shell {

// Builds the whole tree, ready for RunMenu. nullptr only when not even the
// menu itself could be allocated; any shortage sets menu::MenuBuildFailed.
menu::MenuTree* BuildMainMenu();

// The text drawn for an entry: for the five toggles the setting's current
// value, padded to the parameters submenu's inner width; otherwise as given.
std::string ToggleItemText(std::string_view text, menu::CommandCode code);

}  // namespace vedo::shell
