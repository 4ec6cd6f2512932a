/*
 * Tells UTF-8 text from code page 866 and converts it. ReadUtf8Char decodes one character from the
 * reader, EncodingCheck gathers evidence from the characters passed to Take, and AppendCp866Form
 * adds the converted character to a string. Result judges just what Take has seen so far.
 */
#include "exercise/text_encoding.h"

#include <array>
#include <string_view>

#include "platform/cp866.h"
#include "platform/utf8.h"

namespace vedo::exercise {

using platform::BufferedReader;

char32_t ReadUtf8Char(BufferedReader& reader) {
  std::array<char, 4> bytes{};
  const auto lead = static_cast<std::uint8_t>(reader.Get());
  bytes[0] = static_cast<char>(lead);
  const int length = platform::Utf8SequenceLength(lead);
  int count = 1;
  while (count < length) {
    // Peeking first leaves a byte that does not belong for the next call: after 0xD0 followed by
    // 'A', the broken lead is decoded alone and 'A' is read next as itself.
    const int next = reader.Peek();
    if (next == BufferedReader::EndOfFile ||
        !platform::IsUtf8Continuation(static_cast<std::uint8_t>(next)))
      break;
    bytes[count++] = static_cast<char>(reader.Get());
  }
  std::size_t pos = 0;
  return platform::DecodeUtf8(std::string_view(bytes.data(), static_cast<std::size_t>(count)), pos);
}

namespace {

bool IsCyrillicLetterOrBoxDrawing(char32_t code) {
  // А to я are contiguous in Unicode, but Ё and ё lie outside that range and need their own tests.
  const bool russianLetter = (code >= 0x0410 && code <= 0x044F) || code == 0x0401 || code == 0x0451;
  const bool boxDrawing = code >= 0x2500 && code <= 0x257F;
  return russianLetter || boxDrawing;
}

struct PlainForm {
  char32_t code;
  std::string_view form;
};

// Typographic characters a Linux editor writes that code page 866 lacks.
constexpr std::array<PlainForm, 10> kPlainForms = {{
    {0x00AB, "\""},   // «
    {0x00BB, "\""},   // »
    {0x201C, "\""},   // “
    {0x201D, "\""},   // ”
    {0x2018, "'"},    // ‘
    {0x2019, "'"},    // ’
    {0x2014, "-"},    // —
    {0x2013, "-"},    // –
    {0x2026, "..."},  // …
    {0x00A0, " "},    // no-break space
}};

}  // namespace

void EncodingCheck::Take(char32_t code) {
  if (code == platform::Utf8Malformed) malformed_ = true;
  if (first_ && code == ByteOrderMark) byteOrderMark_ = true;
  if (IsCyrillicLetterOrBoxDrawing(code)) telling_ = true;
  first_ = false;
}

TextEncoding EncodingCheck::Result() const {
  // Pure ASCII text gives no evidence and comes out as Cp866, which reads the same because both
  // encodings share those bytes.
  return !malformed_ && (telling_ || byteOrderMark_) ? TextEncoding::Utf8 : TextEncoding::Cp866;
}

void AppendCp866Form(std::string& out, char32_t code) {
  // The table comes before the code page, so its forms win. One character may add several bytes:
  // the ellipsis adds three.
  for (const PlainForm& plain : kPlainForms) {
    if (plain.code == code) {
      out += plain.form;
      return;
    }
  }
  const int byte = platform::Cp866FromUnicode(code);
  // Real control characters, such as a tab, have codes below 0x80 and keep their byte; a glyph
  // mapped to a control byte becomes "?".
  const bool controlGlyph = code >= 0x80 && (byte < 0x20 || byte == 0x7F);
  out += byte < 0 || controlGlyph ? '?' : static_cast<char>(byte);
}

}  // namespace vedo::exercise
