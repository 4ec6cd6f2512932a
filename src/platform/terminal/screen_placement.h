// Where the 80 × 25 screen stands in a terminal window: in the middle of a
// larger one, an odd column or row of margin going to the right and below.
// One rule for what is drawn and for the cell the mouse points at, so that
// the two cannot drift apart.
#pragma once

#include <algorithm>

#include "platform/frame.h"

namespace vedo::platform::terminal {

// The margin left of and above the screen, in cells.
struct ScreenPlacement {
  int left = 0;
  int top = 0;
};

constexpr ScreenPlacement PlaceScreen(int terminalColumns, int terminalRows) {
  return {std::max(0, (terminalColumns - ScreenWidth) / 2),
          std::max(0, (terminalRows - ScreenHeight) / 2)};
}

// A 1-based terminal cell as the 1-based screen cell over it; outside the
// screen where the margin is.
struct ScreenCell {
  int column = 1;
  int row = 1;
};
constexpr ScreenCell ScreenCellAt(const ScreenPlacement& placement, int terminalColumn,
                                  int terminalRow) {
  return {terminalColumn - placement.left, terminalRow - placement.top};
}

}  // namespace vedo::platform::terminal
