// What each key of a run cost, beside the run's figures: for every
// character presented how often it stood under the marker, how often a
// wrong key was typed there and the right key's time from the key before,
// and which keys were typed instead of which. Filled by the keystroke check
// and the line typing, handed to the caller of the run as a value.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <utility>

namespace vedo::exercise {

struct CharacterKeys {
  std::uint32_t Presented = 0;
  std::uint32_t Wrong = 0;
  std::uint32_t Right = 0;
  std::uint64_t RightMilliseconds = 0;
};

struct KeystrokeFigures {
  // By the CP866 byte as it was presented (capitals stay capitals).
  std::array<CharacterKeys, 256> Characters{};
  // (expected, typed) to how often.
  std::map<std::pair<std::uint8_t, std::uint8_t>, std::uint32_t> WrongKeys;
  std::int32_t Lines = 0;  // lines presented, the one Esc stopped in included
  // The millisecond clock at the last key, or at the start of the run.
  std::uint64_t LastKeyMs = 0;
};

// A character came under the marker.
void NotePresented(KeystrokeFigures& keys, std::uint8_t expected);
// A key was typed at nowMs while expected waited.
void NoteWrongKey(KeystrokeFigures& keys, std::uint8_t expected, std::uint8_t typed,
                  std::uint64_t nowMs);
void NoteRightKey(KeystrokeFigures& keys, std::uint8_t expected, std::uint64_t nowMs);

}  // namespace vedo::exercise
