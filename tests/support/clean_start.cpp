// The test process starts as ctest starts each test: the three standard
// descriptors open and every signal at its default, unblocked. A runner that
// starts the binary itself with standard input closed would otherwise hand
// descriptor 0 to the first pty or pipe a test opens, and the terminal tests
// would read their own screen as keys; one that ignores or blocks a signal
// would keep a test's child from ending when it is sent one.
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>

namespace {

void OpenClosedStandardDescriptors() {
  for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
    if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    // The lowest free descriptor is this one, the lower ones being open.
    const int opened = ::open("/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY);
    if (opened != fd && opened >= 0) {
      ::dup2(opened, fd);
      ::close(opened);
    }
  }
}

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
  OpenClosedStandardDescriptors();
  DefaultEverySignal();
  return true;
}();

}  // namespace
