// The typing block of the PC keyboard: the scan code of the key that types
// each character on the US layout, and the words its keys give with Ctrl
// and with Alt, for the terminal's and the browser's key decoding alike.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "platform/key_words.h"

namespace vedo::platform {

// The scan code of the key that types this ASCII character on a US
// keyboard, plain or with Shift; 0 for a character no key types.
constexpr std::uint8_t UsScanCode(std::uint8_t character);

// The word of Ctrl held with the typing key of this scan code: a letter
// gives its control character; 2 (Ctrl-@), 6 (Ctrl-^), - (Ctrl-_), [, ]
// and Space give the words the PC gives them; \ stands in for Ctrl-Break,
// which a terminal cannot send and many keyboards lack. None for the others.
constexpr std::optional<std::uint16_t> CtrlTypingWord(std::uint8_t scan);

// The word of Alt held with the typing key of this scan code: character 0
// and the scan code, but the digit row 1..9, 0, -, = gives 78..83.
constexpr std::uint16_t AltTypingWord(std::uint8_t scan);

namespace typing_keys_detail {

constexpr std::array<std::uint8_t, 128> MakeUsScanCodes() {
  std::array<std::uint8_t, 128> scan{};
  auto row = [&scan](const char* plain, const char* shifted, std::uint8_t first) {
    for (int i = 0; plain[i]; ++i) {
      scan[static_cast<unsigned char>(plain[i])] = static_cast<std::uint8_t>(first + i);
      scan[static_cast<unsigned char>(shifted[i])] = static_cast<std::uint8_t>(first + i);
    }
  };
  row("1234567890-=", "!@#$%^&*()_+", 0x02);
  row("qwertyuiop[]", "QWERTYUIOP{}", 0x10);
  row("asdfghjkl;'`", "ASDFGHJKL:\"~", 0x1E);
  row("\\zxcvbnm,./", "|ZXCVBNM<>?", 0x2B);
  scan[' '] = 0x39;
  return scan;
}

inline constexpr std::array<std::uint8_t, 128> UsScanCodes = MakeUsScanCodes();

// Ctrl with 2, 6, -, [, ] and Space: the keys that are no letters but have
// a word of their own.
inline constexpr std::array<std::uint16_t, 6> CtrlSymbolWords = {0x0300, 0x071E, 0x0C1F,
                                                                  0x1A1B, 0x1B1D, keys::Blank};

// Alt-1 has scan code 78, the rest of its row the ones after it.
inline constexpr std::uint8_t AltOneScanCode = 0x78;

}  // namespace typing_keys_detail

constexpr std::uint8_t UsScanCode(std::uint8_t character) {
  return character < 0x80 ? typing_keys_detail::UsScanCodes[character] : 0;
}

constexpr std::optional<std::uint16_t> CtrlTypingWord(std::uint8_t scan) {
  for (std::uint8_t letter = 'A'; letter <= 'Z'; ++letter)
    if (UsScanCode(letter) == scan) return static_cast<std::uint16_t>(scan << 8 | (letter - '@'));
  if (scan == UsScanCode('\\')) return keys::CtrlBreak;
  for (const std::uint16_t word : typing_keys_detail::CtrlSymbolWords)
    if (ScanOf(word) == scan) return word;
  return std::nullopt;
}

constexpr std::uint16_t AltTypingWord(std::uint8_t scan) {
  using typing_keys_detail::AltOneScanCode;
  const std::uint8_t one = UsScanCode('1');
  if (scan >= one && scan <= UsScanCode('='))
    return static_cast<std::uint16_t>((AltOneScanCode + scan - one) << 8);
  return static_cast<std::uint16_t>(scan << 8);
}

}  // namespace vedo::platform
