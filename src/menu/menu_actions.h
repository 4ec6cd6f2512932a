// What the menu does on a command: move the selection, open and close
// submenus, take an entry, ask for help, and choose by letter or by mouse.
// Every action works on the menu's current submenu.
#pragma once

#include <cstdint>

#include "menu/menu_tree.h"

namespace vedo::menu::detail {

// Whether an action ends the run, and with which code.
struct RunEnd {
  bool ended = false;
  CommandCode code = 0;
};

void MoveToPrevious(MenuTree& menu);
void MoveToNext(MenuTree& menu);
void MoveToFirst(MenuTree& menu);
void MoveToLast(MenuTree& menu);

// Opens the current entry's submenu on top of the current one.
void OpenEntrySubmenu(MenuTree& menu);
// Erases and pops the innermost submenu; the menu is inactive once none is left.
void CloseInnermost(MenuTree& menu);
// Leaves the current submenu and moves along its parent, opening the
// submenu of the entry reached.
void CloseThenMove(MenuTree& menu, bool forward);

RunEnd Take(MenuTree& menu);
RunEnd OpenOrTake(MenuTree& menu);
// Esc: closes a level, or on the root takes its current entry.
RunEnd Back(MenuTree& menu);
void Help(MenuTree& menu);

RunEnd SelectByLetter(MenuTree& menu, std::uint8_t character);
RunEnd SelectByMouse(MenuTree& menu, int column, int row);

}  // namespace vedo::menu::detail
