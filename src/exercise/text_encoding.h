// The two encodings an exercise text may come in: code page 866, as the
// program's own texts are staged, and UTF-8, as a text written on Linux is.
// A UTF-8 text is read character by character into code page 866.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/buffered_reader.h"

namespace vedo::exercise {

enum class TextEncoding : std::uint8_t { Cp866, Utf8 };

inline constexpr char32_t ByteOrderMark = 0xFEFF;

// Only the characters that begin within this much of a text are looked over
// to tell its encoding; the rest is converted as it is read.
inline constexpr std::size_t EncodingWindow = 64 * 1024;

// One character of a UTF-8 text, the reader not at its end: the lead byte
// and the continuation bytes it calls for, appended to taken when given.
// platform::Utf8Malformed for a broken sequence; a byte that breaks one off
// stays in the reader.
char32_t ReadUtf8Char(platform::BufferedReader& reader, std::string* taken = nullptr);

// Whether a character is one a text plausibly holds: Latin-1 and Latin
// Extended letters, Greek, Cyrillic, general punctuation, arrows, box
// drawing, block elements and the symbols of the PC screen. (ASCII is
// neither here nor there: it reads the same in both encodings.)
bool IsLikelyInText(char32_t code);

// Looks over a text one character at a time and tells whether it is UTF-8:
// every sequence well formed, and more characters beyond ASCII that a text
// plausibly holds than ones it hardly does, or a byte-order mark first. A
// code page 866 text almost never forms UTF-8 at all, and where it does
// (р, с, т ... lead three-byte sequences) it decodes to other scripts:
// «раз» is the Samaritan U+0827.
class EncodingCheck {
 public:
  void Take(char32_t code);
  // A malformed sequence settles it: the text is code page 866.
  bool Settled() const { return malformed_; }
  TextEncoding Result() const;
  bool StartsWithByteOrderMark() const { return byteOrderMark_; }

 private:
  bool first_ = true;
  bool malformed_ = false;
  bool byteOrderMark_ = false;
  std::size_t likely_ = 0;    // beyond ASCII, and plausible in a text
  std::size_t unlikely_ = 0;  // any other beyond ASCII
};

}  // namespace vedo::exercise
