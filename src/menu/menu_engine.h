// The engine-wide state: one instance for the whole program. Callers set
// the help hook and use the test hooks; the rest is for the menu's own files.
#pragma once

#include <cstdint>
#include <functional>

#include "menu/menu_tree.h"
#include "platform/command_keys.h"

namespace vedo::menu {

// Called on the help command with the caller code 3, the menu and the low
// 16 bits of the current entry's code (0 when there is no entry); it may
// carry the state the help needs.
using MenuHelpHook = std::function<void(std::uint8_t caller, MenuTree& menu, std::uint16_t code)>;
inline constexpr std::uint8_t MenuHelpCaller = 3;

// Set for good when memory runs out; the operations then do nothing and
// RunMenu returns code 0 at once.
extern bool MenuBuildFailed;

void SetMenuHelpHook(MenuHelpHook hook);  // nullptr: none

void ResetMenuEngineForTests();
// The engine's allocations after the next `count` fail (negative: none fail).
void FailMenuAllocationsAfterForTests(int count);

}  // namespace vedo::menu

namespace vedo::menu::detail {

struct MenuEngine {
  platform::KeyFunction readKey = nullptr;  // nullptr: the keyboard's read-key-word
  bool mouseAttached = false;
  MenuHelpHook helpHook = nullptr;
  int allocationsLeft = -1;  // test hook: negative means unlimited
};

MenuEngine& Engine();

// Asks before each allocation; false (and MenuBuildFailed set) when the
// test hook says this one fails.
bool MayAllocate();
// Marks the engine out of memory.
void OutOfMemory();

}  // namespace vedo::menu::detail
