#include "platform/timer.h"

#include <gtest/gtest.h>

#include "support/console_fixture.h"

namespace vedo::platform {
namespace {

using TimerTest = vedo::testing::ConsoleTest;

// The tick in milliseconds is the very double the clocks have always
// divided by, so that no figure moves by a rounding.
static_assert(MillisecondsPerTick == 54.925);

TEST_F(TimerTest, ShortBeepIsOne150HzToneOf7Ms) {
  console.AdvanceMilliseconds(1000);
  ShortBeep();
  ASSERT_EQ(console.BeepCount(), 1u);
  EXPECT_EQ(console.Tones()[0].hertz, 150u);
  EXPECT_EQ(console.Tones()[0].startMs, 1000u);
  EXPECT_EQ(console.Tones()[0].durationMs, 7u);
  EXPECT_EQ(console.Milliseconds(), 1007u);
}

TEST_F(TimerTest, TickCountFollowsTheClockAtTheBiosRate) {
  // A tick lasts about 54.9 ms, so 54 ms still give 0 and 55 give 1; the hour's 65543 no longer
  // fits in 16 bits.
  const struct {
    std::uint64_t ms;
    std::uint32_t ticks;
  } cases[] = {{0, 0}, {54, 0}, {55, 1}, {1000, 18}, {60'000, 1092}, {3'600'000, 65543}};
  for (const auto& c : cases) {
    ScriptedConsole fresh;
    InstallConsole(&fresh);
    fresh.AdvanceMilliseconds(c.ms);
    EXPECT_EQ(TickCount(), c.ticks) << c.ms << " ms";
  }
  // The last fresh console is gone by now, and the installed pointer must not outlive it.
  InstallConsole(&console);
}

TEST_F(TimerTest, DelayPassesTime) {
  const std::uint32_t before = TickCount();
  Delay(550);
  EXPECT_EQ(TickCount() - before, 10u);
  EXPECT_EQ(console.BeepCount(), 0u);
}

}  // namespace
}  // namespace vedo::platform
