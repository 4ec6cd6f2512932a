// The tick count, the speaker and pauses.
#pragma once

#include <cstdint>

namespace vedo::platform {

// The length of a timer tick in seconds, in extended precision: the
// exercise timing multiplies by it before rounding to single.
inline constexpr long double SecondsPerTick = 0.054925L;

std::uint32_t TickCount();
// The console's clock in milliseconds: monotonic, of any origin; the time
// of single keys, where a tick is too coarse.
std::uint64_t MillisecondCount();
// The tick count of a clock that has run so many milliseconds, for the
// consoles that count time themselves. Through 64 bits, so that it wraps
// at 32 as the real count does: a double beyond 32 bits made 32 at once is
// undefined.
constexpr std::uint32_t TicksAfterMs(double milliseconds) {
  return static_cast<std::uint32_t>(static_cast<std::uint64_t>(milliseconds / 54.925));
}

void Sound(unsigned hertz);
void NoSound();
void Delay(unsigned milliseconds);
// 150 Hz for 7 ms: the beep of a wrong key and of a problem box.
void ShortBeep();

}  // namespace vedo::platform
