#include "platform/halt.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>

#include "platform/console.h"
#include "support/quiet_console.h"
#include "support/console_fixture.h"
#include "support/temp_dir.h"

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

// Standard error a file that may not grow (ulimit -f 0): the message is
// lost, but the program still ends with its run-time error's status, not
// by the signal of a file too large. The same for Halt's note on standard
// output.
TEST_F(HaltDeathTest, AFileSizeLimitOnTheMessageStillGivesTheStatus) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const vedo::testing::TempDir temp;
  const std::string file = temp.Path("stream");
  const auto limitedStream = [&file](int stream) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    const rlimit none{0, RLIM_INFINITY};
    if (fd < 0 || ::dup2(fd, stream) < 0 || ::setrlimit(RLIMIT_FSIZE, &none) != 0) std::abort();
  };
  EXPECT_EXIT(
      {
        SetHaltHandler(nullptr);
        limitedStream(STDERR_FILENO);
        RunError(101, "vedo.res: writing the results register failed");
      },
      ::testing::ExitedWithCode(101), "");
  EXPECT_EXIT(
      {
        SetHaltHandler(nullptr);
        limitedStream(STDOUT_FILENO);
        Halt(3, "bye\n");
      },
      ::testing::ExitedWithCode(3), "");
}

}  // namespace
}  // namespace vedo::platform
