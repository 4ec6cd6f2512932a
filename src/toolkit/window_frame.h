// Frames with a centred header.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/rect.h"
#include "platform/text.h"

namespace vedo::toolkit {

// The header on the box's top row: cut to room cells, then centred over the
// box's whole width. Windows keep it between the corners; menus let it run
// over them.
void DrawCentredHeader(platform::Rect box, std::string_view header, int room, std::uint8_t attr);

// A frame with a centred header around a rectangle.
void WindowReframe(platform::Rect rect, const platform::FrameSet& frame, std::uint8_t frameAttr,
                   std::uint8_t headerAttr, std::string_view header);

}  // namespace vedo::toolkit
