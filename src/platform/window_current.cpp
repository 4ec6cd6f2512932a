// Which window is current, and its interior.
#include "platform/window.h"

namespace vedo::platform {

namespace {
// Not owned; CurrentWindowInterior dereferences it, so it must be changed before its window is
// destroyed.
FramedWindow* current = nullptr;
}

Rect FramedWindow::Interior() const {
  // Columns 5 to 7 leave column 6; a width of 2 would put left past right.
  if ((flags & WindowFramed) && rect.width() > 2 && rect.height() > 2)
    return {rect.left + 1, rect.top + 1, rect.right - 1, rect.bottom - 1};
  return rect;
}

FramedWindow* CurrentWindow() {
  return current;
}

void SetCurrentWindow(FramedWindow* window) {
  current = window;
}

Rect CurrentWindowInterior() {
  return current ? current->Interior() : Rect{1, 1, ScreenWidth, ScreenHeight};
}

}  // namespace vedo::platform
