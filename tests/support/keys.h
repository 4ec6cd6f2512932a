// PC key words for scripted input: the program's own list.
#pragma once

#include "platform/key_words.h"

namespace vedo::platform::keys {

// Ctrl with a letter as its control character alone, scan code 0: what a
// terminal without the PC's scan codes would send.
constexpr std::uint16_t CtrlChar(char letter) {
  return static_cast<std::uint16_t>(letter - '@');
}

// Whether a key word is one of the mouse's buttons.
constexpr bool IsMouseButton(std::uint16_t word) {
  return CharOf(word) == 0 && ScanOf(word) >= 0xE9 && ScanOf(word) <= 0xEF;
}

}  // namespace vedo::platform::keys

namespace vedo::testing {

namespace keys = platform::keys;

}  // namespace vedo::testing
