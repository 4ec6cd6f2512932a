/*
 * Derives a window's usable area and shadow test from its rectangle, and hands a window being
 * destroyed to the toolkit's take-down.
 */
#include "toolkit/framed_window.h"

#include "toolkit/shadow.h"
#include "toolkit/window_teardown.h"

namespace vedo::toolkit {

using namespace platform;

FramedWindow::~FramedWindow() {
  TakeDownAtOnce(*this);
}

Rect FramedWindow::Interior() const {
  if ((flags & WindowFramed) && rect.width() > 2 && rect.height() > 2)
    return {rect.left + 1, rect.top + 1, rect.right - 1, rect.bottom - 1};
  return rect;
}

bool FramedWindow::HasShadow() const {
  return ShadowOnScreen(rect);
}

}  // namespace vedo::toolkit
