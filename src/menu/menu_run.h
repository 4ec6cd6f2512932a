// RunMenu: the user's next choice, and closing the menu's levels.
#pragma once

#include <cstdint>

#include "menu/command_code.h"
#include "menu/menu_tree.h"

namespace vedo::menu {

struct MenuChoice {
  CommandCode code;
  // The character of the last key, or its scan code OR 80 hex when it has
  // none; 13 after a select letter or the mouse.
  std::uint8_t endingKey;
};

// Every submenu's current entry back to its first one.
void ResetSelections(MenuTree& menu);
// A menu without a root gives code 0 at once, like a failed one.
MenuChoice RunMenu(MenuTree& menu);
void CloseTopSubmenu(MenuTree& menu);
void CloseAllSubmenus(MenuTree& menu, bool reset);

}  // namespace vedo::menu
