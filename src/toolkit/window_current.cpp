/*
 * Keeps a plain pointer that does not own its window, so it has to move on before that window is
 * freed.
 */
#include "toolkit/window_current.h"

namespace vedo::toolkit {

using namespace platform;

namespace {
FramedWindow* current = nullptr;
}

FramedWindow* CurrentWindow() {
  return current;
}

void SetCurrentWindow(FramedWindow* window) {
  current = window;
}

Rect CurrentWindowInterior() {
  return current ? current->Interior() : ScreenRect;
}

}  // namespace vedo::toolkit
