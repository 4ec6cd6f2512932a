// The tick count, the speaker and pauses.
#pragma once

#include <cstdint>

namespace vedo::platform {

// The length of a timer tick in seconds, in extended precision: the
// exercise timing multiplies by it before rounding to single.
inline constexpr long double SecondsPerTick = 0.054925L;

std::uint32_t TickCount();

void Sound(unsigned hertz);
void NoSound();
void Delay(unsigned milliseconds);
// 150 Hz for 7 ms: the beep of a wrong key and of a problem box.
void ShortBeep();

}  // namespace vedo::platform
