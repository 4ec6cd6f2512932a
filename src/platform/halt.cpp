/*
 * Both endings run the halt handler first, so one that throws leaves the console up and nothing
 * printed, then shut the console down before writing their message.
 */
#include "platform/halt.h"

#include <cstdio>
#include <cstdlib>

#include "platform/console.h"

namespace vedo::platform {

void Halt(int exitCode, std::string_view note) {
  RunHaltHandler(exitCode);
  CurrentConsole().Shutdown();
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
  // The length is passed with the text, since a string_view need not end in a zero byte.
  if (reason.empty())
    std::fprintf(stderr, "Runtime error %d\n", code);
  else
    std::fprintf(stderr, "Runtime error %d: %.*s\n", code, static_cast<int>(reason.size()),
                 reason.data());
  std::exit(code);
}

}  // namespace vedo::platform
