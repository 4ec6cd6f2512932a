// The two encodings an exercise text may come in: code page 866, as the
// program's own texts are staged, and UTF-8, as a text written on Linux is.
// A UTF-8 text is read character by character into code page 866.
#pragma once

#include <cstdint>
#include <string>

#include "platform/buffered_reader.h"

namespace vedo::exercise {

enum class TextEncoding : std::uint8_t { Cp866, Utf8 };

inline constexpr char32_t ByteOrderMark = 0xFEFF;

// One character of a UTF-8 text, the reader not at its end: the lead byte
// and the continuation bytes it calls for. platform::Utf8Malformed for a
// broken sequence; a byte that breaks one off stays in the reader.
char32_t ReadUtf8Char(platform::BufferedReader& reader);

// Looks over a text one character at a time and tells whether it is UTF-8:
// every sequence well formed, and a Cyrillic letter or a box-drawing
// character among them, or a byte-order mark first. A code page 866 text
// almost never forms UTF-8 at all, and where it does (р, с, т ... lead
// three-byte sequences) it decodes to other scripts, never to these.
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
  bool telling_ = false;  // a Cyrillic letter or a box-drawing character
};

// The code page 866 form of a character of a UTF-8 text: its byte; for the
// common characters the code page lacks their plain form (quotation marks,
// dashes, the ellipsis, the no-break space); for any other, and for the PC
// glyphs of the control bytes, which in a text are no characters, "?".
void AppendCp866Form(std::string& out, char32_t code);

}  // namespace vedo::exercise
