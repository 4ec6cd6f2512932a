#include "help/help_mouse.h"

#include "toolkit/pick_list.h"

namespace vedo::help {

void AttachHelpMouse(HelpHandle& handle) {
  platform::AttachMouse(handle.keys);
}

bool HelpMouseAttached(const HelpHandle& handle) {
  return handle.keys.mouse;
}

PickMouseForIndex::PickMouseForIndex(platform::KeyReader& helpKeys)
    : helpKeys_(helpKeys), taken_(helpKeys.mouse && !toolkit::PickMouseAttached()) {
  if (taken_) toolkit::AttachPickMouse();
}

PickMouseForIndex::~PickMouseForIndex() {
  if (!taken_) return;
  toolkit::DetachPickMouse();
  platform::AttachMouse(helpKeys_);
}

}  // namespace vedo::help
