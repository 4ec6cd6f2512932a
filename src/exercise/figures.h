// The speed and the score of a finished exercise, worked out in extended
// precision from the counts and the time.
#pragma once

#include <cstdint>

#include "results/exercise_stats.h"

namespace vedo::exercise {

// The nearest integer, a tie going to the even one, held within 0..65535:
// a figure too large for its field shows as 65535, not as what is left
// after wrapping. Not a number gives 0.
std::uint16_t NearestFigure(long double value);

// words ÷ (seconds ÷ 60). No time measured (every key within one tick)
// gives 0: there is no speed to tell.
std::uint16_t WordsPerMinuteOf(std::int32_t words, float seconds);
// (chars ÷ seconds) × (chars ÷ (errors + 1)); 0 when no time was measured.
std::uint16_t PointsOf(std::int32_t chars, std::int32_t errors, float seconds);

// WordsPerMinute and Points of stats from its other figures.
void ComputeFigures(results::ExerciseStatsRecord& stats);

}  // namespace vedo::exercise
