// An exercise run remembered in the learner's journal once it has a result.
#pragma once

#include <cstdint>
#include <string_view>

#include "app/run_state.h"
#include "exercise/exercise_run.h"
#include "results/exercise_stats.h"

namespace vedo::shell {

// What a run hands its figures to: the journal, with the facts of this run
// that the run itself does not know (the time, the name last registered in
// run, its language and capitals settings, the file and its start line).
// It reads run when called, so run must outlive it.
exercise::FiguresReady JournalFiguresReady(const app::RunState& run, std::string_view fileName,
                                           std::uint16_t linesSkipped);

// RunExercise under the run's settings on stats, journaled.
void RunJournaledExercise(const app::RunState& run, results::ExerciseStatsRecord& stats,
                          std::string_view fileName, std::uint16_t linesSkipped);

}  // namespace vedo::shell
