// Frames with a centred header.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/rect.h"
#include "platform/text.h"

namespace vedo::toolkit {

// A frame with a centred header around a rectangle.
void WindowReframe(platform::Rect rect, const platform::FrameSet& frame, std::uint8_t frameAttr,
                   std::uint8_t headerAttr, std::string_view header);

}  // namespace vedo::toolkit
