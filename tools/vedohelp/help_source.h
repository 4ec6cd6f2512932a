// The help source: the text form in which people write and review help
// files, and its parser. A source is UTF-8 lines:
//
//   # comment                  anywhere
//   @width 64                  the first directive: the window width, frame included
//   @index key key ...         topics of the index, in order (may be repeated)
//   @topic key Name shown      starts a topic; topics are numbered from 1
//   @page                      a page break inside a topic
//   anything else              a text line of the current topic
//
// Inline markup: ^1 ^2 ^3 toggle a highlight; [text|key] is a cross-reference;
// \\ \[ \] \| \^ \# \@ stand for the character itself.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vedo::vedohelp {

// The window sits at column 8, so its frame ends at column 78 at most.
inline constexpr int kLargestWindowWidth = 71;
inline constexpr int kSmallestWindowWidth = 5;
// What the viewer can show of one topic.
inline constexpr int kLinesPerPage = 14;
inline constexpr int kMostPages = 19;
inline constexpr int kMostCrossRefs = 50;

struct SourceError {
  int line = 0;
  std::string reason;
};

struct SourceTopic {
  std::string key;
  std::string name;                // CP866
  std::vector<std::uint8_t> text;  // CP866 with control bytes, ending in EndOfTopic
  int line = 0;                    // of its @topic
};

struct HelpSource {
  int windowWidth = 0;
  std::vector<SourceTopic> topics;
  std::vector<std::uint16_t> index;  // topic numbers, in index order
};

// Parses a whole source; errors holds every fault found, in line order, and
// the source is usable only when it stays empty.
HelpSource ParseHelpSource(std::string_view text, std::vector<SourceError>& errors);

}  // namespace vedo::vedohelp
