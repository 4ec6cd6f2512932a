#include "menu/menu_tree.h"

namespace vedo::menu {

MenuEntry::~MenuEntry() = default;

// Releases the entries one by one, so a long list does not nest destructors.
Submenu::~Submenu() {
  while (first) first = std::move(first->next);
}

}  // namespace vedo::menu
