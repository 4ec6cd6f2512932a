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

void RunError(int code) {
  RunHaltHandler(code);
  CurrentConsole().Shutdown();
  std::fprintf(stderr, "Runtime error %d\n", code);
  std::exit(code);
}

}  // namespace vedo::platform
