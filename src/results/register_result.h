// Registering the result of the last exercise in the results register,
// under the user's name.
#pragma once

#include "app/run_state.h"
#include "results/exercise_stats.h"

namespace vedo::results {

// Without a result in stats: the problem box for it. Otherwise asks for the
// name the first time in a run (UserName and NameEntered of run; Esc:
// nothing is registered, and the next time asks again), then adds the
// record of stats to the register. A register that another
// copy of the program holds past the wait is left alone, and the prompt
// line says so until the user answers; a failure of the file services ends the program with a
// run-time error. True when the record was added.
bool RegisterResult(app::RunState& run, const ExerciseStatsRecord& stats);

}  // namespace vedo::results
