// The help viewer's commands and its key table.
#pragma once

#include <cstdint>

#include "platform/command_keys.h"

namespace vedo::help {

enum HelpCommand : std::uint8_t {
  HelpNone = platform::NoCommand,
  HelpCharacter = platform::PlainCharacterCommand,
  RefUp = 2,
  RefDown = 3,
  PageUp = 4,
  PageDown = 5,
  RefPrevious = 6,
  RefNext = 7,
  Quit = 8,
  Select = 9,
  BackTopic = 10,
  FirstPage = 11,
  LastPage = 12,
  TopicIndex = 13,
  MouseClick = 14,
  // 15 to 18 act as Quit; no key is bound to them.
  LastQuitCommand = 18,
};

extern const platform::CommandKeyTable HelpKeyTable;

// The keys of the first entry of a command, as key words, for handing on
// to BindPickKey; a count of 0 when there is none.
struct CommandKeys {
  int count = 0;
  std::uint16_t first = 0, second = 0;
};
CommandKeys FindCommandKeys(platform::CommandKeyTable table, std::uint8_t command);

}  // namespace vedo::help
