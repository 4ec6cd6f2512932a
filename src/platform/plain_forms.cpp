#include "platform/plain_forms.h"

#include <array>

#include "platform/cp866.h"

namespace vedo::platform {

namespace {

struct Plain {
  char32_t code;
  std::string_view form;
};

// clang-format off
constexpr std::array<Plain, 28> PlainForms = {{
    {0x00AB, "\""},  // «
    {0x00BB, "\""},  // »
    {0x201C, "\""},  // “
    {0x201D, "\""},  // ”
    {0x201E, "\""},  // „
    {0x2039, "\""},  // ‹
    {0x203A, "\""},  // ›
    {0x2033, "\""},  // ″ double prime
    {0x2018, "'"},   // ‘
    {0x2019, "'"},   // ’
    {0x201A, "'"},   // ‚
    {0x2032, "'"},   // ′ prime
    {0x2010, "-"},   // hyphen
    {0x2011, "-"},   // non-breaking hyphen
    {0x2013, "-"},   // –
    {0x2014, "-"},   // —
    {0x2026, "..."}, // …
    {0x00A0, " "},   // no-break space
    {0x2009, " "},   // thin space
    {0x202F, " "},   // narrow no-break space
    {0x00AD, ""},    // soft hyphen
    {0x200B, ""},    // zero-width space
    {0x200C, ""},    // zero-width non-joiner
    {0x200D, ""},    // zero-width joiner
    {0x2060, ""},    // word joiner
    {0xFEFF, ""},    // zero-width no-break space (a byte-order mark inside a text)
    {0x200E, ""},    // left-to-right mark
    {0x200F, ""},    // right-to-left mark
}};
// clang-format on

// The byte of a character the code page holds as a character, not as the PC
// glyph of a control byte; -1 for any other.
int CharacterByte(char32_t code) {
  const int byte = Cp866FromUnicode(code);
  const bool controlGlyph = code >= 0x80 && (byte < 0x20 || byte == 0x7F);
  return controlGlyph ? -1 : byte;
}

}  // namespace

std::optional<std::string_view> PlainForm(char32_t code) {
  for (const Plain& plain : PlainForms)
    if (plain.code == code) return plain.form;
  return std::nullopt;
}

void AppendCp866Text(std::string& out, char32_t code) {
  if (const auto plain = PlainForm(code)) {
    out += *plain;
    return;
  }
  const int byte = CharacterByte(code);
  out += byte < 0 ? '?' : static_cast<char>(byte);
}

TypedCharacter TypedCp866(char32_t code) {
  using Kind = TypedCharacter::Kind;
  const bool control = code < 0x20 || (code >= 0x7F && code < 0xA0);
  if (control) return {Kind::Nothing};
  if (const auto plain = PlainForm(code)) {
    if (plain->empty()) return {Kind::Nothing};
    return {Kind::Byte, static_cast<std::uint8_t>(plain->front())};
  }
  const int byte = CharacterByte(code);
  if (byte < 0) return {Kind::Untypable};
  return {Kind::Byte, static_cast<std::uint8_t>(byte)};
}

}  // namespace vedo::platform
