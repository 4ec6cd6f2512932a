#include "platform/halt.h"

#include <cstdio>
#include <cstdlib>

#include "platform/console.h"

namespace vedo::platform {

namespace {
HaltHandler handler = nullptr;
}

void SetHaltHandler(HaltHandler newHandler) {
  handler = newHandler;
}

void Halt(int exitCode, std::string_view note) {
  if (handler) handler(exitCode);
  CurrentConsole().Shutdown();
  if (!note.empty()) {
    std::fwrite(note.data(), 1, note.size(), stdout);
    std::fflush(stdout);
  }
  std::exit(exitCode);
}

void RunError(int code) {
  RunError(code, {});
}

void RunError(int code, std::string_view reason) {
  if (handler) handler(code);
  CurrentConsole().Shutdown();
  if (reason.empty())
    std::fprintf(stderr, "Runtime error %d\n", code);
  else
    std::fprintf(stderr, "Runtime error %d: %.*s\n", code, static_cast<int>(reason.size()),
                 reason.data());
  std::exit(code);
}

}  // namespace vedo::platform
