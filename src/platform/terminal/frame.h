// What the terminal is to show: the video buffer's cells and cursor, with
// the mouse pointer laid over the cells.
#pragma once

#include <array>

#include "platform/mouse.h"
#include "platform/screen.h"

namespace vedo::platform::terminal {

struct Frame {
  std::array<Cell, ScreenWidth * ScreenHeight> cells{};
  int cursorColumn = 1;  // 1-based screen position
  int cursorRow = 1;
  CursorShape cursorShape = CursorShape::Hidden;

  const Cell& at(int column, int row) const {
    return cells[(row - 1) * ScreenWidth + (column - 1)];
  }
};

// The pointer's cell becomes (attribute << 8 | character) ANDed with the
// screen mask and XORed with the cursor mask; the video buffer is not touched.
Frame ComposeFrame(const VideoBuffer& video, const MousePointer& pointer);

}  // namespace vedo::platform::terminal
