/*
 * Keeps the per-character key counts and times of a run, all measured from the shared LastKeyMs.
 */
#include "exercise/keystroke_figures.h"

namespace vedo::exercise {

namespace {

// From the key before; a clock that went back (it does not) costs nothing.
std::uint64_t SinceLastKey(KeystrokeFigures& keys, std::uint64_t nowMs) {
  const std::uint64_t took = nowMs >= keys.LastKeyMs ? nowMs - keys.LastKeyMs : 0;
  keys.LastKeyMs = nowMs;
  return took;
}

}  // namespace

void NotePresented(KeystrokeFigures& keys, std::uint8_t expected) {
  ++keys.Characters[expected].Presented;
}

void NoteWrongKey(KeystrokeFigures& keys, std::uint8_t expected, std::uint8_t typed,
                  std::uint64_t nowMs) {
  // The time is dropped, but the call still moves LastKeyMs. With keys at 1000, 1300 (wrong) and
  // 1500 (right), the right key is charged 200 ms, not 500.
  SinceLastKey(keys, nowMs);
  ++keys.Characters[expected].Wrong;
  ++keys.WrongKeys[{expected, typed}];
}

void NoteRightKey(KeystrokeFigures& keys, std::uint8_t expected, std::uint64_t nowMs) {
  CharacterKeys& character = keys.Characters[expected];
  ++character.Right;
  character.RightMilliseconds += SinceLastKey(keys, nowMs);
}

}  // namespace vedo::exercise
