// A file line made ready for the sample pane: trimmed, blanks collapsed,
// optionally in capitals, counted in words and cut to the text width.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vedo::exercise {

// Blank, comma, full stop and semicolon.
inline constexpr std::string_view WordDelimiters = " ,.;";

struct PreparedLine {
  std::string text;
  std::int32_t wordCount = 0;  // of the whole line, before the cut
};

PreparedLine PrepareLine(std::string_view raw, bool lowerCaseText, std::size_t textWidth);

// The runs of characters that are not word delimiters.
std::int32_t CountWords(std::string_view text);

}  // namespace vedo::exercise
