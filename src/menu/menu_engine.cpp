/*
 * Holds the single engine state and the out-of-memory flag that the build and run operations check
 * before working.
 */
#include "menu/menu_engine.h"

namespace vedo::menu {

bool MenuBuildFailed = false;

namespace detail {

namespace {
MenuEngine engine;
}

MenuEngine& Engine() {
  return engine;
}

bool MayAllocate() {
  if (engine.allocationsLeft < 0) return true;
  // The count stays at 0 once reached: starting from 2, two requests pass and later ones fail.
  if (engine.allocationsLeft == 0) {
    OutOfMemory();
    return false;
  }
  --engine.allocationsLeft;
  return true;
}

void OutOfMemory() {
  MenuBuildFailed = true;
}

}  // namespace detail

void SetMenuHelpHook(MenuHelpHook hook) {
  detail::engine.helpHook = hook;
}

void ResetMenuEngineForTests() {
  MenuBuildFailed = false;
  detail::engine = detail::MenuEngine{};
}

void FailMenuAllocationsAfterForTests(int count) {
  detail::engine.allocationsLeft = count;
}

}  // namespace vedo::menu
