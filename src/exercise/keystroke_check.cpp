/*
 * Holds the exercise on one character until its key or Esc arrives. Each pass of the loop reads
 * one key, takes the time and passes it to the keystroke figures; a wrong key also goes into the
 * run's error counts before the wait goes on.
 */
#include "exercise/keystroke_check.h"

#include "platform/console.h"
#include "platform/input.h"
#include "platform/text.h"
#include "platform/timer.h"

namespace vedo::exercise {

using results::ExerciseStatsRecord;

// Latin and Cyrillic letters share the same indexes: c becomes C and gives 2, and В (0x82) gives 2
// as well.
int TallyIndex(std::uint8_t expected) {
  const std::uint8_t capital = platform::ToCapital(expected);
  if (capital >= 'A' && capital <= 'Z') return capital - 'A';
  if (capital >= 0x80 && capital <= 0x9F) return capital - 0x80;
  return -1;
}

void CountError(std::uint8_t expected, ExerciseStatsRecord& stats) {
  ++stats.ErrorCount;
  const int index = TallyIndex(expected);
  // An unsigned 16-bit counter: past 65535 it starts again from 0.
  if (index >= 0) ++stats.ErrorTally[static_cast<std::size_t>(index)];
}

void CheckKeystroke(std::uint8_t expected, TextPane& echo, const app::SettingsRecord& settings,
                    ExerciseStatsRecord& stats, KeystrokeFigures& keys) {
  for (;;) {
    const platform::TypedKey typed = platform::ReadTypedKey();
    const std::uint8_t key = typed.character;
    // Esc leaves before the clock is read, so it is neither an error nor a noted key, and nothing
    // is echoed for it.
    if (key == EscapeChar) {
      stats.StopRequested = true;
      return;
    }
    // Read at once, before the bell's pause and the echo.
    const std::uint64_t typedAt = platform::ClockMilliseconds();
    // A key flagged untypable counts as wrong even when its byte equals the expected one.
    if (key == expected && !typed.untypable) {
      NoteRightKey(keys, expected, typedAt);
      break;
    }
    NoteWrongKey(keys, expected, key, typedAt);
    if (settings.ErrorBell) platform::ShortBeep();
    CountError(expected, stats);
    if (settings.ShowWrongChars) echo.PutChar(key, WrongKeyAttr);
    const char still = static_cast<char>(expected);
    platform::CurrentConsole().Announce(platform::Announcement::ExpectedKey, {&still, 1});
  }
  echo.PutChar(expected, MarkerAttr);
}

}  // namespace vedo::exercise
