#include "shell/dispatcher.h"

#include "app/problem_box.h"
#include "app/settings.h"
#include "menu/menu.h"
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
  toolkit::NumberEditor(" ", 60, 7, 5, 0x70, 0x70, 1, 5000, escaped,
                        app::Settings.LinesPerExercise);
}

}  // namespace

void CarryOut(menu::CommandCode code) {
  switch (code) {
    case 0:
      ShowIntroduction();
      break;
    case 14:
      app::Settings.RussianText = true;
      break;
    case 15:
      app::Settings.RussianText = false;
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
    case 60:
      ShowSources();
      break;
    // The row exercises: the submenu that held the entry closes afterwards.
    case 111:
    case 112:
    case 113:
    case 121:
    case 122:
    case 123:
    case 124:
    case 125:
    case 131:
    case 132:
    case 133:
    case 134:
      menu::CloseTopSubmenu(*MainMenu);
      break;
    default:
      break;
  }
}

}  // namespace vedo::shell
