// The wait for the right key of one character: every other key is an error,
// counted, tallied under the expected letter, sounded and echoed as the
// settings say; Esc stops the exercise.
#pragma once

#include <cstdint>

#include "app/settings.h"
#include "exercise/keystroke_figures.h"
#include "exercise/text_pane.h"
#include "results/exercise_stats.h"

namespace vedo::exercise {

inline constexpr std::uint8_t EscapeChar = 27;

// Returns once the expected character has been typed (echoed in MarkerAttr), or
// at once on Esc, which sets StopRequested of stats; wrong keys count in
// stats, and every key typed is noted in keys (the character's presenting is
// the caller's). The pane is already active; the settings say whether a
// wrong key beeps and is echoed.
void CheckKeystroke(std::uint8_t expected, TextPane& echo, const app::SettingsRecord& settings,
                    results::ExerciseStatsRecord& stats, KeystrokeFigures& keys);

// One wrong key while this character was expected: ErrorCount and the
// letter's ErrorTally counter.
void CountError(std::uint8_t expected, results::ExerciseStatsRecord& stats);

// The ErrorTally entry of a character (its capital: A..Z 0..25, А..Я
// 0..31), or -1 for one that has none.
int TallyIndex(std::uint8_t expected);

}  // namespace vedo::exercise
