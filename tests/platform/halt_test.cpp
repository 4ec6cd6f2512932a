/*
 * Checks how a program ends: the exit code that Halt and RunError carry, and what is written on
 * the way out. While a halt handler is in place, ending shows up as a HaltRequest exception that a
 * test can catch. The death tests clear the handler inside the child process, so the real exit
 * happens and its code and standard error can be matched.
 */
#include "platform/halt.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>

#include "platform/console.h"
#include "support/quiet_console.h"
#include "support/console_fixture.h"

namespace vedo::platform {
namespace {

using HaltTest = vedo::testing::ConsoleTest;

TEST_F(HaltTest, TestsSeeTheExitCode) {
  for (const int code : {0, 2, 100, 106, 203, 255}) {
    try {
      Halt(code);
      FAIL() << "Halt returned";
    } catch (const HaltRequest& halt) {
      EXPECT_EQ(halt.exitCode, code);
    }
    try {
      RunError(code);
      FAIL() << "RunError returned";
    } catch (const HaltRequest& halt) {
      EXPECT_EQ(halt.exitCode, code);
    }
  }
}

// A console that says on standard error when it is given back, so the
// order of the farewell and the report can be seen.
class NoisyConsole final : public vedo::testing::QuietConsole {
 public:
  void Shutdown() override { std::fputs("[console given back]\n", stderr); }
};

using HaltDeathTest = HaltTest;

TEST_F(HaltDeathTest, RunErrorReportsAfterTheConsoleIsGivenBack) {
  // The threadsafe style runs the test program afresh for the child, so the child does not start
  // from a half-used process.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        NoisyConsole noisy;
        InstallConsole(&noisy);
        SetHaltHandler(nullptr);
        RunError(101);
      },
      ::testing::ExitedWithCode(101), "^\\[console given back\\]\nRuntime error 101\n$");
}

TEST_F(HaltDeathTest, RunErrorGivesItsReasonOnTheSameLine) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        NoisyConsole noisy;
        InstallConsole(&noisy);
        SetHaltHandler(nullptr);
        RunError(5, "vedo.res: creating failed");
      },
      ::testing::ExitedWithCode(5),
      "^\\[console given back\\]\nRuntime error 5: vedo.res: creating failed\n$");
}

TEST_F(HaltDeathTest, HaltWritesItsNoteAfterTheConsoleIsGivenBack) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // A death test matches standard error alone, so standard output, where the note goes, is pointed
  // there. Flushing first keeps earlier buffered output out of the text the anchored pattern must
  // match.
  EXPECT_EXIT(
      {
        NoisyConsole noisy;
        InstallConsole(&noisy);
        SetHaltHandler(nullptr);
        std::fflush(stdout);
        dup2(STDERR_FILENO, STDOUT_FILENO);
        Halt(3, "bye\n");
      },
      ::testing::ExitedWithCode(3), "^\\[console given back\\]\nbye\n$");
}

}  // namespace
}  // namespace vedo::platform
