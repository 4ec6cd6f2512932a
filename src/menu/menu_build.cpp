#include "menu/menu_build.h"

#include <new>

#include "menu/menu_engine.h"
#include "menu/menu_geometry.h"
#include "menu/menu_run.h"
#include "platform/input.h"
#include "platform/mouse.h"

namespace vedo::menu {

using detail::Engine;
using detail::MayAllocate;
using detail::OutOfMemory;

namespace {

// Links the entry after the submenu's current one (at the end while building).
MenuEntry* LinkEntry(Submenu& submenu, std::unique_ptr<MenuEntry> entry) {
  MenuEntry* added = entry.get();
  MenuEntry* after = submenu.current ? submenu.current : submenu.last;
  if (!after) {
    submenu.first = std::move(entry);
  } else {
    added->previous = after;
    added->next = std::move(after->next);
    if (added->next) added->next->previous = added;
    after->next = std::move(entry);
  }
  if (!added->next) submenu.last = added;
  submenu.current = added;
  return added;
}

}  // namespace

MenuTree* CreateMenu(const std::bitset<256>& chooseKeys, ItemTextFunction itemText) {
  if (MenuBuildFailed || !MayAllocate()) return nullptr;
  auto* menu = new (std::nothrow) MenuTree;
  if (!menu) {
    OutOfMemory();
    return nullptr;
  }
  menu->chooseKeys = chooseKeys;
  menu->itemText = itemText;
  Engine().underConstruction = menu;
  return menu;
}

void AddSubmenu(std::uint8_t left, std::uint8_t top, std::uint8_t helpRow, Orientation orientation,
                const platform::FrameSet& frame, const MenuColours& colours,
                std::string_view header) {
  MenuTree* menu = Engine().underConstruction;
  if (MenuBuildFailed || !menu) return;
  const Submenu* parent = menu->CurrentSubmenu();
  MenuEntry* owner = parent ? parent->current : nullptr;
  if (menu->root && !owner) return;  // nothing to hang it on
  try {
    if (!MayAllocate()) return;
    std::unique_ptr<Submenu> submenu(new (std::nothrow) Submenu);
    if (!submenu) return OutOfMemory();
    submenu->left = left;
    submenu->top = top;
    submenu->helpRow = helpRow;
    submenu->orientation = orientation;
    submenu->frame = frame;
    submenu->colours = colours;
    submenu->noFrame = frame.IsNoFrame();
    if (!header.empty()) {
      if (!MayAllocate()) return;
      submenu->header = header;
    }
    detail::SetInitialSize(*submenu);
    if (!MayAllocate()) return;
    menu->openStack.push_back(submenu.get());
    if (owner) {
      owner->submenu = std::move(submenu);
    } else {
      menu->root = std::move(submenu);
    }
  } catch (const std::bad_alloc&) {
    OutOfMemory();
  }
}

void AddMenuEntry(std::string_view name, std::uint8_t displayPosition, std::uint8_t selectPosition,
                  CommandCode code, std::string_view help) {
  MenuTree* menu = Engine().underConstruction;
  if (MenuBuildFailed || !menu) return;
  Submenu* submenu = menu->CurrentSubmenu();
  if (!submenu) return;
  try {
    if (!MayAllocate()) return;
    std::unique_ptr<MenuEntry> entry(new (std::nothrow) MenuEntry);
    if (!entry) return OutOfMemory();
    entry->displayPosition = displayPosition;
    entry->selectPosition = selectPosition;
    entry->code = code;
    if (!MayAllocate()) return;
    entry->name = name;
    if (!MayAllocate()) return;
    entry->help = help;
    detail::GrowForEntry(*submenu, *LinkEntry(*submenu, std::move(entry)));
  } catch (const std::bad_alloc&) {
    OutOfMemory();
  }
}

void EndSubmenu() {
  MenuTree* menu = Engine().underConstruction;
  if (MenuBuildFailed || !menu || menu->openStack.empty()) return;
  menu->openStack.pop_back();
}

void SetWindowEffects(MenuTree& menu, bool explode, bool shadow, bool sound) {
  if (MenuBuildFailed) return;
  ForEachSubmenu(menu.root.get(), [&](Submenu& submenu) {
    submenu.explode = explode;
    submenu.shadow = shadow;
    submenu.sound = sound;
    submenu.shadowStyle = ShadowStyle::AttributeOnly;
  });
}

void AttachMenuMouse() {
  if (MenuBuildFailed || !platform::MousePresent()) return;
  Engine().readKey = platform::ReadKeyOrButton;
  platform::EnableMouseEvents();
  Engine().mouseAttached = true;
}

// Unlike the other operations this one still works after memory ran out:
// the screen under the menu comes back and the tree is not leaked.
void DestroyMenu(MenuTree*& menu) {
  if (!menu) return;
  if (menu->active) CloseAllSubmenus(*menu, false);
  if (Engine().underConstruction == menu) Engine().underConstruction = nullptr;
  delete menu;
  menu = nullptr;
}

}  // namespace vedo::menu
