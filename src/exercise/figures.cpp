/*
 * Turns an exercise's counts and time into its speed and score. ComputeFigures reads WordCount,
 * TypedChars, ErrorCount and ElapsedSeconds from the record and writes both figures back into it,
 * so those four must be final before the call.
 */
#include "exercise/figures.h"

#include <cmath>

namespace vedo::exercise {

std::uint16_t NearestFigure(long double value) {
  if (std::isnan(value) || value <= 0.0L) return 0;
  if (value >= 65535.0L) return 65535;
  // The default rounding mode: to nearest, ties to even.
  return static_cast<std::uint16_t>(std::nearbyint(value));
}

std::uint16_t WordsPerMinuteOf(std::int32_t words, float seconds) {
  // The negated comparison also catches a time that is not a number, which a plain test for <= 0
  // would let through.
  if (!(seconds > 0.0F)) return 0;
  const long double minutes = static_cast<long double>(seconds) / 60.0L;
  return NearestFigure(static_cast<long double>(words) / minutes);
}

std::uint16_t PointsOf(std::int32_t chars, std::int32_t errors, float seconds) {
  if (!(seconds > 0.0F)) return 0;
  const long double perSecond = static_cast<long double>(chars) / seconds;
  // 300 characters in 60 seconds with 2 errors: 5 × 100 = 500 points.
  const long double perError = static_cast<long double>(chars) / (errors + 1.0L);
  return NearestFigure(perSecond * perError);
}

void ComputeFigures(results::ExerciseStatsRecord& stats) {
  stats.WordsPerMinute = WordsPerMinuteOf(stats.WordCount, stats.ElapsedSeconds);
  stats.Points = PointsOf(stats.TypedChars, stats.ErrorCount, stats.ElapsedSeconds);
}

}  // namespace vedo::exercise
