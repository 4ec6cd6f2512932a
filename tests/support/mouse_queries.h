// What a test asks of the mouse driver beyond what the program does.
#pragma once

#include "platform/input.h"
#include "platform/mouse.h"
#include "platform/mouse_state.h"

namespace vedo::platform {

// Whether any button is held now, taking in what has come.
inline bool MouseButtonDown() {
  if (!MousePresent()) return false;
  PumpInput(0);
  return MouseButtonHeld();
}

// Whether a key or a button's key word is waiting.
inline bool KeyOrButtonPressed() {
  return KeyPressed() || !detail::MouseDriverState().presses.empty();
}

}  // namespace vedo::platform
