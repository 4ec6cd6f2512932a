/*
 * Defines the global settings and copies them as a group out to a snapshot and back. The starting
 * values and the test reset both read one table of defaults, so the two cannot drift apart.
 */
#include "toolkit/pick_settings.h"

namespace vedo::toolkit {

namespace {
// The values every run starts with; tests go back to the same.
constexpr PickSettingsSnapshot Defaults = {
    .columns = 1,
    .minRows = 0,
    .maxRows = 9999,
    .stopAtEnds = true,
    .moreHint = true,
    .pageMovesBar = true,
    .hideCursor = true,
    .scrollBar = true,
};
}  // namespace

std::uint8_t PickColumns = Defaults.columns;
std::uint16_t PickMinRows = Defaults.minRows;
std::uint16_t PickMaxRows = Defaults.maxRows;
bool PickStopAtEnds = Defaults.stopAtEnds;
bool PickMoreHint = Defaults.moreHint;
bool PickPageMovesBar = Defaults.pageMovesBar;
bool PickHideCursor = Defaults.hideCursor;
bool PickScrollBar = Defaults.scrollBar;

// The values go in by position, so their order has to follow the struct's fields; two swapped
// bools would still compile and come back exchanged.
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
  Defaults.Restore();
}

}  // namespace vedo::toolkit
