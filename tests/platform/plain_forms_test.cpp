#include "platform/plain_forms.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/key_words.h"

namespace vedo::platform {
namespace {

using Kind = TypedCharacter::Kind;

struct FormCase {
  char32_t code;
  const char* text;  // as a text shows it, in code page 866
  Kind typed;
  std::uint8_t byte;  // what it types, for Kind::Byte
};

// Each character once: how a text shows it and what it types. The two
// must agree, so that what the sample pane shows is what the key gives.
constexpr FormCase Cases[] = {
    {U'«', "\"", Kind::Byte, '"'},   {U'»', "\"", Kind::Byte, '"'},
    {U'“', "\"", Kind::Byte, '"'},   {U'”', "\"", Kind::Byte, '"'},
    {U'„', "\"", Kind::Byte, '"'},   {U'‹', "\"", Kind::Byte, '"'},
    {U'›', "\"", Kind::Byte, '"'},   {U'″', "\"", Kind::Byte, '"'},
    {U'‘', "'", Kind::Byte, '\''},   {U'’', "'", Kind::Byte, '\''},
    {U'‚', "'", Kind::Byte, '\''},   {U'′', "'", Kind::Byte, '\''},
    {U'—', "-", Kind::Byte, '-'},    {U'–', "-", Kind::Byte, '-'},
    {0x2010, "-", Kind::Byte, '-'},  {0x2011, "-", Kind::Byte, '-'},
    {U'…', "...", Kind::Byte, '.'},  {0x00A0, " ", Kind::Byte, ' '},
    {0x2009, " ", Kind::Byte, ' '},  {0x202F, " ", Kind::Byte, ' '},
    {0x00AD, "", Kind::Nothing, 0},  {0x200B, "", Kind::Nothing, 0},
    {0x200C, "", Kind::Nothing, 0},  {0x200D, "", Kind::Nothing, 0},
    {0x2060, "", Kind::Nothing, 0},  {0xFEFF, "", Kind::Nothing, 0},
    // Characters of the code page keep their byte.
    {U'q', "q", Kind::Byte, 'q'},    {U'"', "\"", Kind::Byte, '"'},
    {U'ж', "\xA6", Kind::Byte, 0xA6}, {U'Ё', "\xF0", Kind::Byte, 0xF0},
    {U'№', "\xFC", Kind::Byte, 0xFC}, {U'░', "\xB0", Kind::Byte, 0xB0},
    // The glyphs of control bytes are no characters, in a text or typed.
    {U'☺', "?", Kind::Untypable, 0}, {U'♪', "?", Kind::Untypable, 0},
    {U'⌂', "?", Kind::Untypable, 0},
    // Nor is anything else the code page lacks.
    {U'€', "?", Kind::Untypable, 0}, {U'é', "?", Kind::Untypable, 0},
    {U'日', "?", Kind::Untypable, 0}, {0x1F600, "?", Kind::Untypable, 0},
};

TEST(PlainFormsTest, ATextAndAKeyboardGiveTheSameForm) {
  for (const FormCase& c : Cases) {
    std::string shown = "<";
    AppendCp866Text(shown, c.code);
    EXPECT_EQ(shown, std::string("<") + c.text) << "U+" << std::hex << std::uint32_t{c.code};
    const TypedCharacter typed = TypedCp866(c.code);
    EXPECT_EQ(typed.kind, c.typed) << "U+" << std::hex << std::uint32_t{c.code};
    if (c.typed == Kind::Byte) {
      EXPECT_EQ(typed.byte, c.byte) << "U+" << std::hex << std::uint32_t{c.code};
      EXPECT_EQ(typed.byte, static_cast<std::uint8_t>(c.text[0])) << "the first of the text's form";
    }
  }
}

// Control characters are no typed characters at all, the C1 range too.
TEST(PlainFormsTest, ControlCharactersTypeNothing) {
  for (const char32_t code : {0x00u, 0x09u, 0x1Bu, 0x1Fu, 0x7Fu, 0x80u, 0x85u, 0x9Fu})
    EXPECT_EQ(TypedCp866(code).kind, Kind::Nothing) << "U+" << std::hex << std::uint32_t{code};
}

}  // namespace
}  // namespace vedo::platform
