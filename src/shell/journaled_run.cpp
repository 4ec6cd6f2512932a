/*
 * Ties an exercise run to the journal. RunJournaledExercise hands the run a callback made by
 * JournalFiguresReady, and when the run calls it with its figures, the callback adds the facts of
 * the moment and stores everything as one journal entry.
 */
#include "shell/journaled_run.h"

#include <ctime>
#include <string>

#include "journal/journal_file.h"
#include "journal/journal_run.h"

namespace vedo::shell {

exercise::FiguresReady JournalFiguresReady(const app::RunState& run, std::string_view fileName,
                                           std::uint16_t linesSkipped) {
  // The file name is copied, because the view's text may be gone when the callback is called. run
  // is held by reference, so name and settings are read at that time.
  return [&run, file = std::string(fileName), linesSkipped](
             const results::ExerciseStatsRecord& stats, const exercise::KeystrokeFigures& keys) {
    // The time is that of the callback, not of the start of the exercise. The name stays empty
    // until one was entered, and Capitals is the opposite of LowerCaseText.
    const journal::RunFacts facts{.Time = journal::UtcTime(std::time(nullptr)),
                                  .Name = run.NameEntered ? run.UserName : std::string(),
                                  .RussianText = run.Settings.RussianText,
                                  .File = file,
                                  .StartLine = linesSkipped,
                                  .Capitals = !run.Settings.LowerCaseText};
    return journal::RememberRun(journal::JournalPath(), stats, keys, facts);
  };
}

void RunJournaledExercise(const app::RunState& run, results::ExerciseStatsRecord& stats,
                          std::string_view fileName, std::uint16_t linesSkipped) {
  exercise::RunExercise(fileName, linesSkipped, run.Settings, stats,
                        JournalFiguresReady(run, fileName, linesSkipped));
}

}  // namespace vedo::shell
