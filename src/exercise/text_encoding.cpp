/*
 * Decodes UTF-8 one character at a time and gathers evidence on whether a text is UTF-8 or code
 * page 866. Decoded characters go to Take in text order, and Result weighs what has been seen so
 * far.
 */
#include "exercise/text_encoding.h"

#include <array>
#include <string_view>

#include "platform/cp866.h"
#include "platform/utf8.h"

namespace vedo::exercise {

using platform::BufferedReader;

char32_t ReadUtf8Char(BufferedReader& reader, std::string* taken) {
  std::array<char, 4> bytes{};
  const auto lead = static_cast<std::uint8_t>(reader.Get());
  bytes[0] = static_cast<char>(lead);
  const int length = platform::Utf8SequenceLength(lead);
  int count = 1;
  while (count < length) {
    // Peeking first keeps a byte that does not belong for the next call: after 0xD0, which calls
    // for two bytes, an A ends the sequence at one byte and is then read as its own character.
    const int next = reader.Peek();
    if (next == BufferedReader::EndOfFile ||
        !platform::IsUtf8Continuation(static_cast<std::uint8_t>(next)))
      break;
    bytes[count++] = static_cast<char>(reader.Get());
  }
  const std::string_view sequence(bytes.data(), static_cast<std::size_t>(count));
  if (taken) *taken += sequence;
  std::size_t pos = 0;
  return platform::DecodeUtf8(sequence, pos);
}

bool IsLikelyInText(char32_t code) {
  struct Block {
    char32_t first, last;
  };
  constexpr std::array<Block, 8> Blocks = {{
      {0x00A0, 0x024F},  // Latin-1 letters and signs, Latin Extended-A and -B
      {0x0370, 0x03FF},  // Greek
      {0x0400, 0x04FF},  // Cyrillic
      {0x1E00, 0x1EFF},  // Latin Extended Additional
      {0x2000, 0x206F},  // general punctuation
      {0x2190, 0x21FF},  // arrows
      {0x2500, 0x259F},  // box drawing, block elements
      {ByteOrderMark, ByteOrderMark},
  }};
  for (const Block& block : Blocks)
    if (code >= block.first && code <= block.last) return true;
  // The symbols of the PC screen: ☺ ♪ ⌂ √ № ■ and the like.
  return code >= 0x80 && platform::Cp866FromUnicode(code) >= 0;
}

void EncodingCheck::Take(char32_t code) {
  if (code == platform::Utf8Malformed) malformed_ = true;
  // Only the first character can count as the mark; a later one is just a likely character.
  if (first_ && code == ByteOrderMark) byteOrderMark_ = true;
  first_ = false;
  if (code < 0x80 || malformed_) return;
  if (IsLikelyInText(code))
    ++likely_;
  else
    ++unlikely_;
}

TextEncoding EncodingCheck::Result() const {
  if (malformed_) return TextEncoding::Cp866;
  // A tie goes to code page 866, so pure ASCII, with 0 against 0, does too.
  return byteOrderMark_ || likely_ > unlikely_ ? TextEncoding::Utf8 : TextEncoding::Cp866;
}

}  // namespace vedo::exercise
