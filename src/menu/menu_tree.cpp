/*
 * Finds an entry's neighbours by searching the submenu that holds it, so entries need no links to
 * each other.
 */
#include "menu/menu_tree.h"

#include <algorithm>

namespace vedo::menu {

MenuEntry::~MenuEntry() = default;

namespace {

auto PlaceOf(const Submenu& submenu, const MenuEntry& entry) {
  return std::find_if(submenu.entries.begin(), submenu.entries.end(),
                      [&entry](const auto& held) { return held.get() == &entry; });
}

}  // namespace

MenuEntry* Submenu::After(const MenuEntry& entry) const {
  const auto place = PlaceOf(*this, entry);
  // Null for the last entry and for one held by another submenu; there is no wrapping here.
  if (place == entries.end() || place + 1 == entries.end()) return nullptr;
  return (place + 1)->get();
}

MenuEntry* Submenu::Before(const MenuEntry& entry) const {
  const auto place = PlaceOf(*this, entry);
  if (place == entries.end() || place == entries.begin()) return nullptr;
  return (place - 1)->get();
}

}  // namespace vedo::menu
