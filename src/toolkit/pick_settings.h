// The pick list's settings: fixed for the program, with the values below;
// a caller passes its own where it differs (the help index its columns).
#pragma once

#include <cstdint>

namespace vedo::toolkit {

struct PickSettings {
  std::uint8_t columns = 1;      // columns of the matrix
  std::uint16_t minRows = 0;     // least RowsPerColumn and window item rows
  std::uint16_t maxRows = 9999;  // greatest VisibleRows
  bool stopAtEnds = true;        // a list longer than its window stops at its ends
  bool moreHint = true;          // show the MoreHint
  bool pageMovesBar = true;      // PgUp and PgDn move the bar as well
  bool hideCursor = true;        // hide the text cursor while choosing
  bool scrollBar = true;         // with the mouse, a scroll bar for a long list
};

}  // namespace vedo::toolkit
