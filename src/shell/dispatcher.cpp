/*
 * Turns a command code from the menu into the action behind it, working on the one ProgramState
 * the commands share. Exercises pass through RunAtStake, which keeps the console's work-at-stake
 * mark and state.ResultUnregistered in step; a successful registration later clears both. Codes
 * without a case of their own are tried as a parameter toggle first and as a row exercise second,
 * and are otherwise ignored. Some commands also close the submenu they were chosen from, after
 * their work is done.
 */
#include "shell/dispatcher.h"

#include <algorithm>
#include <random>

#include "app/command_codes.h"
#include "app/problem_box.h"
#include "exercise/exercise_files.h"
#include "exercise/exercise_run.h"
#include "help/help_viewer.h"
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
#include "shell/sources.h"
#include "toolkit/number_editor.h"

namespace vedo::shell {

namespace {

// An exercise, told to the console as work at stake while it runs and,
// where it gave a result, until that is registered.
template <typename Run>
void RunAtStake(ProgramState& state, const Run& run) {
  // The mark is set before the run, so it covers the whole exercise. Afterwards it follows
  // ResultAvailable: a run that leaves a result keeps the mark until registration, one that leaves
  // none drops it at once.
  platform::CurrentConsole().SetWorkAtStake(true);
  run();
  state.ResultUnregistered = state.ExerciseStats.ResultAvailable;
  platform::CurrentConsole().SetWorkAtStake(state.ResultUnregistered);
}

// The mouse is attached to the help before topic 1 is opened. When the topic cannot be shown, the
// problem box tells the user, with the bell if the settings ask for it.
void ShowIntroduction(help::HelpHandle& helpHandle, bool errorBell) {
  help::AttachHelpMouse(helpHandle);
  if (!help::ShowHelpTopic(helpHandle, 1)) app::ProblemBox(app::HelpTextProblem, errorBell);
}

// The line limit, edited in the parameters submenu over its entry.
void EditLinesPerExercise(app::SettingsRecord& settings) {
  // The editor is placed by screen position, not by the menu: LineCountRow is 6 + 1 = 7, the row
  // of the entry at position 1 of the parameters submenu. Moving that entry means moving the row
  // with it. The limits accept 1 to 5000 lines.
  bool escaped = false;
  toolkit::NumberEditor({.prompt = " ",
                         .column = LineCountColumn,
                         .row = LineCountRow,
                         .width = 5,
                         .promptAttr = 0x70,
                         .textAttr = 0x70,
                         .low = 1,
                         .high = 5000},
                        escaped, settings.LinesPerExercise);
}

// A row exercise in the current language; the submenu that held the entry
// closes afterwards. Any other code does nothing.
void RunRowExercise(ProgramState& state, menu::CommandCode code) {
  // Null for a code that is no row exercise. This is what lets the default case of CarryOut pass
  // on whatever is not a toggle.
  const exercise::RowExercise* row = exercise::FindRowExercise(code);
  if (!row) return;
  RunAtStake(state, [&state, row] {
    RunJournaledExercise(state.run, state.ExerciseStats,
                         exercise::ExerciseFileName(row->position, state.run.Settings.RussianText),
                         row->linesSkipped);
  });
  menu::CloseTopSubmenu(*state.MainMenu);
}

journal::Language CurrentLanguage(const app::SettingsRecord& settings) {
  return journal::LanguageOf(settings.RussianText);
}

// The drill of the current language from the journal as it stands, other
// words each time, journaled as any run.
void RunWeakLettersDrill(ProgramState& state) {
  const app::SettingsRecord& settings = state.run.Settings;
  // The limit is held at 0 or above before the cast, since a negative number would become a huge
  // size_t. One line is then added: a setting of 40 asks for 41 lines, and 0 or -3 for 1.
  const auto lineCount = static_cast<std::size_t>(std::max<int>(0, settings.LinesPerExercise)) + 1;
  journal::RunDrill(journal::ReadJournal(journal::JournalPath()), CurrentLanguage(settings),
                    lineCount, std::random_device{}(), settings, state.ExerciseStats,
                    JournalFiguresReady(state.run, journal::DrillFileName, 0));
}

}  // namespace

// Each case finishes its command before returning. The settings are a reference into state, so a
// change made here holds for the commands that follow.
void CarryOut(ProgramState& state, menu::CommandCode code) {
  app::SettingsRecord& settings = state.run.Settings;
  switch (code) {
    case app::commands::Introduction:
      ShowIntroduction(state.Help, settings.ErrorBell);
      break;
    case app::commands::FreeText:
      // Set before the run, because the exercise and its journal entry both read the language from
      // the settings. It stays set afterwards: the next row exercise, drill or history uses
      // Russian as well, until the toggle or another command changes it.
      settings.RussianText = true;
      RunAtStake(state, [&state, code] {
        RunJournaledExercise(state.run, state.ExerciseStats, exercise::FreeTextFile,
                             exercise::LinesSkippedFor(code));
      });
      break;
    case app::commands::LanguageTerms:
      // As for the free text, but the language left in the settings is English.
      settings.RussianText = false;
      RunAtStake(state, [&state, code] {
        RunJournaledExercise(state.run, state.ExerciseStats, exercise::LanguageTermsFile,
                             exercise::LinesSkippedFor(code));
      });
      break;
    case app::commands::WeakLettersDrill:
      RunAtStake(state, [&state] { RunWeakLettersDrill(state); });
      break;
    case app::commands::LinesPerExercise:
      EditLinesPerExercise(settings);
      // Editing the line count closes the parameters submenu, whereas the toggles handled under
      // default leave it open.
      menu::CloseTopSubmenu(*state.MainMenu);
      break;
    case app::commands::CurrentResult:
      results::ShowResults(state.ExerciseStats, results::TextAlphabet(settings.RussianText),
                           settings.ErrorBell);
      break;
    case app::commands::RegisterResult:
      // RegisterResult stands first, so it is called whether or not a result is pending. The marks
      // are cleared only when it succeeds and one was pending; after a failure the result still
      // counts as work at stake.
      if (results::RegisterResult(state.run, state.ExerciseStats) && state.ResultUnregistered) {
        state.ResultUnregistered = false;
        platform::CurrentConsole().SetWorkAtStake(false);
      }
      break;
    case app::commands::LastResults:
      results::ListResults(settings.ErrorBell);
      break;
    case app::commands::ProgressHistory:
      journal::ShowProgress(journal::ReadJournal(journal::JournalPath()),
                            CurrentLanguage(settings));
      break;
    case app::commands::Sources:
      ShowSources();
      break;
    default:  // a parameter toggle or a row exercise
      // FlipToggle changes nothing and returns false for a code that is no toggle, so trying it
      // first cannot disturb a row exercise.
      if (!FlipToggle(settings, code)) RunRowExercise(state, code);
      break;
  }
}

}  // namespace vedo::shell
