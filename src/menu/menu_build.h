// Building a menu tree once, and releasing it.
#pragma once

#include <bitset>
#include <cstdint>
#include <string_view>

#include "menu/command_code.h"
#include "menu/menu_tree.h"
#include "platform/text.h"

namespace vedo::menu {

// Building, in the order a caller uses them; all act on the menu under
// construction. CreateMenu gives nullptr when it cannot allocate the menu.
MenuTree* CreateMenu(const std::bitset<256>& chooseKeys, ItemTextFunction itemText);
// The first submenu is the root; every later one hangs on the entry added
// last, and is ignored when there is none.
void AddSubmenu(std::uint8_t left, std::uint8_t top, std::uint8_t helpRow, Orientation orientation,
                const platform::FrameSet& frame, const MenuColours& colours,
                std::string_view header);
void AddMenuEntry(std::string_view name, std::uint8_t displayPosition, std::uint8_t selectPosition,
                  CommandCode code, std::string_view help);
void EndSubmenu();
void SetWindowEffects(MenuTree& menu, bool explode, bool shadow, bool sound);
// With a mouse driver, RunMenu reads mouse buttons as keys.
void AttachMenuMouse();
// Closes what is open, releases the tree, and sets the pointer to nullptr.
void DestroyMenu(MenuTree*& menu);

}  // namespace vedo::menu
