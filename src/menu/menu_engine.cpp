/*
 * Counts down a menu's allocations; a negative count means no limit and stays unchanged.
 */
#include "menu/menu_engine.h"

namespace vedo::menu {

bool MenuEngine::MayAllocate() {
  if (allocationsLeft < 0) return true;
  if (allocationsLeft == 0) {
    OutOfMemory();
    return false;
  }
  --allocationsLeft;
  return true;
}

}  // namespace vedo::menu
