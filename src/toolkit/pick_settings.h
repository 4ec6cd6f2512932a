// The pick list's settings: global, with fixed defaults, and left as they
// were found after every call.
#pragma once

#include <cstdint>

namespace vedo::toolkit {

extern std::uint8_t PickColumns;   // columns of the matrix
extern std::uint16_t PickMinRows;  // least RowsPerColumn and window item rows
extern std::uint16_t PickMaxRows;  // greatest VisibleRows
extern bool PickStopAtEnds;        // a list longer than its window stops at its ends
extern bool PickMoreHint;          // show the MoreHint
extern bool PickPageMovesBar;      // PgUp and PgDn move the bar as well
extern bool PickHideCursor;        // hide the text cursor while choosing
extern bool PickScrollBar;         // with the mouse, a scroll bar for a long list

// Every setting as it stands, put back by Restore.
struct PickSettingsSnapshot {
  std::uint8_t columns;
  std::uint16_t minRows, maxRows;
  bool stopAtEnds, moreHint, pageMovesBar, hideCursor, scrollBar;

  static PickSettingsSnapshot Take();
  void Restore() const;
  bool operator==(const PickSettingsSnapshot&) const = default;
};

void ResetPickSettingsForTests();

}  // namespace vedo::toolkit
