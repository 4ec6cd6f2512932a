// The pull-down menu engine: build a tree of submenus once, then let the
// user pick an entry with RunMenu as often as needed. The menu stays on
// screen between runs until the caller closes it.
#pragma once

#include <bitset>
#include <cstdint>
#include <string_view>

#include "menu/command_code.h"
#include "menu/menu_tree.h"
#include "platform/text.h"

namespace vedo::menu {

// Called on the help command with the caller code 3, the menu and the low
// 16 bits of the current entry's code (0 when there is no entry).
using MenuHelpHook = void (*)(std::uint8_t caller, MenuTree& menu, std::uint16_t code);
inline constexpr std::uint8_t MenuHelpCaller = 3;

struct MenuChoice {
  CommandCode code;
  // The character of the last key, or its scan code OR 80 hex when it has
  // none; 13 after a select letter or the mouse.
  std::uint8_t endingKey;
};

// Set for good when memory runs out; the operations then do nothing and
// RunMenu returns code 0 at once.
extern bool MenuBuildFailed;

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
void ResetSelections(MenuTree& menu);
void SetWindowEffects(MenuTree& menu, bool explode, bool shadow, bool sound);
// With a mouse driver, RunMenu reads mouse buttons as keys.
void AttachMenuMouse();

// A menu without a root gives code 0 at once, like a failed one.
MenuChoice RunMenu(MenuTree& menu);
void CloseTopSubmenu(MenuTree& menu);
void CloseAllSubmenus(MenuTree& menu, bool reset);
// Closes what is open, releases the tree, and sets the pointer to nullptr.
void DestroyMenu(MenuTree*& menu);

void SetMenuHelpHook(MenuHelpHook hook);  // nullptr: none

void ResetMenuEngineForTests();
// The engine's allocations after the next `count` fail (negative: none fail).
void FailMenuAllocationsAfterForTests(int count);

}  // namespace vedo::menu
