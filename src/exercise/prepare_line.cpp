#include "exercise/prepare_line.h"

#include "platform/text.h"

namespace vedo::exercise {

namespace {

bool IsBlankOrControl(char c) {
  return static_cast<std::uint8_t>(c) <= ' ';
}

}  // namespace

std::int32_t CountWords(std::string_view text) {
  std::int32_t words = 0;
  bool inWord = false;
  for (const char c : text) {
    const bool delimiter = WordDelimiters.find(c) != std::string_view::npos;
    if (!delimiter && !inWord) ++words;
    inWord = !delimiter;
  }
  return words;
}

PreparedLine PrepareLine(std::string_view raw, bool lowerCaseText, std::size_t textWidth) {
  while (!raw.empty() && IsBlankOrControl(raw.front())) raw.remove_prefix(1);
  while (!raw.empty() && IsBlankOrControl(raw.back())) raw.remove_suffix(1);

  PreparedLine line;
  line.text.reserve(raw.size());
  for (const char c : raw) {
    if (c == ' ' && !line.text.empty() && line.text.back() == ' ') continue;
    line.text +=
        lowerCaseText ? c : static_cast<char>(platform::ToCapital(static_cast<std::uint8_t>(c)));
  }
  line.wordCount = CountWords(line.text);
  if (line.text.size() > textWidth) line.text.resize(textWidth);
  return line;
}

}  // namespace vedo::exercise
