// The plain forms of the characters code page 866 lacks that texts and
// keyboards commonly give: typographic quotation marks, dashes, the
// ellipsis, special blanks, and the invisible characters that are dropped.
// One table for a text that is read and for a key that is typed, so that
// what the sample pane shows is what the same character types.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vedo::platform {

// The plain form of a character: one or a few ASCII characters, or empty
// for an invisible one (soft hyphen, zero-width characters), which is
// dropped. None for a character without one.
std::optional<std::string_view> PlainForm(char32_t code);

// A character of a text, appended in code page 866: its plain form, else
// its byte; "?" for a character the code page lacks and for the PC glyphs
// of the control bytes, which in a text are no characters.
void AppendCp866Text(std::string& out, char32_t code);

// What a typed character types in code page 866.
struct TypedCharacter {
  enum class Kind : std::uint8_t {
    Byte,        // byte holds it: its byte, or the first of its plain form
    Nothing,     // a control character or an invisible one: no key at all
    Untypable,   // no form in the code page: a key that matches no character
  };
  Kind kind = Kind::Nothing;
  std::uint8_t byte = 0;
};
TypedCharacter TypedCp866(char32_t code);

}  // namespace vedo::platform
