/*
 * Builds the pick list's default key table at compile time and lets a caller rebind keys in a copy
 * of it. An entry is a length byte, the key's bytes and a command byte, where the length counts
 * the key bytes plus the command; a zero length or the array's end closes the table. BindPickKey
 * walks the entries once, then changes a match, refills a disabled slot or appends.
 */
#include "toolkit/pick_keys.h"

#include <algorithm>
#include <vector>

#include "platform/command_key_builder.h"
#include "toolkit/cursor_keys.h"

namespace vedo::toolkit {

namespace {

// Overwrites each key byte of a disabled entry. The length byte stays, so the walk can still step
// over the slot.
constexpr std::uint8_t Disabled = 0xFF;

// clang-format off
constexpr CursorCommands PickCommands = {
    .up = PickUp, .down = PickDown, .pageUp = PickPageUp, .pageDown = PickPageDown,
    .left = PickLeft, .right = PickRight, .help = PickHelp, .home = PickHome, .end = PickEnd,
    .quit = PickQuit, .select = PickSelect, .click = PickMouseClick, .bothButtons = PickHelp};
// clang-format on
constexpr auto PickBindings = CursorKeyBindings<PickCommands>();
constexpr PickKeyBytes Defaults = platform::CommandKeyTableOf<PickBindings, PickKeyTableSize>;
static_assert(platform::SoundCommandKeyTable(Defaults));

void AppendKey(std::vector<std::uint8_t>& bytes, std::uint16_t word) {
  const platform::KeyBytes key = platform::KeyBytesOf(word);
  bytes.insert(bytes.end(), key.bytes.begin(), key.bytes.begin() + key.size);
}

}  // namespace

const PickKeyBytes DefaultPickKeys = Defaults;

// The view points into the caller's array, which must outlive it.
platform::CommandKeyTable PickKeyTable(const PickKeyBytes& keys) {
  return {keys.data(), keys.size()};
}

bool BindPickKey(PickKeyBytes& keys, std::uint8_t command, int keyCount, std::uint16_t firstKey,
                 std::uint16_t secondKey) {
  if (keyCount != 1 && keyCount != 2) return false;
  std::vector<std::uint8_t> wanted;
  AppendKey(wanted, firstKey);
  if (keyCount == 2) AppendKey(wanted, secondKey);

  std::size_t pos = 0;
  std::size_t reusable = PickKeyTableSize;  // none
  for (; pos < PickKeyTableSize && keys[pos] != 0;) {
    const std::size_t length = keys[pos];
    if (pos + length >= PickKeyTableSize) break;  // a cut-off entry ends the table
    const auto first = keys.begin() + static_cast<std::ptrdiff_t>(pos) + 1;
    const auto last = first + static_cast<std::ptrdiff_t>(length) - 1;
    // Comparing only the shared length finds equal keys and also a key that begins another, such
    // as Ctrl-Q against Ctrl-Q Ctrl-R.
    const std::size_t common = std::min<std::size_t>(length - 1, wanted.size());
    if (std::equal(wanted.begin(), wanted.begin() + static_cast<std::ptrdiff_t>(common), first)) {
      if (length - 1 != wanted.size()) return false;  // one begins the other
      keys[pos + length] = command;
      if (command == PickNone) std::fill(first, last, Disabled);
      return true;
    }
    const bool disabled = std::all_of(first, last, [](std::uint8_t b) { return b == Disabled; });
    // A slot is reused only at the same length, since another length would shift the entries
    // behind it. The walk goes on, because the key may still be bound further along.
    if (disabled && length - 1 == wanted.size() && reusable == PickKeyTableSize) reusable = pos;
    pos += length + 1;
  }
  if (command == PickNone) return true;  // nothing to disable
  if (reusable == PickKeyTableSize) {
    // The entry takes the key bytes plus two: a two-byte key at position 10 fills 10 to 13, and
    // the closing zero goes to 14. Nothing has been changed when this refuses.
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

}  // namespace vedo::toolkit
