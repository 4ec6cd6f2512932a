/*
 * Holds the pick list's key bindings and changes them at run time. The table is a flat byte array
 * of variable-length entries, closed by a zero length byte. BindPickKey turns key words into table
 * bytes through AppendKey, looks for an entry with the same keys, and then rewrites that entry,
 * takes over a disabled one or appends at the end. PickKeyTable gives out the live array's address
 * and size, so lookups work on the same bytes that BindPickKey edits.
 */
#include "help/pick_keys.h"

#include <algorithm>
#include <vector>

namespace vedo::help {

namespace {

// Overwrites the key bytes of a removed binding. The entry keeps its length byte, so a scan can
// still step over it.
constexpr std::uint8_t Disabled = 0xFF;

// Entries: length, key bytes, command.
constexpr PickKeyBytes DefaultPickKeys = {3, 0,    0x48,         PickUp,          // Up
                                          3, 0,    0x50,         PickDown,        // Down
                                          3, 0,    0x49,         PickPageUp,      // PgUp
                                          3, 0,    0x51,         PickPageDown,    // PgDn
                                          3, 0,    0x4B,         PickLeft,        // Left
                                          3, 0,    0x4D,         PickRight,       // Right
                                          3, 0,    0x3B,         PickHelp,        // F1
                                          3, 0,    0x47,         PickHome,        // Home
                                          3, 0,    0x4F,         PickEnd,         // End
                                          2, 0x05, PickUp,                        // Ctrl-E
                                          2, 0x17, PickUp,                        // Ctrl-W
                                          2, 0x18, PickDown,                      // Ctrl-X
                                          2, 0x1A, PickDown,                      // Ctrl-Z
                                          2, 0x12, PickPageUp,                    // Ctrl-R
                                          2, 0x03, PickPageDown,                  // Ctrl-C
                                          2, 0x13, PickLeft,                      // Ctrl-S
                                          2, 0x04, PickRight,                     // Ctrl-D
                                          2, 0x1B, PickQuit,                      // Esc
                                          2, 0x0D, PickSelect,                    // Enter
                                          3, 0x11, 0x12,         PickHome,        // Ctrl-Q R
                                          3, 0x11, 0x03,         PickEnd,         // Ctrl-Q C
                                          3, 0,    0xEF,         PickMouseClick,  // left button
                                          3, 0,    0xEE,         PickQuit,        // right button
                                          3, 0,    0xED,         PickHelp,        // both buttons
                                          0};
static_assert(platform::SoundCommandKeyTable(DefaultPickKeys));

PickKeyBytes keys = DefaultPickKeys;

// A word with a non-zero low byte becomes that one byte; otherwise it becomes a zero and the high
// byte. So 0x001B gives 1B, and 0x4800 gives 00 48, the bytes of the Up entry.
void AppendKey(std::vector<std::uint8_t>& bytes, std::uint16_t word) {
  const auto character = static_cast<std::uint8_t>(word & 0xFF);
  if (character != 0) {
    bytes.push_back(character);
  } else {
    bytes.push_back(0);
    bytes.push_back(static_cast<std::uint8_t>(word >> 8));
  }
}

}  // namespace

platform::CommandKeyTable PickKeyTable() {
  return {keys.data(), keys.size()};
}

// PickNone as the command removes a binding, and removing an unbound key succeeds. When the result
// is false the table is unchanged.
bool BindPickKey(std::uint8_t command, int keyCount, std::uint16_t firstKey,
                 std::uint16_t secondKey) {
  if (keyCount != 1 && keyCount != 2) return false;
  std::vector<std::uint8_t> wanted;
  AppendKey(wanted, firstKey);
  if (keyCount == 2) AppendKey(wanted, secondKey);

  std::size_t pos = 0;
  std::size_t reusable = PickKeyTableSize;  // none
  // The scan goes on after finding a free slot, because a later entry may still hold the wanted
  // key or conflict with it.
  for (; pos < PickKeyTableSize && keys[pos] != 0;) {
    const std::size_t length = keys[pos];
    if (pos + length >= PickKeyTableSize) break;  // a cut-off entry ends the table
    const auto first = keys.begin() + static_cast<std::ptrdiff_t>(pos) + 1;
    const auto last = first + static_cast<std::ptrdiff_t>(length) - 1;
    // Comparing just the shared length also finds prefixes: Ctrl-Q alone (11) against Ctrl-Q R (11
    // 12) agrees in one byte, and the differing lengths then refuse it.
    const std::size_t common = std::min<std::size_t>(length - 1, wanted.size());
    if (std::equal(wanted.begin(), wanted.begin() + static_cast<std::ptrdiff_t>(common), first)) {
      if (length - 1 != wanted.size()) return false;  // one begins the other
      // The length byte counts the command too, so with length 3 the keys are at pos + 1 and pos +
      // 2 and the command is at pos + 3.
      keys[pos + length] = command;
      if (command == PickNone) std::fill(first, last, Disabled);
      return true;
    }
    const bool disabled = std::all_of(first, last, [](std::uint8_t b) { return b == Disabled; });
    // Only a slot of equal length will do, since the entries behind it must stay where they are.
    if (disabled && length - 1 == wanted.size() && reusable == PickKeyTableSize) reusable = pos;
    pos += length + 1;
  }
  if (command == PickNone) return true;  // nothing to disable
  if (reusable == PickKeyTableSize) {
    // An entry needs its key bytes plus two, for length and command: four bytes for an extended
    // key.
    if (pos + wanted.size() + 2 > PickKeyTableSize) return false;
    reusable = pos;
    // The byte behind the new entry ends the table, when there is room for it.
    if (pos + wanted.size() + 2 < PickKeyTableSize) keys[pos + wanted.size() + 2] = 0;
  }
  keys[reusable] = static_cast<std::uint8_t>(wanted.size() + 1);
  std::copy(wanted.begin(), wanted.end(), keys.begin() + static_cast<std::ptrdiff_t>(reusable) + 1);
  keys[reusable + wanted.size() + 1] = command;
  return true;
}

const PickKeyBytes& PickKeyTableBytes() {
  return keys;
}

void ResetPickKeysForTests() {
  keys = DefaultPickKeys;
}

}  // namespace vedo::help
