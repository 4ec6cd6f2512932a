#include "shell/dispatcher.h"

#include <algorithm>
#include <random>

#include "app/command_codes.h"
#include "app/problem_box.h"
#include "app/settings.h"
#include "exercise/exercise_files.h"
#include "exercise/exercise_run.h"
#include "journal/drill.h"
#include "journal/journal_file.h"
#include "journal/progress_window.h"
#include "menu/menu_run.h"
#include "menu/menu_tree.h"
#include "platform/console.h"
#include "results/exercise_stats.h"
#include "results/list_results.h"
#include "results/register_result.h"
#include "results/results_window.h"
#include "shell/journaled_run.h"
#include "shell/main_menu.h"
#include "shell/program_objects.h"
#include "shell/sources.h"
#include "toolkit/number_editor.h"

namespace vedo::shell {

namespace {

// A result shown and not yet registered: work the user would lose.
bool ResultUnregistered = false;

// An exercise, told to the console as work at stake while it runs and,
// where it gave a result, until that is registered.
template <typename Run>
void RunAtStake(const Run& run) {
  platform::CurrentConsole().SetWorkAtStake(true);
  run();
  ResultUnregistered = results::ExerciseStats.ResultAvailable;
  platform::CurrentConsole().SetWorkAtStake(ResultUnregistered);
}

void ShowIntroduction() {
  help::AttachHelpMouse(Help);
  if (!help::ShowHelpTopic(Help, 1)) app::ProblemBox(app::HelpTextProblem);
}

// The line limit, edited in the parameters submenu over its entry.
void EditLinesPerExercise() {
  bool escaped = false;
  toolkit::NumberEditor({.prompt = " ",
                         .column = LineCountColumn,
                         .row = LineCountRow,
                         .width = 5,
                         .promptAttr = 0x70,
                         .textAttr = 0x70,
                         .low = 1,
                         .high = 5000},
                        escaped, app::Settings.LinesPerExercise);
}

// A row exercise in the current language; the submenu that held the entry
// closes afterwards. Any other code does nothing.
void RunRowExercise(menu::CommandCode code) {
  const exercise::RowExercise* row = exercise::FindRowExercise(code);
  if (!row) return;
  RunAtStake([row] {
    RunJournaledExercise(exercise::ExerciseFileName(row->position, app::Settings.RussianText),
                         row->linesSkipped);
  });
  menu::CloseTopSubmenu(*MainMenu);
}

journal::Language CurrentLanguage() { return journal::LanguageOf(app::Settings.RussianText); }

// The drill of the current language from the journal as it stands, other
// words each time, journaled as any run.
void RunWeakLettersDrill() {
  const auto lineCount =
      static_cast<std::size_t>(std::max<int>(0, app::Settings.LinesPerExercise)) + 1;
  journal::RunDrill(journal::ReadJournal(journal::JournalPath()), CurrentLanguage(), lineCount,
                    std::random_device{}(), results::ExerciseStats,
                    JournalFiguresReady(journal::DrillFileName, 0));
}

}  // namespace

void CarryOut(menu::CommandCode code) {
  switch (code) {
    case app::commands::Introduction:
      ShowIntroduction();
      break;
    case app::commands::FreeText:
      app::Settings.RussianText = true;
      RunAtStake([code] {
        RunJournaledExercise(exercise::FreeTextFile, exercise::LinesSkippedFor(code));
      });
      break;
    case app::commands::LanguageTerms:
      app::Settings.RussianText = false;
      RunAtStake([code] {
        RunJournaledExercise(exercise::LanguageTermsFile, exercise::LinesSkippedFor(code));
      });
      break;
    case app::commands::WeakLettersDrill:
      RunAtStake(RunWeakLettersDrill);
      break;
    case app::commands::LinesPerExercise:
      EditLinesPerExercise();
      menu::CloseTopSubmenu(*MainMenu);
      break;
    case app::commands::CurrentResult:
      results::ShowResults(results::ExerciseStats,
                           results::TextAlphabet(app::Settings.RussianText));
      break;
    case app::commands::RegisterResult:
      if (results::RegisterResult() && ResultUnregistered) {
        ResultUnregistered = false;
        platform::CurrentConsole().SetWorkAtStake(false);
      }
      break;
    case app::commands::LastResults:
      results::ListResults();
      break;
    case app::commands::ProgressHistory:
      journal::ShowProgress(journal::ReadJournal(journal::JournalPath()), CurrentLanguage());
      break;
    case app::commands::Sources:
      ShowSources();
      break;
    default:  // a parameter toggle or a row exercise
      if (!FlipToggle(code)) RunRowExercise(code);
      break;
  }
}

}  // namespace vedo::shell
