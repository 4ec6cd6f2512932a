// The test process starts as ctest starts each test: the three standard
// descriptors open and every signal at its default, unblocked. A runner that
// starts the binary itself with standard input closed would otherwise hand
// descriptor 0 to the first pty or pipe a test opens, and the terminal tests
// would read their own screen as keys; one that ignores or blocks a signal
// would keep a test's child from ending when it is sent one.
#include <signal.h>

#include "platform/terminal/standard_streams.h"

namespace vedo {
namespace {

void DefaultEverySignal() {
  for (int signal = 1; signal < NSIG; ++signal) {
    struct sigaction action {};
    if (::sigaction(signal, nullptr, &action) == 0 && action.sa_handler == SIG_IGN) {
      action.sa_handler = SIG_DFL;
      ::sigaction(signal, &action, nullptr);
    }
  }
  sigset_t none;
  ::sigemptyset(&none);
  ::sigprocmask(SIG_SETMASK, &none, nullptr);
}

const bool CleanStart = [] {
  platform::terminal::OpenMissingStandardStreams();
  DefaultEverySignal();
  return true;
}();

}  // namespace
}  // namespace vedo
