// The BIOS keyboard and the mouse driver: a key buffer and the mouse state,
// filled from the console's events.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>

#include "platform/key_words.h"  // keys::CtrlBreak

namespace vedo::platform {

// Keys typed ahead that the buffer holds, as on the PC; keys beyond are
// dropped. Ctrl-Break always gets in: it empties the buffer first.
inline constexpr std::size_t KeyBufferSize = 15;

// Takes the console's events into the key buffer and the mouse state; waits
// at most timeoutMs for the first one (negative: without limit, 0: not at
// all), then takes whatever else has been typed ahead. True when anything
// came; false when the time ran out.
bool PumpInput(int timeoutMs);
// Takes what has been typed ahead without waiting for more, as the keyboard
// interrupt would while the program is busy (called at every pause).
// True when anything came.
bool TakeTypeAhead();

// BIOS keyboard.
bool KeyPressed();
// Whether a key waits among what has been taken in already; no input is read.
bool KeyBuffered();
std::uint16_t ReadKeyWord();
// One key as a character byte; a key without a character gives 0 and its
// scan code on the next call. With the keyboard's CheckBreak on
// (detail::KeyboardState), Ctrl-Break ends the program after "^C" and a
// line end.
std::uint8_t ReadKeyChar();
// ReadKeyChar, telling too whether the key was keys::Untypable: a typed
// character the code page lacks, which reads as '?' (not as 0 and a scan
// code) and is never the character an exercise expects.
struct TypedKey {
  std::uint8_t character = 0;
  bool untypable = false;
};
TypedKey ReadTypedKey();
namespace detail {

// The key buffer as the keyboard interrupt fills it, and the break switch.
struct KeyboardState {
  std::deque<std::uint16_t> keys;
  std::optional<std::uint8_t> pendingScanCode;  // second half of a two-part ReadKeyChar
  // Whether ReadKeyChar ends the program on Ctrl-Break; the line editors
  // and the pick list turn it off while they run.
  bool CheckBreak = true;
};
// The keyboard of the PC in use (platform/pc.h).
KeyboardState& KeyboardDriverState();

}  // namespace detail

}  // namespace vedo::platform
