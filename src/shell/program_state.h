// What the program's run holds from start-up to shutdown: made by
// RunProgram, handed to the start-up, the command loop and the commands,
// which pass on to each part only what it uses.
#pragma once

#include <memory>

#include "app/run_state.h"
#include "help/help_handle.h"
#include "menu/menu_tree.h"
#include "results/exercise_stats.h"

namespace vedo::shell {

struct ProgramState {
  ProgramState() = default;
  // The menu's texts and help key refer into the state: it stays where it
  // was made.
  ProgramState(const ProgramState&) = delete;
  ProgramState& operator=(const ProgramState&) = delete;

  app::RunState run;
  // The figures of the current or last exercise.
  results::ExerciseStatsRecord ExerciseStats;
  // A result shown and not yet registered: work the user would lose.
  bool ResultUnregistered = false;
  // Built at start-up, freed at shutdown; its toggle texts read run.Settings.
  std::unique_ptr<menu::MenuTree> MainMenu;
  // Empty when the help file could not be opened.
  help::HelpHandle Help;
};

}  // namespace vedo::shell
