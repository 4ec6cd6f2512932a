// The menu's data: a tree of submenus, each a box of entries, and the
// eight colours a submenu is drawn in.
#pragma once

#include <bitset>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "menu/command_code.h"
#include "menu/menu_engine.h"
#include "platform/screen.h"
#include "platform/text.h"

namespace vedo::menu {

struct MenuTree;
struct Submenu;

// Supplies the text actually drawn for an entry, given the laid-out text;
// it may carry the state the text shows.
using ItemTextFunction = std::function<std::string(std::string_view text, CommandCode code)>;

enum class Orientation : std::uint8_t { Vertical = 0, Horizontal = 1 };

// The toolkit's shadow styles; this program uses only the one that
// recolours the cells and keeps their characters.
enum class ShadowStyle : std::uint8_t { AttributeOnly };

struct MenuColours {
  std::uint8_t frame;
  std::uint8_t header;
  std::uint8_t entry;         // entry text and the blank interior of the box
  std::uint8_t selected;      // the whole selected entry
  std::uint8_t selectLetter;  // the select letter of an entry not selected
  std::uint8_t helpRow;
  std::uint8_t unselectable;  // never shown: every entry can be selected
  std::uint8_t shadow;
};

struct MenuEntry {
  // In a column the row within the box (1: the first row inside the frame);
  // in a bar the column offset (1: the first column inside the box).
  std::uint8_t displayPosition = 1;
  std::uint8_t selectPosition = 0;  // 1-based in the name; 0: no select letter
  CommandCode code = 0;
  std::string name;
  std::string help;
  std::unique_ptr<Submenu> submenu;

  ~MenuEntry();
};

// What the shadow covered: the row below the box and the two columns to
// its right.
struct SavedShadow {
  platform::ScreenArea below;
  platform::ScreenArea beside;
};

struct Submenu {
  std::uint8_t left = 1, top = 1;
  std::uint8_t right = 0, bottom = 0;  // grow while entries are added
  std::uint8_t helpRow = 0;            // 0: no help line
  Orientation orientation = Orientation::Vertical;
  platform::FrameSet frame = platform::SingleLineFrame;
  MenuColours colours{};
  bool noFrame = false;
  std::string header;  // empty: none

  // The entries in their order on the screen, owned by the submenu.
  std::vector<std::unique_ptr<MenuEntry>> entries;
  MenuEntry* current = nullptr;

  MenuEntry* First() const { return entries.empty() ? nullptr : entries.front().get(); }
  MenuEntry* Last() const { return entries.empty() ? nullptr : entries.back().get(); }
  // The entry after or before this one; nullptr past either end.
  MenuEntry* After(const MenuEntry& entry) const;
  MenuEntry* Before(const MenuEntry& entry) const;

  bool explode = false, shadow = false, sound = false;
  std::uint16_t explodeDelay = 15;
  ShadowStyle shadowStyle = ShadowStyle::AttributeOnly;

  // Kept while the submenu is open.
  std::optional<platform::ScreenArea> savedHelpRow;
  std::optional<platform::ScreenArea> savedBox;
  std::optional<SavedShadow> savedShadow;
};

// Owns its submenus and, through them, every entry; all are freed with it.
struct MenuTree {
  std::unique_ptr<Submenu> root;
  // The open submenus, outermost first: back() is the innermost, the
  // current submenu. While building it holds the submenus being filled.
  std::vector<Submenu*> openStack;
  ItemTextFunction itemText = nullptr;
  std::bitset<256> chooseKeys;  // characters that take the current entry at once
  bool active = false;          // the root is on screen under the engine's control
  MenuEngine engine;            // the engine's state while it builds and runs this menu

  Submenu* CurrentSubmenu() const { return openStack.empty() ? nullptr : openStack.back(); }
  // The submenu the current one hangs from; none for the root.
  Submenu* ParentSubmenu() const {
    return openStack.size() < 2 ? nullptr : openStack[openStack.size() - 2];
  }
};

// Visits the submenu and every submenu below it, parents first.
template <typename Visit>
void ForEachSubmenu(Submenu* submenu, const Visit& visit) {
  if (!submenu) return;
  visit(*submenu);
  for (const auto& entry : submenu->entries) ForEachSubmenu(entry->submenu.get(), visit);
}

}  // namespace vedo::menu
