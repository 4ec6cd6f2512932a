// The register commands reach the register through the dispatcher.
#include <gtest/gtest.h>

#include <string>

#include "app/settings.h"
#include "results/exercise_stats.h"
#include "results/register_screen_test.h"
#include "shell/dispatcher.h"
#include "support/input_script.h"
#include "support/keys.h"
#include "support/script_names.h"

namespace vedo::shell {
namespace {

using namespace vedo::testing::script_names;

using DispatcherResultsTest = results::testing::RegisterScreenTest;

TEST_F(DispatcherResultsTest, RegisterThenListTheResult) {
  results::ExerciseStats.ResultAvailable = true;
  results::ExerciseStats.Points = 321;
  results::ExerciseStats.WordsPerMinute = 54;
  results::ExerciseStats.ErrorCount = 3;
  RunScripted(console,
              {T("Ann"), K(keys::Enter),
               Checkpoint("listed",
                          [] {
                            EXPECT_EQ(TextAt(15, 7, 39), "      Ann       321        54         3");
                            EXPECT_EQ(CharAt(14, 7), 0x13);
                          }),
               K(keys::Esc)},
              [] {
                CarryOut(52);
                CarryOut(53);
                return 0;
              });
  EXPECT_EQ(app::UserName, "Ann");
}

}  // namespace
}  // namespace vedo::shell
