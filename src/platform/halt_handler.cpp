#include "platform/halt_handler.h"

namespace vedo::platform {

namespace {
// Set by a test, a fuzz target or a tool that goes on after the program's
// end; none in the program itself.
HaltHandler handler = nullptr;
}

void SetHaltHandler(HaltHandler newHandler) {
  handler = newHandler;
}

void RunHaltHandler(int exitCode) {
  if (handler) handler(exitCode);
}

}  // namespace vedo::platform
