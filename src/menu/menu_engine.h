// The engine's state for one menu: what runs out of memory, how RunMenu
// reads its keys, and the help hook. The tree holds it (MenuTree::engine);
// callers set the help hook (SetMenuHelpHook), the rest is for the menu's
// own files.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/command_keys.h"

namespace vedo::menu {

struct MenuTree;

// Called on the help command with the caller code 3, the menu and the low
// 16 bits of the current entry's code (0 when there is no entry); it may
// carry the state the help needs.
using MenuHelpHook = std::function<void(std::uint8_t caller, MenuTree& menu, std::uint16_t code)>;
inline constexpr std::uint8_t MenuHelpCaller = 3;

// How many allocations a menu may make before memory runs out, given to
// CreateMenu: as many as it needs, unless a caller (a test of running out)
// gives a count.
inline constexpr int UnlimitedAllocations = -1;

struct MenuEngine {
  // Set for good when memory runs out; the operations then do nothing and
  // RunMenu returns code 0 at once.
  bool MenuBuildFailed = false;
  platform::KeyFunction readKey = nullptr;  // nullptr: the keyboard's read-key-word
  bool mouseAttached = false;
  MenuHelpHook helpHook = nullptr;
  int allocationsLeft = UnlimitedAllocations;  // negative: unlimited

  // Asks before each allocation; false (and MenuBuildFailed set) when none
  // is left.
  bool MayAllocate();
  // Marks the engine out of memory.
  void OutOfMemory() { MenuBuildFailed = true; }
};

}  // namespace vedo::menu
