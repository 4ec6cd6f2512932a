// No window shown and none current, as a fresh run starts: for tests, fuzz
// targets and benchmarks that start anew on every case. Windows still alive
// are marked not shown, so that closing them later touches nothing.
#pragma once

#include "toolkit/window_stack.h"

namespace vedo::testing {

inline void ForgetWindows() {
  toolkit::windows::WindowStack& stack = toolkit::windows::ProgramWindows();
  while (toolkit::FramedWindow* window = stack.top) {
    toolkit::windows::UnlinkWindow(stack, *window);
    window->shown = false;
  }
  stack.current = nullptr;
}

}  // namespace vedo::testing
