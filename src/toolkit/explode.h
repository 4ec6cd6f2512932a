// The opening and closing animation of boxes: a blank framed rectangle that
// grows from the centre to full size (or shrinks back), one step per pause.
#pragma once

#include <cstdint>

#include "platform/rect.h"
#include "platform/screen.h"
#include "platform/text.h"

namespace vedo::platform {

struct ExplodeStyle {
  FrameSet frame;
  std::uint8_t frameAttr;
  std::uint8_t fillAttr;
  unsigned delayMs = 15;
  bool sound = false;
};

// Draws the growing steps; the caller then draws the box itself.
void ExplodeOpen(Rect rect, const ExplodeStyle& style);
// Draws the shrinking steps over what lay beneath, then restores it.
void ExplodeClose(Rect rect, const ScreenArea& beneath, const ExplodeStyle& style);

// A frame along the rectangle's edge (nothing for NoFrame).
void DrawFrame(Rect rect, const FrameSet& frame, std::uint8_t attr);

}  // namespace vedo::platform
