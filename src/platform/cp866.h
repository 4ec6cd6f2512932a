// Code page 866: the glyph a PC shows for every byte, and the conversion of
// the program's own texts from UTF-8 source into CP866 bytes at compile time.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/utf8.h"

namespace vedo::platform {

// The glyph a PC text screen shows for each byte, the control range included.
// clang-format off
inline constexpr std::array<char32_t, 256> Cp866Unicode = {
    // 0x00
    U' ', U'☺', U'☻', U'♥', U'♦', U'♣', U'♠', U'•', U'◘', U'○', U'◙', U'♂', U'♀', U'♪', U'♫', U'☼',
    // 0x10
    U'►', U'◄', U'↕', U'‼', U'¶', U'§', U'▬', U'↨', U'↑', U'↓', U'→', U'←', U'∟', U'↔', U'▲', U'▼',
    // 0x20
    U' ', U'!', U'"', U'#', U'$', U'%', U'&', U'\'', U'(', U')', U'*', U'+', U',', U'-', U'.', U'/',
    U'0', U'1', U'2', U'3', U'4', U'5', U'6', U'7', U'8', U'9', U':', U';', U'<', U'=', U'>', U'?',
    U'@', U'A', U'B', U'C', U'D', U'E', U'F', U'G', U'H', U'I', U'J', U'K', U'L', U'M', U'N', U'O',
    U'P', U'Q', U'R', U'S', U'T', U'U', U'V', U'W', U'X', U'Y', U'Z', U'[', U'\\', U']', U'^', U'_',
    U'`', U'a', U'b', U'c', U'd', U'e', U'f', U'g', U'h', U'i', U'j', U'k', U'l', U'm', U'n', U'o',
    U'p', U'q', U'r', U's', U't', U'u', U'v', U'w', U'x', U'y', U'z', U'{', U'|', U'}', U'~', U'⌂',
    // 0x80
    U'А', U'Б', U'В', U'Г', U'Д', U'Е', U'Ж', U'З', U'И', U'Й', U'К', U'Л', U'М', U'Н', U'О', U'П',
    U'Р', U'С', U'Т', U'У', U'Ф', U'Х', U'Ц', U'Ч', U'Ш', U'Щ', U'Ъ', U'Ы', U'Ь', U'Э', U'Ю', U'Я',
    U'а', U'б', U'в', U'г', U'д', U'е', U'ж', U'з', U'и', U'й', U'к', U'л', U'м', U'н', U'о', U'п',
    // 0xB0
    U'░', U'▒', U'▓', U'│', U'┤', U'╡', U'╢', U'╖', U'╕', U'╣', U'║', U'╗', U'╝', U'╜', U'╛', U'┐',
    U'└', U'┴', U'┬', U'├', U'─', U'┼', U'╞', U'╟', U'╚', U'╔', U'╩', U'╦', U'╠', U'═', U'╬', U'╧',
    U'╨', U'╤', U'╥', U'╙', U'╘', U'╒', U'╓', U'╫', U'╪', U'┘', U'┌', U'█', U'▄', U'▌', U'▐', U'▀',
    // 0xE0
    U'р', U'с', U'т', U'у', U'ф', U'х', U'ц', U'ч', U'ш', U'щ', U'ъ', U'ы', U'ь', U'э', U'ю', U'я',
    U'Ё', U'ё', U'Є', U'є', U'Ї', U'ї', U'Ў', U'ў', U'°', U'∙', U'·', U'√', U'№', U'¤', U'■', U'\u00A0',
};
// clang-format on

// The CP866 byte for a Unicode code point, or -1 when the code page has none.
// ASCII (controls included) maps to itself; everything else through the
// glyph table, so the PC glyphs of the control range map back as well.
constexpr int Cp866FromUnicode(char32_t code) {
  if (code < 0x80) return static_cast<int>(code);
  for (int byte = 0; byte < 256; ++byte) {
    if (Cp866Unicode[byte] == code && (byte >= 0x80 || byte < 0x20 || byte == 0x7F)) return byte;
  }
  return -1;
}

namespace detail {

template <std::size_t N>
struct Utf8Literal {
  char bytes[N]{};
  constexpr Utf8Literal(const char (&text)[N]) {
    for (std::size_t i = 0; i < N; ++i) bytes[i] = text[i];
  }
  constexpr std::string_view view() const { return {bytes, N - 1}; }
};

template <Utf8Literal S>
consteval std::size_t Cp866Length() {
  std::size_t count = 0;
  for (std::size_t pos = 0; pos < S.view().size(); ++count) DecodeUtf8(S.view(), pos);
  return count;
}

template <Utf8Literal S>
consteval std::array<char, Cp866Length<S>() + 1> ConvertToCp866() {
  std::array<char, Cp866Length<S>() + 1> out{};
  std::size_t pos = 0;
  for (std::size_t i = 0; pos < S.view().size(); ++i) {
    const int byte = Cp866FromUnicode(DecodeUtf8(S.view(), pos));
    if (byte < 0) throw "text has a character that code page 866 lacks";
    out[i] = static_cast<char>(byte);
  }
  return out;
}

template <Utf8Literal S>
inline constexpr auto Cp866Text = ConvertToCp866<S>();

}  // namespace detail

namespace literals {

// "Текст"_cp is the CP866 bytes of the text; a character outside the code
// page stops the build.
template <detail::Utf8Literal S>
constexpr std::string_view operator""_cp() {
  return {detail::Cp866Text<S>.data(), detail::Cp866Text<S>.size() - 1};
}

}  // namespace literals

// Run-time conversions, for data and for tests. Characters outside the code
// page become '?'.
std::string Utf8ToCp866(std::string_view utf8);
std::string Cp866ToUtf8(std::string_view cp866);
// One glyph as UTF-8.
std::string GlyphUtf8(std::uint8_t byte);

}  // namespace vedo::platform
