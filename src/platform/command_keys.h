// Tables that turn key sequences into commands, shared by the menu, the
// help viewer, the pick list and the line editors.
//
// A table is a series of entries: a length byte N, N - 1 key bytes, one
// command byte; a length byte 0 ends it. A key with a character gives that
// byte; a key without one gives 0 and its scan code. No entry's keys may be
// the beginning of a longer entry's keys.
#pragma once

#include <cstdint>
#include <span>

namespace vedo::platform {

using CommandKeyTable = std::span<const std::uint8_t>;
using KeyFunction = std::uint16_t (*)();

inline constexpr std::uint8_t NoCommand = 0;
inline constexpr std::uint8_t PlainCharacterCommand = 1;

struct CommandLookup {
  std::uint8_t command;
  std::uint16_t lastKey;  // the last key word read
};

// Reads keys until they complete an entry of the table or cannot begin one.
// A second or later key of a sequence counts as its control code, so that
// Ctrl-Q r, Ctrl-Q R and Ctrl-Q Ctrl-R are one sequence. A single key that
// begins no entry gives PlainCharacterCommand when it is a character of 32
// or above other than 127, otherwise NoCommand.
CommandLookup LookupCommand(CommandKeyTable table, KeyFunction readKey);

}  // namespace vedo::platform
