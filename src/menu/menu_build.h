// Building a menu tree once, and releasing it.
#pragma once

#include <bitset>
#include <cstdint>
#include <memory>
#include <string_view>

#include "menu/command_code.h"
#include "menu/menu_tree.h"
#include "platform/text.h"

namespace vedo::menu {

// A submenu's place and look, written with designated initialisers:
//   AddSubmenu(menu, {.left = 16, .top = 6, .helpRow = 25, .frame = platform::BlankFrame,
//                     .colours = ExercisesColours});
struct SubmenuSetup {
  std::uint8_t left = 1, top = 1;
  std::uint8_t helpRow = 0;  // 0: no help line
  Orientation orientation = Orientation::Vertical;
  platform::FrameSet frame = platform::SingleLineFrame;
  MenuColours colours{};
  std::string_view header;  // empty: none
};

// One entry:
//   AddMenuEntry(menu, {.name = " Выход "_cp, .displayPosition = 66, .selectPosition = 2,
//                       .code = 99, .help = " Выход из программы"_cp});
struct EntrySetup {
  std::string_view name;
  std::uint8_t displayPosition = 1;  // row in a column, column offset in a bar
  std::uint8_t selectPosition = 0;   // 1-based in the name; 0: no select letter
  CommandCode code = 0;
  std::string_view help;
};

// Building, in the order a caller uses them. CreateMenu gives nullptr when
// it cannot allocate the menu, or allocations (the number the menu may make
// in all, see UnlimitedAllocations) is 0; once the menu's memory has run
// out (its engine's MenuBuildFailed) the other operations do nothing.
std::unique_ptr<MenuTree> CreateMenu(const std::bitset<256>& chooseKeys, ItemTextFunction itemText,
                                     int allocations = UnlimitedAllocations);
// The first submenu is the root; every later one hangs on the entry added
// last, and is ignored when there is none.
void AddSubmenu(MenuTree& menu, const SubmenuSetup& setup);
void AddMenuEntry(MenuTree& menu, const EntrySetup& setup);
void EndSubmenu(MenuTree& menu);
void SetWindowEffects(MenuTree& menu, bool explode, bool shadow, bool sound);
// With a mouse driver, RunMenu reads mouse buttons as keys.
void AttachMenuMouse(MenuTree& menu);
// The procedure the menu calls on the help command; nullptr: none.
void SetMenuHelpHook(MenuTree& menu, MenuHelpHook hook);
// Closes what is open, so the screen under the menu comes back, and
// releases the tree; menu is empty afterwards.
void DestroyMenu(std::unique_ptr<MenuTree>& menu);

}  // namespace vedo::menu
