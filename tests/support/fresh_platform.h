// The PC's state as a fresh run finds it: the video buffer, the key buffer
// with its Ctrl-Break switch, and the mouse driver. For tests, fuzz targets
// and benchmarks that start anew on every case.
#pragma once

#include "platform/input.h"
#include "platform/mouse_state.h"
#include "platform/screen.h"

namespace vedo::testing {

inline void ResetVideo() {
  platform::Video() = platform::VideoBuffer{};
}

inline void ResetInput() {
  platform::detail::KeyboardDriverState() = platform::detail::KeyboardState{};
  platform::CheckBreak = true;
}

inline void ResetMouse() {
  platform::detail::MouseDriverState() = platform::detail::MouseState{};
}

}  // namespace vedo::testing
