/*
 * Holds the pick list's settings as shared globals and copies them out and back as one snapshot.
 * Take fills the snapshot by position, so its order must match the order of the fields.
 */
#include "help/pick_settings.h"

namespace vedo::help {

std::uint8_t PickColumns = 1;
std::uint16_t PickMinRows = 0;
std::uint16_t PickMaxRows = 9999;
bool PickStopAtEnds = true;
bool PickMoreHint = true;
bool PickPageMovesBar = true;
bool PickHideCursor = true;
bool PickScrollBar = true;

PickSettingsSnapshot PickSettingsSnapshot::Take() {
  return {PickColumns,  PickMinRows,      PickMaxRows,    PickStopAtEnds,
          PickMoreHint, PickPageMovesBar, PickHideCursor, PickScrollBar};
}

void PickSettingsSnapshot::Restore() const {
  PickColumns = columns;
  PickMinRows = minRows;
  PickMaxRows = maxRows;
  PickStopAtEnds = stopAtEnds;
  PickMoreHint = moreHint;
  PickPageMovesBar = pageMovesBar;
  PickHideCursor = hideCursor;
  PickScrollBar = scrollBar;
}

void ResetPickSettingsForTests() {
  // Repeats the initialisers above; a changed default has to be changed in both places.
  PickSettingsSnapshot{1, 0, 9999, true, true, true, true, true}.Restore();
}

}  // namespace vedo::help
