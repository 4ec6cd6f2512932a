// The opening and closing animation of boxes: a blank framed rectangle that
// grows from the centre to full size (or shrinks back), one step per pause.
#pragma once

#include <cstdint>

#include "platform/rect.h"
#include "platform/screen.h"
#include "platform/text.h"

namespace vedo::toolkit {

struct ExplodeStyle {
  platform::FrameSet frame;
  std::uint8_t frameAttr;
  std::uint8_t fillAttr;
  unsigned delayMs = 15;
  bool sound = false;
};

// Draws the growing steps; the caller then draws the box itself.
void ExplodeOpen(platform::Rect rect, const ExplodeStyle& style);
// Draws the shrinking steps over what lay beneath, then restores it.
void ExplodeClose(platform::Rect rect, const platform::ScreenArea& beneath,
                  const ExplodeStyle& style);

// A frame along the rectangle's edge (nothing for NoFrame).
void DrawFrame(platform::Rect rect, const platform::FrameSet& frame, std::uint8_t attr);

}  // namespace vedo::toolkit
