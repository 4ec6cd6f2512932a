// The key table of the line editors and the commands it gives.
#pragma once

#include <cstdint>

#include "platform/command_keys.h"

namespace vedo::toolkit {

// Commands 0 (no command) and 1 (a plain character) come from LookupCommand
// itself.
enum class EditorCommand : std::uint8_t {
  None = platform::NoCommand,
  PlainCharacter = platform::PlainCharacterCommand,
  Accept,
  Escape,
  Help,
  Restore,
  StartOfText,
  EndOfText,
  CharLeft,
  CharRight,
  WordLeft,
  WordRight,
  DeleteLeft,
  DeleteAtCursor,
  DeleteToEnd,
  DeleteToStart,
  DeleteAll,
  DeleteWordRight,
  ToggleInsert,
  Literal,
};

// PC keys and their WordStar counterparts, in table order.
platform::CommandKeyTable EditorKeyTable();

}  // namespace vedo::toolkit
