#include "shell/dispatcher.h"

#include "app/problem_box.h"
#include "app/settings.h"
#include "exercise/exercise_files.h"
#include "exercise/exercise_run.h"
#include "menu/menu.h"
#include "results/results_window.h"
#include "shell/program_objects.h"
#include "shell/sources.h"
#include "toolkit/number_editor.h"

namespace vedo::shell {

namespace {

void ShowIntroduction() {
  help::AttachHelpMouse();
  if (!help::ShowHelpTopic(Help, 1)) app::ProblemBox(app::HelpTextProblem);
}

// The line limit, edited in the parameters submenu.
void EditLinesPerExercise() {
  // No window is current while the menu runs, so these are screen
  // positions: the field lies on the line-count entry's row.
  bool escaped = false;
  platform::NumberEditor(" ", 60, 7, 5, 0x70, 0x70, 1, 5000, escaped,
                         app::Settings.LinesPerExercise);
}

// A row exercise in the current language; the submenu that held the entry
// closes afterwards. Any other code does nothing.
void RunRowExercise(menu::CommandCode code) {
  const exercise::RowExercise* row = exercise::FindRowExercise(code);
  if (!row) return;
  exercise::RunExercise(exercise::ExerciseFileName(row->position, app::Settings.RussianText));
  menu::CloseTopSubmenu(*MainMenu);
}

}  // namespace

void CarryOut(menu::CommandCode code) {
  switch (code) {
    case 0:
      ShowIntroduction();
      break;
    case 14:
      app::Settings.RussianText = true;
      exercise::RunExercise(exercise::FreeTextFile);
      break;
    case 15:
      app::Settings.RussianText = false;
      exercise::RunExercise(exercise::LanguageTermsFile);
      break;
    case 41:
      EditLinesPerExercise();
      menu::CloseTopSubmenu(*MainMenu);
      break;
    case 42:
      app::Settings.RussianText = !app::Settings.RussianText;
      break;
    case 43:
      app::Settings.ShowWrongChars = !app::Settings.ShowWrongChars;
      break;
    case 44:
      app::Settings.LowerCaseText = !app::Settings.LowerCaseText;
      break;
    case 45:
      app::Settings.ShowKeyboard = !app::Settings.ShowKeyboard;
      break;
    case 46:
      app::Settings.ErrorBell = !app::Settings.ErrorBell;
      break;
    case 51:
      results::ShowResults();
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
