// The help source: the text form in which people write and review help
// files, and its parser. A source is UTF-8 lines:
//
//   # comment                  anywhere
//   @width 64                  the first directive: the window width, frame included
//   @index key key ...         topics of the index, in order (may be repeated);
//                              +key lists a topic that is listed already again
//   @topic key Name shown      starts a topic; topics are numbered from 1
//   @notext                    right after its @topic: a topic without text
//   @page                      a page break inside a topic
//   anything else              a text line of the current topic
//
// Three directives fix header fields that the compiler would otherwise
// choose; `vedohelp print` writes them only where a file differs from that
// choice: @namesize N (the name slot), @buffer N (the reader's buffer) and
// @common followed by 15 bytes in hexadecimal (the one-nibble characters).
// A byte-order mark at the start is skipped. A line holds at most
// LongestSourceLine bytes. Typographic characters that code page 866 lacks
// are written in their plain form (plain_forms.h), each kind told once.
//
// Inline markup: ^1 ^2 ^3 toggle a highlight; [text|key] is a cross-reference;
// \\ \[ \] \| \^ \# \@ stand for the character itself.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "help/file/help_unpack.h"

namespace vedo::vedohelp {

struct SourceError {
  int line = 0;
  std::string reason;
};

struct SourceTopic {
  std::string key;
  std::string name;                // CP866
  std::vector<std::uint8_t> text;  // CP866 with control bytes, ending in EndOfTopic
  int line = 0;                    // of its @topic
  bool hasText = true;             // false: @notext, and text stays empty
};

// A header field fixed by its directive, and the line that says so.
template <typename Value>
struct HeaderChoice {
  std::optional<Value> value;
  int line = 0;
};

// A longer line is refused at once, before anything of it is parsed.
inline constexpr std::size_t LongestSourceLine = 65536;

struct HelpSource {
  int windowWidth = 0;
  // What the source says that compiles, but not as written: the characters
  // written in their plain form, one for each, on the line it first comes on.
  std::vector<SourceError> warnings;
  std::vector<SourceTopic> topics;
  std::vector<std::uint16_t> index;  // topic numbers, in index order
  HeaderChoice<int> nameSize;
  HeaderChoice<int> bufferSize;
  HeaderChoice<help::CommonCharSet> commonChars;
};

// Parses a whole source; errors holds every fault found, in line order, and
// the source is usable only when it stays empty.
HelpSource ParseHelpSource(std::string_view text, std::vector<SourceError>& errors);

}  // namespace vedo::vedohelp
