// The window toolkit: framed windows that save what they cover and give it
// back exactly, and text output into the current window.
#pragma once

#include "toolkit/framed_window.h"   // the window and its shown state
#include "toolkit/window_current.h"  // which window output goes to
#include "toolkit/window_frame.h"    // frames with a centred header
#include "toolkit/window_output.h"   // text output and direct cell writes
#include "toolkit/window_show.h"     // create, show, select, close
#include "toolkit/window_stack.h"    // the stack of shown windows, TopWindow
