/*
 * Keeps one process-wide handler pointer; setting another replaces it, and null removes it.
 */
#include "platform/halt_handler.h"

namespace vedo::platform {

namespace {
HaltHandler handler = nullptr;
}

void SetHaltHandler(HaltHandler newHandler) {
  handler = newHandler;
}

void RunHaltHandler(int exitCode) {
  if (handler) handler(exitCode);
}

}  // namespace vedo::platform
