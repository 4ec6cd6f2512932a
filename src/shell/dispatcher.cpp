#include "shell/dispatcher.h"

#include "exercise/exercise_files.h"
#include "exercise/exercise_run.h"
#include "menu/menu.h"
#include "platform/line_editor.h"
#include "results/list_results.h"
#include "results/register_result.h"
#include "results/results_window.h"
#include "shell/problem_box.h"
#include "shell/program.h"
#include "shell/settings.h"
#include "shell/sources.h"

namespace vedo::shell {

namespace {

void ShowIntroduction() {
  help::AttachHelpMouse();
  if (!help::ShowHelpTopic(Help, 1)) ProblemBox(HelpTextProblem);
}

// The line limit, edited in the parameters submenu.
void EditLinesPerExercise() {
  // No window is current while the menu runs, so these are screen
  // positions: the field lies on the line-count entry's row.
  bool escaped = false;
  platform::NumberEditor(" ", 7, 60, 5, 0x70, 0x70, 1, 5000, escaped, Settings.LinesPerExercise);
}

// A row exercise in the current language; the submenu that held the entry
// closes afterwards. Any other code does nothing.
void RunRowExercise(menu::CommandCode code) {
  const exercise::RowExercise* row = exercise::FindRowExercise(code);
  if (!row) return;
  exercise::RunExercise(exercise::ExerciseFileName(row->position, Settings.RussianText));
  menu::CloseTopSubmenu(*MainMenu);
}

}  // namespace

void CarryOut(menu::CommandCode code) {
  switch (code) {
    case 0:
      ShowIntroduction();
      break;
    case 14:
      Settings.RussianText = true;
      exercise::RunExercise(exercise::FreeTextFile);
      break;
    case 15:
      Settings.RussianText = false;
      exercise::RunExercise(exercise::LanguageTermsFile);
      break;
    case 41:
      EditLinesPerExercise();
      menu::CloseTopSubmenu(*MainMenu);
      break;
    case 42:
      Settings.RussianText = !Settings.RussianText;
      break;
    case 43:
      Settings.ShowWrongChars = !Settings.ShowWrongChars;
      break;
    case 44:
      Settings.LowerCaseText = !Settings.LowerCaseText;
      break;
    case 45:
      Settings.ShowKeyboard = !Settings.ShowKeyboard;
      break;
    case 46:
      Settings.ErrorBell = !Settings.ErrorBell;
      break;
    case 51:
      results::ShowResults();
      break;
    case 52:
      results::RegisterResult();
      break;
    case 53:
      results::ListResults();
      break;
    case 60:
      ShowSources();
      break;
    default:
      RunRowExercise(code);
      break;
  }
}

}  // namespace vedo::shell
