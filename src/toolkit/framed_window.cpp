#include "toolkit/framed_window.h"

namespace vedo::toolkit {

using namespace platform;

Rect FramedWindow::Interior() const {
  if ((flags & WindowFramed) && rect.width() > 2 && rect.height() > 2)
    return {rect.left + 1, rect.top + 1, rect.right - 1, rect.bottom - 1};
  return rect;
}

bool FramedWindow::HasShadow() const {
  return rect.right + 2 <= ScreenWidth && rect.bottom < ScreenHeight;
}

}  // namespace vedo::toolkit
