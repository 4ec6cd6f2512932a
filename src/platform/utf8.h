// The one UTF-8 decoder and encoder: for the compile-time texts, the
// run-time conversions, the terminal's typed characters, the journal and
// the tests' terminal.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace vedo::platform {

inline constexpr char32_t Utf8Malformed = 0xFFFFFFFF;

// The bytes of the sequence a lead byte begins: 1 for ASCII, 2..4 for the
// leads C0..F7, 0 for a continuation byte or F8..FF, which begin none.
constexpr int Utf8SequenceLength(std::uint8_t lead) {
  return lead < 0x80    ? 1
         : lead >= 0xF8 ? 0
         : lead >= 0xF0 ? 4
         : lead >= 0xE0 ? 3
         : lead >= 0xC0 ? 2
                        : 0;
}

constexpr bool IsUtf8Continuation(std::uint8_t byte) {
  return (byte & 0xC0) == 0x80;
}

// Decodes one UTF-8 sequence starting at text[pos]; advances pos. Returns
// Utf8Malformed for a malformed sequence. Overlong forms, surrogates and codes
// beyond U+10FFFF are malformed, so no disguised control byte gets through;
// a byte that breaks a sequence off is left for the next call.
constexpr char32_t DecodeUtf8(std::string_view text, std::size_t& pos) {
  const auto lead = static_cast<std::uint8_t>(text[pos++]);
  const int length = Utf8SequenceLength(lead);
  if (length == 1) return lead;
  if (length == 0) return Utf8Malformed;
  const int extra = length - 1;
  char32_t code = lead & (0x3F >> extra);
  for (int i = 0; i < extra; ++i) {
    if (pos >= text.size()) return Utf8Malformed;
    const auto next = static_cast<std::uint8_t>(text[pos]);
    if (!IsUtf8Continuation(next)) return Utf8Malformed;
    ++pos;
    code = (code << 6) | (next & 0x3F);
  }
  constexpr char32_t Smallest[] = {0, 0x80, 0x800, 0x10000};
  if (code < Smallest[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
    return Utf8Malformed;
  return code;
}

// Writes the UTF-8 form of a code point (at most U+10FFFF) to out; returns
// its length in bytes (1..4).
constexpr int EncodeUtf8(char32_t code, char (&out)[4]) {
  if (code < 0x80) {
    out[0] = static_cast<char>(code);
    return 1;
  }
  if (code < 0x800) {
    out[0] = static_cast<char>(0xC0 | (code >> 6));
    out[1] = static_cast<char>(0x80 | (code & 0x3F));
    return 2;
  }
  if (code < 0x10000) {
    out[0] = static_cast<char>(0xE0 | (code >> 12));
    out[1] = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out[2] = static_cast<char>(0x80 | (code & 0x3F));
    return 3;
  }
  out[0] = static_cast<char>(0xF0 | (code >> 18));
  out[1] = static_cast<char>(0x80 | ((code >> 12) & 0x3F));
  out[2] = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
  out[3] = static_cast<char>(0x80 | (code & 0x3F));
  return 4;
}

// Appends the UTF-8 form of a code point (at most U+10FFFF) to out.
inline void AppendUtf8(std::string& out, char32_t code) {
  char bytes[4]{};
  out.append(bytes, static_cast<std::size_t>(EncodeUtf8(code, bytes)));
}

}  // namespace vedo::platform
