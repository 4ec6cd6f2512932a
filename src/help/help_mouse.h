// The viewer's mouse: whether it takes mouse buttons as keys, and handing
// the mouse to the pick list for the length of an index. The key reader it
// follows from is the handle's.
#pragma once

#include "help/help_handle.h"
#include "platform/key_reader.h"

namespace vedo::help {

// With a mouse driver, the viewer takes mouse buttons as keys.
void AttachHelpMouse(HelpHandle& handle);
bool HelpMouseAttached(const HelpHandle& handle);

// The pick list takes the mouse for the length of an index when the viewer
// has it; afterwards the viewer has it back. Keys() is how the list reads.
class PickMouseForIndex {
 public:
  explicit PickMouseForIndex(platform::KeyReader& helpKeys);
  ~PickMouseForIndex();
  PickMouseForIndex(const PickMouseForIndex&) = delete;
  PickMouseForIndex& operator=(const PickMouseForIndex&) = delete;

  const platform::KeyReader& Keys() const { return pickKeys_; }

 private:
  platform::KeyReader& helpKeys_;
  platform::KeyReader pickKeys_;
  bool taken_;
};

}  // namespace vedo::help
