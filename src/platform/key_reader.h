// How a part of the program reads its keys: key words alone, or keys and
// mouse buttons once it has taken the mouse. The help viewer and the pick
// list each keep one.
#pragma once

#include "platform/command_keys.h"
#include "platform/input.h"

namespace vedo::platform {

struct KeyReader {
  KeyFunction readKey = ReadKeyWord;
  bool mouse = false;
};

// Reads buttons as keys from now on and installs the mouse event handler;
// nothing when there is no mouse.
void AttachMouse(KeyReader& reader);
// Back to key words alone, the event handler removed; nothing when the
// mouse was not taken.
void DetachMouse(KeyReader& reader);

}  // namespace vedo::platform
