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

// The words of a line that count towards the speed once its first
// charsTyped characters are typed: all of them (those past the cut too) for
// a line typed to its end, else those whose last character was typed.
std::int32_t WordsTyped(const PreparedLine& line, std::size_t charsTyped);

}  // namespace vedo::exercise
