#include "shell/journaled_run.h"

#include <ctime>
#include <string>

#include "app/settings.h"
#include "journal/journal_file.h"
#include "journal/journal_run.h"
#include "results/exercise_stats.h"

namespace vedo::shell {

exercise::FiguresReady JournalFiguresReady(std::string_view fileName, std::uint16_t linesSkipped) {
  return [file = std::string(fileName), linesSkipped](const results::ExerciseStatsRecord& stats,
                                                      const exercise::KeystrokeFigures& keys) {
    const journal::RunFacts facts{.Time = journal::UtcTime(std::time(nullptr)),
                                  .Name = app::NameEntered ? app::UserName : std::string(),
                                  .RussianText = app::Settings.RussianText,
                                  .File = file,
                                  .StartLine = linesSkipped,
                                  .Capitals = !app::Settings.LowerCaseText};
    return journal::RememberRun(journal::JournalPath(), stats, keys, facts);
  };
}

void RunJournaledExercise(std::string_view fileName, std::uint16_t linesSkipped) {
  exercise::RunExercise(fileName, linesSkipped, results::ExerciseStats,
                        JournalFiguresReady(fileName, linesSkipped));
}

}  // namespace vedo::shell
