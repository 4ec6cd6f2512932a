// Bands of rows that moved up or down by one row from the frame a terminal
// shows to the next, as a window's interior scrolls: the terminal can move
// such a band in a few bytes, leaving one row of it to draw, where the
// rows' cells would otherwise all be sent again.
#pragma once

#include <functional>
#include <vector>

namespace vedo::platform::terminal {

struct ScrollBand {
  int top, bottom;  // 1-based rows, top < bottom
  bool up;          // the rows moved up: the bottom row is new; else the top one
  bool operator==(const ScrollBand&) const = default;
};

// differing(next, shown): how many of the columns cells of row `next` of
// the next frame differ from row `shown` of the frame shown. newRowCost:
// what drawing the new row of a band costs, in the same cells, with the
// scroll's own bytes. The bands chosen save the most cells in all; none
// overlap.
std::vector<ScrollBand> FindScrollBands(int rows, int columns,
                                        const std::function<int(int, int)>& differing,
                                        int newRowCost);

}  // namespace vedo::platform::terminal
