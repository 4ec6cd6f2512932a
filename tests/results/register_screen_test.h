// A fixture for the register's windows and prompt: the scripted console, a
// blue screen, fresh settings and figures, and a temporary directory as the
// current one, where the register file lives.
#pragma once

#include "app/run_state.h"
#include "platform/screen.h"
#include "results/exercise_stats.h"
#include "support/console_fixture.h"
#include "support/fresh_windows.h"
#include "support/temp_dir.h"
#include "toolkit/window.h"

namespace vedo::results::testing {

class RegisterScreenTest : public vedo::testing::ConsoleTest {
 protected:
  void SetUp() override {
    ConsoleTest::SetUp();
    platform::Video().textAttr = 0x17;
    platform::ClearScreen();
    files.Enter();
  }
  void TearDown() override {
    vedo::testing::ForgetWindows();
    ConsoleTest::TearDown();
  }

  app::RunState run;  // fresh settings, the name not yet entered
  ExerciseStatsRecord stats;
  vedo::testing::TempDir files;
};

}  // namespace vedo::results::testing
