#include "support/reset.h"

#include "app/settings.h"
#include "help/help_viewer.h"
#include "menu/menu_tree.h"
#include "platform/input.h"
#include "platform/mouse_state.h"
#include "platform/screen.h"
#include "results/exercise_stats.h"
#include "shell/program_objects.h"
#include "support/fresh_platform.h"
#include "support/fresh_windows.h"
#include "toolkit/pick_settings.h"

namespace vedo::testing {

void ResetProgramState() {
  shell::MainMenu.reset();
  app::ResetSettings();
  results::ResetExerciseStats();
  shell::Help = {};
  ForgetWindows();
  ResetMouse();
  ResetInput();
  ResetVideo();
}

}  // namespace vedo::testing
