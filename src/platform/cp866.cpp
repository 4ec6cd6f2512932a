/*
 * Converts text between UTF-8 and code page 866 at run time through the glyph table.
 */
#include "platform/cp866.h"

namespace vedo::platform {

std::string Utf8ToCp866(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t pos = 0; pos < utf8.size();) {
    // DecodeUtf8 moves pos past the character it reads, so the loop has no step of its own.
    const int byte = Cp866FromUnicode(DecodeUtf8(utf8, pos));
    out += byte < 0 ? '?' : static_cast<char>(byte);
  }
  return out;
}

std::string Cp866ToUtf8(std::string_view cp866) {
  std::string out;
  out.reserve(cp866.size() * 2);
  for (const char c : cp866) AppendUtf8(out, Cp866Unicode[static_cast<unsigned char>(c)]);
  return out;
}

std::string GlyphUtf8(std::uint8_t byte) {
  std::string out;
  AppendUtf8(out, Cp866Unicode[byte]);
  return out;
}

}  // namespace vedo::platform
