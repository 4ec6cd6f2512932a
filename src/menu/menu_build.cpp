/*
 * Builds the menu tree, using openStack as the building position. AddSubmenu pushes onto it,
 * AddMenuEntry adds to the submenu being built and makes the new entry current, and EndSubmenu
 * goes back to the parent. The next submenu therefore hangs on the entry added last. Once the
 * engine has run out of memory the building calls return at once, so a caller can check
 * MenuBuildFailed after the whole sequence.
 */
#include "menu/menu_build.h"

#include <algorithm>
#include <new>

#include "menu/menu_engine.h"
#include "menu/menu_geometry.h"
#include "menu/menu_run.h"
#include "platform/input.h"
#include "platform/mouse.h"

namespace vedo::menu {

namespace {

// Puts the entry after the submenu's current one (at the end while building).
MenuEntry* LinkEntry(Submenu& submenu, std::unique_ptr<MenuEntry> entry) {
  // Taken before the move into the list, which leaves entry empty.
  MenuEntry* added = entry.get();
  auto place = submenu.entries.end();
  if (submenu.current) {
    place = std::find_if(submenu.entries.begin(), submenu.entries.end(),
                         [&submenu](const auto& held) { return held.get() == submenu.current; });
    if (place != submenu.entries.end()) ++place;
  }
  submenu.entries.insert(place, std::move(entry));
  submenu.current = added;
  return added;
}

}  // namespace

std::unique_ptr<MenuTree> CreateMenu(const std::bitset<256>& chooseKeys, ItemTextFunction itemText,
                                     int allocations) {
  // The engine exists before the tree so that the tree itself is counted: with allocations 1 the
  // menu is created, and the first AddSubmenu runs out.
  MenuEngine engine{.allocationsLeft = allocations};
  if (!engine.MayAllocate()) return nullptr;
  std::unique_ptr<MenuTree> menu(new (std::nothrow) MenuTree);
  if (!menu) return nullptr;
  menu->engine = engine;
  menu->chooseKeys = chooseKeys;
  menu->itemText = itemText;
  return menu;
}

void AddSubmenu(MenuTree& menu, const SubmenuSetup& setup) {
  if (menu.engine.MenuBuildFailed) return;
  const Submenu* parent = menu.CurrentSubmenu();
  MenuEntry* owner = parent ? parent->current : nullptr;
  if (menu.root && !owner) return;  // nothing to hang it on
  // The nothrow new reports failure by a null pointer, while strings and containers throw
  // bad_alloc; both paths end in OutOfMemory.
  try {
    if (!menu.engine.MayAllocate()) return;
    std::unique_ptr<Submenu> submenu(new (std::nothrow) Submenu);
    if (!submenu) return menu.engine.OutOfMemory();
    submenu->left = setup.left;
    submenu->top = setup.top;
    submenu->helpRow = setup.helpRow;
    submenu->orientation = setup.orientation;
    submenu->frame = setup.frame;
    submenu->colours = setup.colours;
    submenu->noFrame = setup.frame.IsNoFrame();
    if (!setup.header.empty()) {
      if (!menu.engine.MayAllocate()) return;
      submenu->header = setup.header;
    }
    detail::SetInitialSize(*submenu);
    if (!menu.engine.MayAllocate()) return;
    // Pushed while submenu still owns the object, since the move below leaves it empty. The stack
    // holds a plain pointer, which stays good because only the ownership moves.
    menu.openStack.push_back(submenu.get());
    if (owner) {
      owner->submenu = std::move(submenu);
    } else {
      menu.root = std::move(submenu);
    }
  } catch (const std::bad_alloc&) {
    menu.engine.OutOfMemory();
  }
}

void AddMenuEntry(MenuTree& menu, const EntrySetup& setup) {
  if (menu.engine.MenuBuildFailed) return;
  Submenu* submenu = menu.CurrentSubmenu();
  if (!submenu) return;
  try {
    // An entry uses four counted allocations: itself, its name, its help and its place in the
    // list. If the count ends before the last, the entry is freed unlinked.
    if (!menu.engine.MayAllocate()) return;
    std::unique_ptr<MenuEntry> entry(new (std::nothrow) MenuEntry);
    if (!entry) return menu.engine.OutOfMemory();
    entry->displayPosition = setup.displayPosition;
    entry->selectPosition = setup.selectPosition;
    entry->code = setup.code;
    if (!menu.engine.MayAllocate()) return;
    entry->name = setup.name;
    if (!menu.engine.MayAllocate()) return;
    entry->help = setup.help;
    if (!menu.engine.MayAllocate()) return;
    detail::GrowForEntry(*submenu, *LinkEntry(*submenu, std::move(entry)));
  } catch (const std::bad_alloc&) {
    menu.engine.OutOfMemory();
  }
}

void EndSubmenu(MenuTree& menu) {
  if (menu.engine.MenuBuildFailed || menu.openStack.empty()) return;
  menu.openStack.pop_back();
}

// Reaches only the submenus already in the tree, so call it after the last AddSubmenu.
void SetWindowEffects(MenuTree& menu, bool explode, bool shadow, bool sound) {
  if (menu.engine.MenuBuildFailed) return;
  ForEachSubmenu(menu.root.get(), [&](Submenu& submenu) {
    submenu.explode = explode;
    submenu.shadow = shadow;
    submenu.sound = sound;
    submenu.shadowStyle = ShadowStyle::AttributeOnly;
  });
}

void AttachMenuMouse(MenuTree& menu) {
  if (menu.engine.MenuBuildFailed || !platform::MousePresent()) return;
  menu.engine.readKey = platform::ReadKeyOrButton;
  platform::EnableMouseEvents();
  // Besides the key source, this flag makes the drawing code hide the pointer while it writes.
  menu.engine.mouseAttached = true;
}

void SetMenuHelpHook(MenuTree& menu, MenuHelpHook hook) {
  menu.engine.helpHook = hook;
}

// Unlike the other operations this one still works after memory ran out:
// the screen under the menu comes back and the tree is not leaked.
void DestroyMenu(std::unique_ptr<MenuTree>& menu) {
  if (!menu) return;
  // Closed while the tree still exists, because the saved screen areas live in its submenus.
  if (menu->active) CloseAllSubmenus(*menu, false);
  menu.reset();
}

}  // namespace vedo::menu
