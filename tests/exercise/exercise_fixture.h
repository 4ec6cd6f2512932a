// Exercise tests: the scripted console, fresh settings, figures of the
// test's own, and a temporary current directory for the exercise files a
// test writes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/settings.h"
#include "exercise/keystroke_figures.h"
#include "results/exercise_stats.h"
#include "support/console_fixture.h"
#include "support/temp_dir.h"

namespace vedo::exercise {

class ExerciseTest : public vedo::testing::ConsoleTest {
 protected:
  void SetUp() override {
    ConsoleTest::SetUp();
    files.Enter();
  }

  // The lines, each ended by CR LF.
  void WriteLines(std::string_view name, const std::vector<std::string>& lines) const {
    std::string bytes;
    for (const std::string& line : lines) bytes += line + "\r\n";
    files.WriteFile(name, bytes);
  }

  app::SettingsRecord settings;  // the built-in values unless a test changes them
  results::ExerciseStatsRecord stats;
  KeystrokeFigures keys;  // what the keys of a check cost
  vedo::testing::TempDir files;
};

}  // namespace vedo::exercise
