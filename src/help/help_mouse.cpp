#include "help/help_mouse.h"

namespace vedo::help {

void AttachHelpMouse(HelpHandle& handle) {
  platform::AttachMouse(handle.keys);
}

bool HelpMouseAttached(const HelpHandle& handle) {
  return handle.keys.mouse;
}

PickMouseForIndex::PickMouseForIndex(platform::KeyReader& helpKeys)
    : helpKeys_(helpKeys), taken_(helpKeys.mouse) {
  if (taken_) platform::AttachMouse(pickKeys_);
}

PickMouseForIndex::~PickMouseForIndex() {
  if (!taken_) return;
  platform::DetachMouse(pickKeys_);
  platform::AttachMouse(helpKeys_);
}

}  // namespace vedo::help
