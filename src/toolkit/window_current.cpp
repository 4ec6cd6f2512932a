/*
 * Reads and sets the current-window pointer kept in the program's window state; a null pointer
 * makes the full screen the interior.
 */
#include "toolkit/window_current.h"

#include "toolkit/window_stack.h"

namespace vedo::toolkit {

using namespace platform;

FramedWindow* CurrentWindow() {
  return windows::ProgramWindows().current;
}

void SetCurrentWindow(FramedWindow* window) {
  windows::ProgramWindows().current = window;
}

Rect CurrentWindowInterior() {
  const FramedWindow* current = CurrentWindow();
  return current ? current->Interior() : ScreenRect;
}

}  // namespace vedo::toolkit
