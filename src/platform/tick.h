// The length of a timer tick, once, in the forms its users need.
#pragma once

#include <cstdint>

namespace vedo::platform {

// The length of a timer tick in seconds, in extended precision: the
// exercise timing multiplies by it before rounding to single.
inline constexpr long double SecondsPerTick = 0.054925L;
// The same in milliseconds, for the consoles' clocks.
inline constexpr double MillisecondsPerTick = static_cast<double>(SecondsPerTick * 1000);

// The tick count of a clock that has run so many milliseconds, for the
// consoles that count time themselves. Through 64 bits, so that it wraps
// at 32 as the real count does: a double beyond 32 bits made 32 at once is
// undefined.
constexpr std::uint32_t TicksAfterMs(double milliseconds) {
  return static_cast<std::uint32_t>(static_cast<std::uint64_t>(milliseconds / MillisecondsPerTick));
}

}  // namespace vedo::platform
