/*
 * Cleans a raw file line for typing and counts its words, both in the whole line and in the part
 * typed so far. PrepareLine stores the full count before cutting the text, and WordsTyped later
 * falls back on that count when the line was typed to its end.
 */
#include "exercise/prepare_line.h"

#include "platform/text.h"

namespace vedo::exercise {

namespace {

bool IsBlankOrControl(char c) {
  // Without the cast, a signed char would make the bytes from 0x80 up, Cyrillic letters among
  // them, negative and so count them as blanks.
  return static_cast<std::uint8_t>(c) <= ' ';
}

bool IsWordDelimiter(char c) {
  return WordDelimiters.find(c) != std::string_view::npos;
}

}  // namespace

std::int32_t CountWords(std::string_view text) {
  std::int32_t words = 0;
  bool inWord = false;
  for (const char c : text) {
    const bool delimiter = IsWordDelimiter(c);
    if (!delimiter && !inWord) ++words;
    inWord = !delimiter;
  }
  return words;
}

std::int32_t WordsTyped(const PreparedLine& line, std::size_t charsTyped) {
  const std::string& text = line.text;
  if (charsTyped >= text.size()) return line.wordCount;
  // A word is finished where the next character, still to type, is a delimiter.
  std::int32_t words = 0;
  // The early return above keeps text[i + 1] within the text. For "cat, dog", 2 characters typed
  // give 0 words, 3 give 1, and 7 still give 1.
  for (std::size_t i = 0; i < charsTyped; ++i)
    if (!IsWordDelimiter(text[i]) && IsWordDelimiter(text[i + 1])) ++words;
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
