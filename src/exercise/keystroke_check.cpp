#include "exercise/keystroke_check.h"

#include "app/settings.h"
#include "platform/console.h"
#include "platform/input.h"
#include "platform/text.h"
#include "platform/timer.h"

namespace vedo::exercise {

using results::ExerciseStatsRecord;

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

void CheckKeystroke(std::uint8_t expected, TextPane& echo, ExerciseStatsRecord& stats) {
  for (;;) {
    const platform::TypedKey typed = platform::ReadTypedKey();
    const std::uint8_t key = typed.character;
    if (key == EscapeChar) {
      stats.StopRequested = true;
      return;
    }
    if (key == expected && !typed.untypable) break;
    if (app::Settings.ErrorBell) platform::ShortBeep();
    CountError(expected, stats);
    if (app::Settings.ShowWrongChars) echo.PutChar(key, WrongKeyAttr);
    const char still = static_cast<char>(expected);
    platform::CurrentConsole().Announce(platform::Announcement::ExpectedKey, {&still, 1});
  }
  echo.PutChar(expected, MarkerAttr);
}

}  // namespace vedo::exercise
