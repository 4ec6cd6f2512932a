// The viewer's mouse: whether it takes mouse buttons as keys, the key
// reader that follows from it, and handing the mouse to the pick list for
// the length of an index.
#pragma once

#include "platform/command_keys.h"

namespace vedo::help {

// With a mouse driver, the viewer takes mouse buttons as keys.
void AttachHelpMouse();
bool HelpMouseAttached();
// The keyboard, or keys and mouse buttons.
platform::KeyFunction HelpReadKey();

// The pick list takes the mouse for the length of an index when the viewer
// has it; afterwards the viewer has it back.
class PickMouseForIndex {
 public:
  PickMouseForIndex();
  ~PickMouseForIndex();
  PickMouseForIndex(const PickMouseForIndex&) = delete;
  PickMouseForIndex& operator=(const PickMouseForIndex&) = delete;

 private:
  bool taken_;
};

void ResetHelpMouseForTests();

}  // namespace vedo::help
