/*
 * Loads the two index tables as a pair and shapes names, colours and frame for the pick list. Read
 * must succeed before the entry functions are of use.
 */
#include "help/help_index.h"

namespace vedo::help {

bool IndexTables::Read(HelpReader& reader) {
  if (read) return true;
  if (!ReadNameTable(reader, names) || !ReadIndexOrder(reader, order)) {
    // The names may already be loaded when the order fails, so both are dropped and a later Read
    // starts afresh.
    Release();
    return false;
  }
  read = true;
  return true;
}

void IndexTables::Release() {
  names = {};
  order = {};
  read = false;
}

std::string IndexTables::EntryText(const HelpFile& help, std::uint16_t entry) const {
  return " " + NameFromTable(names, help.reader.Header.NameSize, Topic(entry));
}

toolkit::PickColours IndexPickColours(const HelpColourSet& c) {
  return {c[TextColour],        c[FrameColour], c[HeaderColour],
          c[SelectedRefColour], c[TextColour],  c[SelectedRefColour]};
}

platform::FrameSet TrackFrame(const platform::FrameSet& frame) {
  platform::FrameSet track = frame;
  track.vertical = 0xB0;
  return track;
}

}  // namespace vedo::help
