// The tick count, the speaker and pauses.
#pragma once

#include <cstdint>

namespace vedo::platform {

inline constexpr double SecondsPerTick = 0.054925;

std::uint32_t TickCount();

void Sound(unsigned hertz);
void NoSound();
void Delay(unsigned milliseconds);
// 150 Hz for 7 ms: the beep of a wrong key and of a problem box.
void ShortBeep();

}  // namespace vedo::platform
