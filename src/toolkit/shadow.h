// The shadow a box casts, the same for windows and menus: the row below it,
// from its third column to two columns past its right edge, and the two
// columns right of it, from its second row to its last.
#pragma once

#include "platform/frame.h"
#include "platform/rect.h"

namespace vedo::toolkit {

struct ShadowRects {
  platform::Rect below;
  platform::Rect beside;
  constexpr bool Contains(int column, int row) const {
    return below.Contains(column, row) || beside.Contains(column, row);
  }
};

constexpr ShadowRects ShadowOf(platform::Rect box) {
  return {{box.left + 2, box.bottom + 1, box.right + 2, box.bottom + 1},
          {box.right + 1, box.top + 1, box.right + 2, box.bottom}};
}

// Whether the whole shadow falls on the screen.
constexpr bool ShadowOnScreen(platform::Rect box) {
  return box.right + 2 <= platform::ScreenWidth && box.bottom < platform::ScreenHeight;
}

// The box and its shadow together.
constexpr platform::Rect WithShadow(platform::Rect box) {
  return {box.left, box.top, box.right + 2, box.bottom + 1};
}

}  // namespace vedo::toolkit
