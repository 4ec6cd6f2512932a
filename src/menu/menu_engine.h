// The engine-wide state shared by the menu's own files: one instance for
// the whole program.
#pragma once

#include "menu/menu.h"
#include "platform/command_keys.h"

namespace vedo::menu::detail {

struct MenuEngine {
  MenuTree* underConstruction = nullptr;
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
