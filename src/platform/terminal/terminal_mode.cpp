#include "platform/terminal/terminal_mode.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

namespace vedo::platform::terminal {

namespace {

// CAN first, so that a sequence cut off by a signal does not swallow the rest;
// the scroll region of a frame cut off there is set back to the whole screen.
constexpr char kResetBase[] =
    "\x18\x1b[0m\x1b[r\x1b[?1006l\x1b[?1003l\x1b[?1002l\x1b[?1000l\x1b[?7h\x1b[0 q\x1b[?25h"
    "\x1b[?1049l";
// The screen is cleared by the first frame drawn after it (or the notice of
// a small terminal), not here: once is enough.
constexpr char kSetupBase[] = "\x1b[?1049h\x1b[?7l\x1b[?25l";
constexpr char kMouseOn[] = "\x1b[?1000h\x1b[?1002h\x1b[?1003h\x1b[?1006h";

// Everything a signal handler needs, prepared beforehand.
struct SavedTerminal {
  int inFd = -1;
  int outFd = -1;
  termios original{};
  termios raw{};
  char setup[sizeof kSetupBase + sizeof kMouseOn] = {};
  int setupLength = 0;
  int pipe[2] = {-1, -1};
  // The window sizes asked for on taking the terminal and on giving it
  // back; empty until the program asks.
  char askSize[32] = {};
  int askSizeLength = 0;
  char restoreSize[32] = {};
  int restoreSizeLength = 0;
  // The same two sizes as numbers: a window the user has given another
  // size since is left as it is.
  winsize asked = {}, found = {};
};

SavedTerminal saved;
volatile sig_atomic_t active = 0;
// Set after the byte is in the pipe, so that a look at the request costs no
// failed read of an empty pipe at every frame.
volatile sig_atomic_t repaintRequested = 0;
bool handlersInstalled = false;

// How long the ways out wait for a terminal that takes nothing more: one
// that has stopped reading must not keep the program from ending.
constexpr int kExitPatienceMs = 5000;

// Writes every byte, also to a terminal whose file description is
// non-blocking (another program on it may have left it so): while it takes
// no more, waits until it does, at most patienceMs without progress
// (negative: without limit). Async-signal-safe. False when it gave up.
bool WriteWhole(int fd, const char* bytes, std::size_t length, int patienceMs) {
  while (length > 0) {
    const ssize_t done = write(fd, bytes, length);
    if (done > 0) {
      bytes += done;
      length -= static_cast<std::size_t>(done);
      continue;
    }
    if (done < 0 && errno == EINTR) continue;
    if (done < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      pollfd room{fd, POLLOUT, 0};
      const int ready = poll(&room, 1, patienceMs);
      if (ready > 0 || (ready < 0 && errno == EINTR)) continue;
    }
    return false;
  }
  return true;
}

// Whether the window now has one of the sizes given (columns × rows);
// false where the size cannot be had. Safe in a signal handler.
bool WindowIsOneOf(std::initializer_list<winsize> sizes) {
  winsize now{};
  if (ioctl(saved.outFd, TIOCGWINSZ, &now) != 0) return false;
  for (const winsize& size : sizes)
    if (now.ws_col == size.ws_col && now.ws_row == size.ws_row) return true;
  return false;
}

void ApplyProgramMode() {
  tcsetattr(saved.inFd, TCSANOW, &saved.raw);
  WriteWhole(saved.outFd, saved.setup, static_cast<std::size_t>(saved.setupLength),
             kExitPatienceMs);
  // Asked again only while the window is as small as it was found.
  if (saved.askSizeLength > 0 && WindowIsOneOf({saved.found}))
    WriteWhole(saved.outFd, saved.askSize, static_cast<std::size_t>(saved.askSizeLength),
               kExitPatienceMs);
}

// CSI 8 ; rows ; columns t into the buffer; its length.
template <std::size_t N>
int FormatSizeRequest(char (&buffer)[N], int columns, int rows) {
  const int length = std::snprintf(buffer, N, "\x1b[8;%d;%dt", rows, columns);
  return length > 0 && static_cast<std::size_t>(length) < N ? length : 0;
}

void NotifyRepaint() {
  const int savedErrno = errno;
  const char byte = 0;
  if (write(saved.pipe[1], &byte, 1) < 0) {
    // A full pipe already has a wake-up in it.
  }
  repaintRequested = 1;
  errno = savedErrno;
}

void OnEndingSignal(int signo) {
  LeaveTerminalMode();
  _exit(128 + signo);
}

void OnCrash(int signo) {
  LeaveTerminalMode();
  // The handler was reset to the default on entry; the signal, blocked while
  // the handler runs, ends the program as soon as the handler returns.
  raise(signo);
}

void OnResize(int) {
  NotifyRepaint();
}

// Continued after any stop, also one that no handler saw (SIGSTOP): the
// shell has had the terminal meanwhile and set its own modes, so the
// program's are set again before the screen is drawn anew. After SIGTSTP
// the terminal is not taken yet here; OnStop takes it.
void OnContinue(int) {
  const int savedErrno = errno;
  if (active) ApplyProgramMode();
  NotifyRepaint();
  errno = savedErrno;
}

void OnStop(int) {
  const int savedErrno = errno;
  const bool wasActive = active;
  LeaveTerminalMode();
  raise(SIGSTOP);
  // Continued: take the terminal again and draw everything anew.
  if (wasActive) {
    active = 1;
    ApplyProgramMode();
  }
  NotifyRepaint();
  errno = savedErrno;
}

void Install(int signo, void (*handler)(int), int flags) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = flags;
  sigaction(signo, &action, nullptr);
}

// Every signal whose default action ends the program, apart from SIGKILL.
// SIGPIPE is among them: the terminal itself never raises it, but a closed
// pipe on standard error or a kill -PIPE would end the program all the same.
constexpr int kEndingSignals[] = {SIGINT,    SIGTERM, SIGHUP,  SIGUSR1, SIGUSR2,   SIGALRM,
                                  SIGVTALRM, SIGPROF, SIGPIPE, SIGIO,   SIGSTKFLT, SIGPWR};
// Those whose default action also dumps core: raised again once the terminal
// is back, so that the core dump and the exit status stay as they would be.
constexpr int kCoreSignals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE,  SIGILL,
                                SIGQUIT, SIGTRAP, SIGSYS, SIGXCPU, SIGXFSZ};

// A stack overflow leaves no stack for the crash handler: it runs on a
// stack of its own. One already set up (by a sanitizer) is kept.
void ProvideCrashStack() {
  static char crashStack[64 * 1024];
  stack_t current{};
  if (sigaltstack(nullptr, &current) == 0 && !(current.ss_flags & SS_DISABLE)) return;
  stack_t own{};
  own.ss_sp = crashStack;
  own.ss_size = sizeof crashStack;
  sigaltstack(&own, nullptr);
}

void InstallHandlers() {
  if (handlersInstalled) return;
  handlersInstalled = true;
  ProvideCrashStack();
  for (const int signo : kEndingSignals) Install(signo, OnEndingSignal, 0);
  for (int signo = SIGRTMIN; signo <= SIGRTMAX; ++signo) Install(signo, OnEndingSignal, 0);
  for (const int signo : kCoreSignals) Install(signo, OnCrash, SA_RESETHAND | SA_ONSTACK);
  Install(SIGWINCH, OnResize, SA_RESTART);
  Install(SIGCONT, OnContinue, SA_RESTART);
  Install(SIGTSTP, OnStop, SA_RESTART);
  std::atexit(LeaveTerminalMode);
}

}  // namespace

bool EnterTerminalMode(int inFd, int outFd, bool mouse) {
  if (active) return true;
  if (tcgetattr(inFd, &saved.original) != 0) return false;
  saved.inFd = inFd;
  saved.outFd = outFd;
  saved.raw = saved.original;
  // Every key reaches the program: no signals from Ctrl-C, Ctrl-\ or Ctrl-Z,
  // no flow control on Ctrl-S / Ctrl-Q (the editors' keys), CR as it comes.
  saved.raw.c_iflag &= ~(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON | IXOFF);
  saved.raw.c_oflag &= ~OPOST;
  saved.raw.c_lflag &= ~(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
  saved.raw.c_cflag &= ~(CSIZE | PARENB);
  saved.raw.c_cflag |= CS8;
  saved.raw.c_cc[VMIN] = 1;
  saved.raw.c_cc[VTIME] = 0;

  saved.askSizeLength = 0;
  saved.restoreSizeLength = 0;
  std::memcpy(saved.setup, kSetupBase, sizeof kSetupBase - 1);
  saved.setupLength = sizeof kSetupBase - 1;
  if (mouse) {
    std::memcpy(saved.setup + saved.setupLength, kMouseOn, sizeof kMouseOn - 1);
    saved.setupLength += sizeof kMouseOn - 1;
  }
  if (saved.pipe[0] < 0) {
    if (pipe(saved.pipe) != 0) return false;
    for (const int fd : saved.pipe) {
      fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
      fcntl(fd, F_SETFD, FD_CLOEXEC);
    }
  }
  InstallHandlers();
  // Active before the first change, so that a signal meanwhile still gives
  // the terminal back; giving back what was not yet taken does no harm.
  active = 1;
  if (tcsetattr(inFd, TCSANOW, &saved.raw) != 0) {
    active = 0;
    return false;
  }
  WriteWhole(outFd, saved.setup, static_cast<std::size_t>(saved.setupLength), kExitPatienceMs);
  return true;
}

void LeaveTerminalMode() {
  if (!active) return;
  // No handler may find the terminal half given back: signals wait until it
  // is done, then find nothing left to do.
  sigset_t all, before;
  sigfillset(&all);
  sigprocmask(SIG_BLOCK, &all, &before);
  if (active) {
    WriteWhole(saved.outFd, kResetBase, sizeof kResetBase - 1, kExitPatienceMs);
    // Not over a size the user chose since: only from the one asked for
    // (or the one found, where the request has not been acted on yet).
    if (saved.restoreSizeLength > 0 && WindowIsOneOf({saved.asked, saved.found}))
      WriteWhole(saved.outFd, saved.restoreSize, static_cast<std::size_t>(saved.restoreSizeLength),
                 kExitPatienceMs);
    tcsetattr(saved.inFd, TCSANOW, &saved.original);
    active = 0;
  }
  sigprocmask(SIG_SETMASK, &before, nullptr);
}

void RequestWindowSize(int columns, int rows, int foundColumns, int foundRows) {
  if (!active) return;
  // Complete before a signal can find one half set.
  sigset_t all, before;
  sigfillset(&all);
  sigprocmask(SIG_BLOCK, &all, &before);
  saved.askSizeLength = FormatSizeRequest(saved.askSize, columns, rows);
  saved.restoreSizeLength = FormatSizeRequest(saved.restoreSize, foundColumns, foundRows);
  saved.asked = {static_cast<unsigned short>(rows), static_cast<unsigned short>(columns), 0, 0};
  saved.found = {static_cast<unsigned short>(foundRows), static_cast<unsigned short>(foundColumns),
                 0, 0};
  sigprocmask(SIG_SETMASK, &before, nullptr);
  SendToTerminal({saved.askSize, static_cast<std::size_t>(saved.askSizeLength)});
}

void SendToTerminal(std::string_view bytes) {
  sigset_t stops, before;
  sigemptyset(&stops);
  sigaddset(&stops, SIGTSTP);
  sigaddset(&stops, SIGCONT);
  sigprocmask(SIG_BLOCK, &stops, &before);
  WriteWhole(saved.outFd, bytes.data(), bytes.size(), -1);
  sigprocmask(SIG_SETMASK, &before, nullptr);
}

int RepaintNotifyFd() {
  return saved.pipe[0];
}

// A request made while the pipe is being drained leaves the flag set and a
// byte for the next look.
bool TakeRepaintRequest() {
  if (!repaintRequested) return false;
  repaintRequested = 0;
  char drain[64];
  while (saved.pipe[0] >= 0 && read(saved.pipe[0], drain, sizeof drain) > 0) {
  }
  return true;
}

}  // namespace vedo::platform::terminal
