#include "platform/terminal/standard_streams.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vedo::platform::terminal {
namespace {

bool IsDevNull(int fd) {
  struct stat opened {};
  struct stat null {};
  return fstat(fd, &opened) == 0 && stat("/dev/null", &null) == 0 && S_ISCHR(opened.st_mode) &&
         opened.st_rdev == null.st_rdev;
}

// Started with standard input and error closed (`vedo 0<&- 2>&-`): what the
// program opens later, the wake-up pipe among it, must not take their
// places, or a later "Runtime error" line would go into the pipe. Runs in a
// child, whose descriptors can be closed without harm.
TEST(StandardStreamsTest, ClosedStreamsAreNotTakenByWhatTheProgramOpens) {
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(STDIN_FILENO);
    close(STDERR_FILENO);
    OpenMissingStandardStreams();
    int wakeUp[2];
    if (pipe(wakeUp) != 0) _exit(1);
    const bool ok = IsDevNull(STDIN_FILENO) && IsDevNull(STDERR_FILENO) &&
                    wakeUp[0] > STDERR_FILENO && wakeUp[1] > STDERR_FILENO;
    _exit(ok ? 0 : 2);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

}  // namespace
}  // namespace vedo::platform::terminal
