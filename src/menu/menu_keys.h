// The menu's command keys: arrows and their WordStar twins, Esc, Enter,
// F1, Home and End, and the mouse buttons.
#pragma once

#include <cstdint>

#include "platform/command_keys.h"

namespace vedo::menu {

// The first two come from the lookup itself; 4 and 5 are not used.
enum MenuCommand : std::uint8_t {
  MenuNone = platform::NoCommand,
  MenuPlainCharacter = platform::PlainCharacterCommand,
  MenuUp = 2,
  MenuDown = 3,
  MenuLeft = 6,
  MenuRight = 7,
  MenuQuit = 8,
  MenuSelect = 9,
  MenuHelp = 10,
  MenuHome = 11,
  MenuEnd = 12,
  MenuMouseClick = 13,
};

extern const platform::CommandKeyTable MenuKeyTable;

}  // namespace vedo::menu
