/*
 * Carries out the commands of a running menu on its innermost open submenu, the last on openStack.
 * Moves change that submenu's current entry and redraw it; opening and closing change the stack
 * together with the screen. Actions that can finish the run return a RunEnd, whose default value
 * lets the run go on.
 */
#include "menu/menu_actions.h"

#include "menu/menu_draw.h"
#include "menu/menu_engine.h"
#include "menu/menu_geometry.h"
#include "platform/text.h"

namespace vedo::menu::detail {

namespace {

MenuEntry* CurrentEntry(const MenuTree& menu) {
  const Submenu* submenu = menu.CurrentSubmenu();
  return submenu ? submenu->current : nullptr;
}

// Makes the entry current: the old one drawn normally, the new one selected.
void SelectEntry(const MenuTree& menu, Submenu& submenu, MenuEntry* entry) {
  if (!entry) return;
  MenuEntry* old = submenu.current;
  // Set before drawing: DrawEntry picks the colours by comparing the entry with current, so the
  // old one would otherwise be drawn as selected again.
  submenu.current = entry;
  if (old && old != entry) DrawEntry(menu, submenu, *old);
  DrawEntry(menu, submenu, *entry);
}

void Step(MenuTree& menu, bool forward) {
  Submenu* submenu = menu.CurrentSubmenu();
  if (!submenu || !submenu->current) return;
  MenuEntry* entry = submenu->current;
  MenuEntry* target = forward ? submenu->After(*entry) : submenu->Before(*entry);
  // Past either end the move wraps round to the other end.
  if (!target) target = forward ? submenu->First() : submenu->Last();
  SelectEntry(menu, *submenu, target);
}

MenuEntry* EntryAt(const Submenu& submenu, int column, int row) {
  for (const auto& entry : submenu.entries)
    if (EntryHit(submenu, *entry, column, row)) return entry.get();
  return nullptr;
}

}  // namespace

void MoveToPrevious(MenuTree& menu) {
  Step(menu, false);
}
void MoveToNext(MenuTree& menu) {
  Step(menu, true);
}

void MoveToFirst(MenuTree& menu) {
  if (Submenu* submenu = menu.CurrentSubmenu()) SelectEntry(menu, *submenu, submenu->First());
}

void MoveToLast(MenuTree& menu) {
  if (Submenu* submenu = menu.CurrentSubmenu()) SelectEntry(menu, *submenu, submenu->Last());
}

void OpenEntrySubmenu(MenuTree& menu) {
  MenuEntry* entry = CurrentEntry(menu);
  // The push below counts as one allocation; when none is left, nothing opens and the engine is
  // marked out of memory.
  if (!entry || !entry->submenu || !menu.engine.MayAllocate()) return;
  menu.openStack.push_back(entry->submenu.get());
  OpenSubmenu(menu, *entry->submenu);
}

void CloseInnermost(MenuTree& menu) {
  if (menu.openStack.empty()) return;
  // Erased before the pop, because the stack's last element is what names the submenu.
  EraseSubmenu(menu, *menu.openStack.back());
  menu.openStack.pop_back();
  if (menu.openStack.empty()) menu.active = false;
}

void CloseThenMove(MenuTree& menu, bool forward) {
  CloseInnermost(menu);
  Step(menu, forward);
  const MenuEntry* entry = CurrentEntry(menu);
  if (entry && entry->submenu) OpenEntrySubmenu(menu);
}

RunEnd Take(MenuTree& menu) {
  const MenuEntry* entry = CurrentEntry(menu);
  if (!entry) return {};
  return {true, entry->code};
}

RunEnd OpenOrTake(MenuTree& menu) {
  const MenuEntry* entry = CurrentEntry(menu);
  if (entry && entry->submenu) {
    OpenEntrySubmenu(menu);
    return {};
  }
  return Take(menu);
}

RunEnd Back(MenuTree& menu) {
  // The root is not closed here: the run ends with its current entry's code, or 0 when it has
  // none.
  if (menu.openStack.size() <= 1) {
    const MenuEntry* entry = CurrentEntry(menu);
    return {true, entry ? entry->code : 0};
  }
  CloseInnermost(menu);
  Submenu* parent = menu.CurrentSubmenu();
  if (parent->current) DrawEntry(menu, *parent, *parent->current);
  return {};
}

void Help(MenuTree& menu) {
  // Copied, so a handler that calls SetMenuHelpHook does not destroy the function it is running
  // in.
  const MenuHelpHook hook = menu.engine.helpHook;
  if (!hook) return;
  const MenuEntry* entry = CurrentEntry(menu);
  hook(MenuHelpCaller, menu, entry ? static_cast<std::uint16_t>(entry->code) : 0);
}

RunEnd SelectByLetter(MenuTree& menu, std::uint8_t character) {
  if (character < 32 || character > 239) return {};
  Submenu* submenu = menu.CurrentSubmenu();
  if (!submenu) return {};
  const std::uint8_t wanted = platform::ToCapital(character);
  for (const auto& held : submenu->entries) {
    MenuEntry* entry = held.get();
    const std::size_t position = entry->selectPosition;
    // Positions count from 1: with position 2 in " Выход " the letter is name[1], "В". Position 0
    // and positions past the end of the name never match.
    if (position == 0 || position > entry->name.size()) continue;
    if (platform::ToCapital(static_cast<std::uint8_t>(entry->name[position - 1])) != wanted)
      continue;
    SelectEntry(menu, *submenu, entry);
    // The first match wins, so of two entries with the same letter the later one cannot be reached
    // by it.
    return OpenOrTake(menu);
  }
  return {};
}

RunEnd SelectByMouse(MenuTree& menu, int column, int row) {
  Submenu* current = menu.CurrentSubmenu();
  if (!current) return {};
  if (MenuEntry* hit = EntryAt(*current, column, row)) {
    SelectEntry(menu, *current, hit);
    return OpenOrTake(menu);
  }
  Submenu* parent = menu.ParentSubmenu();
  if (!parent) return {};
  MenuEntry* hit = EntryAt(*parent, column, row);
  // A click on the entry that owns the open submenu changes nothing. Another parent entry closes
  // that submenu and becomes selected; its own submenu opens if it has one, but a plain entry is
  // not taken yet.
  if (!hit || hit->submenu.get() == current) return {};
  CloseInnermost(menu);
  SelectEntry(menu, *parent, hit);
  if (hit->submenu) OpenEntrySubmenu(menu);
  return {};
}

}  // namespace vedo::menu::detail
