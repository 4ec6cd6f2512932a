/*
 * Gathers key bytes and compares them with a table after each key, until they complete an entry or
 * no entry begins with them. Only a partial match makes it read another key.
 */
#include "platform/command_keys.h"

#include <algorithm>
#include <vector>

namespace vedo::platform {

namespace {

// The control code that a later key of a sequence stands for.
std::uint8_t AsSequenceKey(std::uint8_t c) {
  // Lower case is folded first, so 'r' goes from 0x72 to 0x52 and then to 0x12, the code Ctrl-R
  // gives.
  if (c >= 'a' && c <= 'z') c -= 0x20;
  if (c >= 0x41 && c <= 0x5F) c -= 0x40;
  return c;
}

enum class Match { None, Partial, Complete };

Match FindEntry(CommandKeyTable table, const std::vector<std::uint8_t>& keys,
                std::uint8_t& command) {
  for (std::size_t pos = 0; pos < table.size() && table[pos] != 0;) {
    // The length counts the key bytes and the command, so the command lies at pos + length and the
    // next entry one byte further.
    const std::size_t length = table[pos];
    if (pos + length >= table.size()) break;  // a cut-off table ends here
    const auto entryKeys = table.subspan(pos + 1, length - 1);
    if (entryKeys.size() >= keys.size() &&
        std::equal(keys.begin(), keys.end(), entryKeys.begin())) {
      if (entryKeys.size() == keys.size()) {
        command = table[pos + length];
        return Match::Complete;
      }
      return Match::Partial;
    }
    pos += length + 1;
  }
  return Match::None;
}

}  // namespace

CommandLookup LookupCommand(CommandKeyTable table, KeyFunction readKey) {
  std::vector<std::uint8_t> keys;
  for (;;) {
    const std::uint16_t word = readKey();
    const auto character = static_cast<std::uint8_t>(word & 0xFF);
    if (character == 0) {
      keys.push_back(0);
      keys.push_back(static_cast<std::uint8_t>(word >> 8));
    } else {
      keys.push_back(keys.empty() ? character : AsSequenceKey(character));
    }
    std::uint8_t command = NoCommand;
    switch (FindEntry(table, keys, command)) {
      case Match::Complete:
        return {command, word};
      case Match::Partial:
        continue;
      case Match::None:
        // A key without a character adds two bytes, so it is never plain.
        const bool plain = keys.size() == 1 && keys[0] >= 32 && keys[0] != 127;
        return {plain ? PlainCharacterCommand : NoCommand, word};
    }
  }
}

}  // namespace vedo::platform
