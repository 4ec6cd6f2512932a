// The current output window, the one text output goes to.
#pragma once

#include "platform/rect.h"
#include "toolkit/framed_window.h"

namespace vedo::toolkit {

// The current output window (none: the whole screen is the window).
FramedWindow* CurrentWindow();
platform::Rect CurrentWindowInterior();
// For the toolkit itself: the window that output goes to (nullptr: screen).
void SetCurrentWindow(FramedWindow* window);

}  // namespace vedo::toolkit
