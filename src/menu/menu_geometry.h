// Where a submenu's box and its entries lie on the screen: the growth rules
// while building, the bound that keeps the shadow on screen, and the layout
// of one entry for drawing and for mouse hits.
#pragma once

#include <string>

#include "menu/menu_tree.h"
#include "toolkit/explode.h"

namespace vedo::menu::detail {

// 1 when the submenu has a border (blanks count), 0 without one.
int FrameWidth(const Submenu& submenu);
// 1 when the submenu casts a shadow.
int ShadowWidth(const Submenu& submenu);

// The empty box right after AddSubmenu.
void SetInitialSize(Submenu& submenu);
// Widens or lengthens the box to hold the entry.
void GrowForEntry(Submenu& submenu, const MenuEntry& entry);
// Keeps the box, and its shadow, on the screen.
void BoundToScreen(Submenu& submenu);

platform::Rect BoxRect(const Submenu& submenu);

struct EntryPlace {
  int column, row;
  int length;       // of the laid-out text
  int selectIndex;  // 1-based position of the select letter in the text; 0: none
};
EntryPlace PlaceEntry(const Submenu& submenu, const MenuEntry& entry);
// The laid-out text: in a column a blank, the name and padding to the inner
// width; in a bar the name as stored.
std::string LaidOutText(const Submenu& submenu, const MenuEntry& entry);

// Whether a screen cell lies on the entry's laid-out text.
bool EntryHit(const Submenu& submenu, const MenuEntry& entry, int column, int row);

}  // namespace vedo::menu::detail
