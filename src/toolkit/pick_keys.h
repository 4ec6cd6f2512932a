// The pick list's commands and its key table. The table the program starts
// with is a constant; a caller that needs more keys binds them in a copy of
// its own, as the help viewer does while its index is shown.
#pragma once

#include <array>
#include <cstdint>

#include "platform/command_keys.h"

namespace vedo::toolkit {

enum PickCommand : std::uint8_t {
  PickNone = platform::NoCommand,
  PickCharacter = platform::PlainCharacterCommand,
  PickUp = 2,
  PickDown = 3,
  PickPageUp = 4,
  PickPageDown = 5,
  PickLeft = 6,
  PickRight = 7,
  PickQuit = 8,
  PickSelect = 9,
  PickHelp = 10,
  PickHome = 11,
  PickEnd = 12,
  PickMouseClick = 13,
  // 14 to 17 end the choosing like Quit and Select; the help viewer binds
  // its way back to the topic to 17.
  PickBackToTopic = 17,
};

// The table's size: its default entries and room to bind more at run time.
inline constexpr std::size_t PickKeyTableSize = 101;
using PickKeyBytes = std::array<std::uint8_t, PickKeyTableSize>;

// The table every pick list has unless its caller gives it another.
extern const PickKeyBytes DefaultPickKeys;

// A table as LookupCommand reads it.
platform::CommandKeyTable PickKeyTable(const PickKeyBytes& keys = DefaultPickKeys);

// Gives the keys (1 or 2 key words) a command in the table keys. An entry with exactly these
// keys gets the new command; command 0 disables it. Keys that begin another
// entry's keys, or that another entry's keys begin, fail. New keys take the
// first disabled entry of their length, else a new entry at the end when it
// fits.
bool BindPickKey(PickKeyBytes& keys, std::uint8_t command, int keyCount, std::uint16_t firstKey,
                 std::uint16_t secondKey = 0);

}  // namespace vedo::toolkit
