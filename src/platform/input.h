// The BIOS keyboard and the mouse driver: a key buffer and the mouse state,
// filled from the console's events.
#pragma once

#include <cstdint>

#include "platform/key_words.h"  // keys::CtrlBreak

namespace vedo::platform {

// Takes the console's events into the key buffer and the mouse state; waits
// at most timeoutMs for the first one (negative: without limit, 0: not at all).
void PumpInput(int timeoutMs);

// BIOS keyboard.
bool KeyPressed();
// Whether a key waits among what has been taken in already; no input is read.
bool KeyBuffered();
std::uint16_t ReadKeyWord();
// One key as a character byte; a key without a character gives 0 and its
// scan code on the next call. With CheckBreak on, Ctrl-Break ends the program
// after "^C" and a line end.
std::uint8_t ReadKeyChar();
// Whether ReadKeyChar ends the program on Ctrl-Break; the line editors and
// the pick list turn it off while they run.
extern bool CheckBreak;

void ResetInputForTests();

}  // namespace vedo::platform
