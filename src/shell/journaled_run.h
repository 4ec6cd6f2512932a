// An exercise run remembered in the learner's journal once it has a result.
#pragma once

#include <cstdint>
#include <string_view>

#include "exercise/exercise_run.h"

namespace vedo::shell {

// What a run hands its figures to: the journal, with the facts of this run
// that the run itself does not know (the time, the name last registered,
// the language and capitals settings, the file and its start line).
exercise::FiguresReady JournalFiguresReady(std::string_view fileName, std::uint16_t linesSkipped);

// RunExercise on ExerciseStats, journaled.
void RunJournaledExercise(std::string_view fileName, std::uint16_t linesSkipped);

}  // namespace vedo::shell
