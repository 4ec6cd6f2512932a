#include "platform/halt.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "platform/console.h"

namespace vedo::platform {

namespace {

// The last words go to a standard stream that may be a file past the
// process's size limit: the write then fails instead of ending the program
// by a signal, so that it still ends with its own status.
void WriteLastWordsWithinTheFileSizeLimit() {
  std::signal(SIGXFSZ, SIG_IGN);
}

}  // namespace

void Halt(int exitCode, std::string_view note) {
  RunHaltHandler(exitCode);
  CurrentConsole().Shutdown();
  WriteLastWordsWithinTheFileSizeLimit();
  if (!note.empty()) {
    std::fwrite(note.data(), 1, note.size(), stdout);
    std::fflush(stdout);
  }
  std::exit(exitCode);
}

void HaltOnBreak() {
  Halt(BreakExitCode, "^C\n");
}

void RunError(int code) {
  RunError(code, {});
}

void RunError(int code, std::string_view reason) {
  RunHaltHandler(code);
  CurrentConsole().Shutdown();
  WriteLastWordsWithinTheFileSizeLimit();
  if (reason.empty())
    std::fprintf(stderr, "Runtime error %d\n", code);
  else
    std::fprintf(stderr, "Runtime error %d: %.*s\n", code, static_cast<int>(reason.size()),
                 reason.data());
  std::exit(code);
}

}  // namespace vedo::platform
