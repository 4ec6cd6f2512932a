// The register commands reach the register through the dispatcher.
#include <gtest/gtest.h>

#include <string>

#include "results/register_screen_test.h"
#include "shell/dispatcher.h"
#include "shell/program_state.h"
#include "support/input_script.h"
#include "support/keys.h"
#include "support/script_names.h"

namespace vedo::shell {
namespace {

using namespace vedo::testing::script_names;

using DispatcherResultsTest = results::testing::RegisterScreenTest;

// Code 52 takes the typed name and records the result, and code 53 then lists it. Both run inside
// one script, so the steps flow from the first command into the second.
TEST_F(DispatcherResultsTest, RegisterThenListTheResult) {
  ProgramState state;
  state.ExerciseStats.ResultAvailable = true;
  state.ExerciseStats.Points = 321;
  state.ExerciseStats.WordsPerMinute = 54;
  state.ExerciseStats.ErrorCount = 3;
  RunScripted(console,
              {T("Ann"), K(keys::Enter),
               Checkpoint("listed",
                          [] {
                            // The row shows name, points, speed and errors in that order, so the
                            // three distinct numbers 321, 54 and 3 would reveal swapped columns.
                            EXPECT_EQ(TextAt(15, 7, 39), "      Ann       321        54         3");
                            EXPECT_EQ(CharAt(14, 7), 0x13);
                          }),
               K(keys::Esc)},
              [&state] {
                CarryOut(state, 52);
                CarryOut(state, 53);
                return 0;
              });
  // The name typed at the prompt also stays in the run's state.
  EXPECT_EQ(state.run.UserName, "Ann");
}

}  // namespace
}  // namespace vedo::shell
