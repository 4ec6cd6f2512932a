#include "shell/dispatcher.h"

#include "app/problem_box.h"
#include "app/settings.h"
#include "menu/menu.h"
#include "shell/command_codes.h"
#include "shell/main_menu.h"
#include "shell/program_objects.h"
#include "shell/sources.h"
#include "toolkit/number_editor.h"

namespace vedo::shell {

namespace {

void ShowIntroduction() {
  help::AttachHelpMouse();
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

}  // namespace

void CarryOut(menu::CommandCode code) {
  // The row exercises: the submenu that held the entry closes afterwards.
  if (commands::IsRowExercise(code)) return menu::CloseTopSubmenu(*MainMenu);
  switch (code) {
    case commands::Introduction:
      ShowIntroduction();
      break;
    case commands::FreeText:
      app::Settings.RussianText = true;
      break;
    case commands::LanguageTerms:
      app::Settings.RussianText = false;
      break;
    case commands::LinesPerExercise:
      EditLinesPerExercise();
      menu::CloseTopSubmenu(*MainMenu);
      break;
    case commands::TextLanguage:
      app::Settings.RussianText = !app::Settings.RussianText;
      break;
    case commands::WrongChars:
      app::Settings.ShowWrongChars = !app::Settings.ShowWrongChars;
      break;
    case commands::LetterCase:
      app::Settings.LowerCaseText = !app::Settings.LowerCaseText;
      break;
    case commands::Keyboard:
      app::Settings.ShowKeyboard = !app::Settings.ShowKeyboard;
      break;
    case commands::ErrorBell:
      app::Settings.ErrorBell = !app::Settings.ErrorBell;
      break;
    case commands::Sources:
      ShowSources();
      break;
    default:
      break;
  }
}

}  // namespace vedo::shell
