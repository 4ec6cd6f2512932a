#include "support/reset.h"

#include "app/settings.h"
#include "help/help_viewer.h"
#include "menu/menu_engine.h"
#include "menu/menu_tree.h"
#include "results/exercise_stats.h"
#include "shell/program_objects.h"
#include "toolkit/pick_keys.h"
#include "toolkit/pick_list.h"
#include "toolkit/pick_settings.h"
#include "toolkit/window_show.h"

namespace vedo::testing {

void ResetProgramState() {
  shell::MainMenu.reset();
  app::ResetSettings();
  results::ResetExerciseStats();
  shell::Help = {};
  toolkit::ResetPickListForTests();
  toolkit::ResetPickKeysForTests();
  menu::ResetMenuEngineForTests();
  toolkit::ResetWindowsForTests();
}

}  // namespace vedo::testing
