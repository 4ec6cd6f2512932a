// Tables that turn key sequences into commands, shared by the menu, the
// help viewer, the pick list and the line editors.
//
// A table is a series of entries: a length byte N, N - 1 key bytes, one
// command byte; a length byte 0 ends it. A key with a character gives that
// byte; a key without one gives 0 and its scan code. No entry's keys may be
// the beginning of a longer entry's keys.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/key_words.h"

namespace vedo::platform {

using CommandKeyTable = std::span<const std::uint8_t>;
using KeyFunction = std::uint16_t (*)();

inline constexpr std::uint8_t NoCommand = 0;
inline constexpr std::uint8_t PlainCharacterCommand = 1;

struct CommandLookup {
  std::uint8_t command;
  std::uint16_t lastKey;  // the last key word read
};

// The table bytes of one key word: its character, or 0 and its scan code.
struct KeyBytes {
  std::array<std::uint8_t, 2> bytes;
  std::size_t size;
};
constexpr KeyBytes KeyBytesOf(std::uint16_t word) {
  if (CharOf(word) != 0) return {{CharOf(word), 0}, 1};
  return {{0, ScanOf(word)}, 2};
}

// One entry of a table written as key words: one key or two, and its command.
struct KeyBinding {
  constexpr KeyBinding(std::uint16_t key, std::uint8_t command)
      : keys{key, 0}, keyCount(1), command(command) {}
  constexpr KeyBinding(std::uint16_t key, std::uint16_t thenKey, std::uint8_t command)
      : keys{key, thenKey}, keyCount(2), command(command) {}
  std::array<std::uint16_t, 2> keys;
  std::size_t keyCount;
  std::uint8_t command;
};

// A table of Size bytes: the entries in the order given, the end mark, and
// zeros after it. Entries that do not fit fail to compile where the table is
// constexpr.
template <std::size_t Size>
constexpr std::array<std::uint8_t, Size> MakeCommandKeyTable(
    std::span<const KeyBinding> bindings, std::span<const KeyBinding> more = {}) {
  std::array<std::uint8_t, Size> table{};
  std::size_t pos = 0;
  for (std::size_t n = 0; n < bindings.size() + more.size(); ++n) {
    const KeyBinding& binding = n < bindings.size() ? bindings[n] : more[n - bindings.size()];
    const std::size_t lengthAt = pos++;
    for (std::size_t k = 0; k < binding.keyCount; ++k) {
      const KeyBytes key = KeyBytesOf(binding.keys[k]);
      for (std::size_t i = 0; i < key.size; ++i) table[pos++] = key.bytes[i];
    }
    table[lengthAt] = static_cast<std::uint8_t>(pos - lengthAt);
    table[pos++] = binding.command;
  }
  table[pos] = 0;
  return table;
}

// Reads keys until they complete an entry of the table or cannot begin one.
// A second or later key of a sequence counts as its control code, so that
// Ctrl-Q r, Ctrl-Q R and Ctrl-Q Ctrl-R are one sequence. A single key that
// begins no entry gives PlainCharacterCommand when it is a character of 32
// or above other than 127, otherwise NoCommand.
CommandLookup LookupCommand(CommandKeyTable table, KeyFunction readKey);

// Whether a table is sound: every entry within it, an end mark after them
// (bytes after it are spare room, for keys bound at run time), and no
// entry's keys the beginning of another's (the lookup stops at
// the first entry a sequence completes, so the longer one could never be
// reached). Every table is checked where it is defined:
//   static_assert(platform::SoundCommandKeyTable(Table));
constexpr bool SoundCommandKeyTable(CommandKeyTable table) {
  auto entryAt = [table](std::size_t pos) { return table.subspan(pos + 1, table[pos] - 1); };
  std::size_t pos = 0;
  while (pos < table.size() && table[pos] != 0) {
    if (pos + table[pos] >= table.size()) return false;
    pos += table[pos] + 1u;
  }
  if (pos >= table.size()) return false;  // no end mark
  for (std::size_t a = 0; table[a] != 0; a += table[a] + 1u) {
    for (std::size_t b = 0; table[b] != 0; b += table[b] + 1u) {
      const CommandKeyTable shorter = entryAt(a), longer = entryAt(b);
      if (a == b || shorter.size() > longer.size()) continue;
      bool begins = true;
      for (std::size_t i = 0; i < shorter.size(); ++i) begins = begins && shorter[i] == longer[i];
      if (begins) return false;
    }
  }
  return true;
}

}  // namespace vedo::platform
