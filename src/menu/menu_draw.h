// Putting a submenu on the screen and taking it away again: its entries
// with their select letters and help line, the box with frame, header and
// shadow, and the screen areas saved beneath.
#pragma once

#include "menu/menu_tree.h"

namespace vedo::menu::detail {

// Draws the entry as selected when it is its submenu's current entry (and
// then writes its help line), otherwise in its normal colours.
void DrawEntry(const MenuTree& menu, const Submenu& submenu, const MenuEntry& entry);
// Saves what the box, its shadow and its help row cover, then draws it.
// False when there was no memory to save an area; the menu's
// MenuBuildFailed is set.
bool OpenSubmenu(MenuTree& menu, Submenu& submenu);
// Gives back, exactly, everything the submenu covered.
void EraseSubmenu(const MenuTree& menu, Submenu& submenu);

}  // namespace vedo::menu::detail
