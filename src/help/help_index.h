// What the topic index needs from the help file: the name table and the
// index order, read while an index is shown, and the entries' texts.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "help/help_handle.h"
#include "toolkit/pick_list.h"

namespace vedo::help {

// The header of every topic index: a blank, a heart and a blank.
inline constexpr std::string_view IndexHeader = " \x03 ";

struct IndexTables {
  std::vector<std::uint8_t> names;
  std::vector<std::uint8_t> order;
  bool read = false;

  // Both tables, or neither (false).
  bool Read(HelpReader& reader);
  void Release();
  // Entry k: a blank and the name of topic IndexOrder[k].
  std::string EntryText(const HelpFile& help, std::uint16_t entry) const;
  std::uint16_t Topic(std::uint16_t entry) const { return IndexOrderEntry(order, entry); }
  // The entries the index shows: those of IndexOrder that name a topic.
  std::uint16_t Count() const { return IndexEntryCount(order); }
};

// Items, frame, header and highlight of the index from the help colours.
toolkit::PickColours IndexPickColours(const HelpColourSet& colours);

// The help's frame with the scroll bar's track, "░", on both sides.
platform::FrameSet TrackFrame(const platform::FrameSet& frame);

}  // namespace vedo::help
