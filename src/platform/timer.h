// The tick count, the speaker and pauses.
#pragma once

#include <cstdint>

#include "platform/tick.h"  // SecondsPerTick, TicksAfterMs

namespace vedo::platform {

std::uint32_t TickCount();
// The console's clock in milliseconds: what a wait timed finer than a tick
// counts by.
std::uint64_t ClockMilliseconds();

void Sound(unsigned hertz);
void NoSound();
void Delay(unsigned milliseconds);
// 150 Hz for 7 ms: the beep of a wrong key and of a problem box.
void ShortBeep();

}  // namespace vedo::platform
