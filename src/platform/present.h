// Composing the frame the user sees from the video buffer and the mouse
// pointer, and handing it to the console.
#pragma once

#include "platform/frame.h"
#include "platform/mouse_state.h"
#include "platform/screen.h"

namespace vedo::platform {

// The pointer's cell becomes (attribute << 8 | character) ANDed with the
// screen mask and XORed with the cursor mask; the video buffer is not touched.
Frame ComposeFrame(const VideoBuffer& video, const MousePointer& pointer);

// The video buffer with the current pointer over it.
Frame ScreenFrame();
// Hands that frame to the current console.
void PresentScreen();

}  // namespace vedo::platform
