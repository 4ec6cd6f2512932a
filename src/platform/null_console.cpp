#include "platform/null_console.h"

#include <cstdlib>

#include "platform/halt_handler.h"

namespace vedo::platform {

std::optional<InputEvent> NullConsole::NextEvent(int timeoutMs) {
  if (timeoutMs < 0) {
    // There is nothing to give back, so this ends as Halt(0) would.
    RunHaltHandler(0);
    std::exit(0);
  }
  return std::nullopt;
}

}  // namespace vedo::platform
