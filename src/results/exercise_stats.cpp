/*
 * Defines the one shared statistics record and restores its default values.
 */
#include "results/exercise_stats.h"

namespace vedo::results {

ExerciseStatsRecord ExerciseStats;

void ResetExerciseStats() {
  ExerciseStats = ExerciseStatsRecord{};
}

}  // namespace vedo::results
