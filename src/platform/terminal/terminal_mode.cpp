#include "platform/terminal/terminal_mode.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

namespace vedo::platform::terminal {

namespace {

// CAN first, so that a sequence cut off by a signal does not swallow the rest;
// the scroll region of a frame cut off there is set back to the whole screen.
constexpr char ResetBase[] =
    "\x18\x1b[0m\x1b[r\x1b[?1006l\x1b[?1003l\x1b[?1002l\x1b[?1000l\x1b[?7h\x1b[0 q\x1b[?25h"
    "\x1b[?1049l";
// The screen is cleared by the first frame drawn after it (or the notice of
// a small terminal), not here: once is enough.
constexpr char SetupBase[] = "\x1b[?1049h\x1b[?7l\x1b[?25l";
constexpr char MouseOn[] = "\x1b[?1000h\x1b[?1002h\x1b[?1003h\x1b[?1006h";

// Everything a signal handler needs, prepared beforehand.
struct SavedTerminal {
  int inFd = -1;
  int outFd = -1;
  termios original{};
  termios raw{};
  char setup[sizeof SetupBase + sizeof MouseOn] = {};
  int setupLength = 0;
  int pipe[2] = {-1, -1};
  pid_t pipeOwner = 0;  // the process that made it
  // The window sizes asked for on taking the terminal and on giving it
  // back; empty until the program asks.
  char askSize[32] = {};
  int askSizeLength = 0;
  char restoreSize[32] = {};
  int restoreSizeLength = 0;
  // The same two sizes as numbers: a window the user has given another
  // size since is left as it is.
  winsize asked = {}, found = {};
  // The output's file status flags as found: the program writes without
  // blocking, so that a terminal that reads no more cannot keep an ending
  // signal waiting, and gives them back on every way out (the file
  // description is the shell's as well).
  int outFlags = 0;
};

// The flags the signal handlers and the code below set for each other:
// each a volatile sig_atomic_t, the one kind a handler may safely read and
// write.
struct SignalFlags {
  // The terminal is taken, so a signal gives it back.
  volatile sig_atomic_t active = 0;
  // Since the size was asked for: the resize that it brought about has
  // come, and one after it (or to a third size) that can only be the
  // user's.
  volatile sig_atomic_t ownResizeSeen = 0;
  volatile sig_atomic_t userResized = 0;
  // Counts the stops and continues: a frame that one came in the middle of
  // is given up, since the whole screen is drawn anew after it.
  volatile sig_atomic_t stopsAndContinues = 0;
  // Set after the byte is in the pipe, so that a look at the request costs
  // no failed read of an empty pipe at every frame.
  volatile sig_atomic_t repaintRequested = 0;
};

// The terminal as the program holds it: the modes to give back, the flags,
// and whether the handlers are in (they go in once a run, however often the
// terminal is taken).
struct TerminalState {
  SavedTerminal saved;
  SignalFlags flags;
  bool handlersInstalled = false;
};
// At namespace scope: a signal handler can reach nothing else, and this
// must be there before the first handler goes in and after the last runs
// (the handlers stay for the run, and the way out runs at exit too).
TerminalState shared;

// How long the ways out wait in all for a terminal that takes nothing more:
// one that has stopped reading must not keep the program from ending.
constexpr int ExitPatienceMs = 5000;
// How long the way out waits for the terminal to tell its size.
constexpr int SizeAnswerMs = 500;

// Milliseconds of the monotonic clock. Async-signal-safe.
long long NowMs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

constexpr long long NoDeadline = -1;

// The wait left until deadline for poll: -1 without one, 0 once past.
int WaitLeft(long long deadline) {
  if (deadline == NoDeadline) return -1;
  const long long left = deadline - NowMs();
  return left <= 0 ? 0 : static_cast<int>(left);
}

// Writes every byte to a terminal that takes what it can without blocking:
// while it takes no more, waits in poll, where signals get through, until
// it does or the deadline (monotonic ms, or NoDeadline) passes. Gives the
// rest up when a stop or continue has come since the count given in
// (unless that is null). Async-signal-safe. False when it gave up.
bool WriteWhole(int fd, const char* bytes, std::size_t length, long long deadline,
                const sig_atomic_t* stopsBefore = nullptr) {
  while (length > 0) {
    if (stopsBefore && *stopsBefore != shared.flags.stopsAndContinues) return false;
    const ssize_t done = write(fd, bytes, length);
    if (done > 0) {
      bytes += done;
      length -= static_cast<std::size_t>(done);
      continue;
    }
    if (done < 0 && errno == EINTR) continue;
    if (done < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      pollfd room{fd, POLLOUT, 0};
      const int ready = poll(&room, 1, WaitLeft(deadline));
      if (ready > 0 && !(room.revents & (POLLERR | POLLNVAL))) continue;
      if (ready < 0 && errno == EINTR) continue;
    }
    return false;
  }
  return true;
}

bool WriteWhole(int fd, const char* bytes, int length, long long deadline) {
  return WriteWhole(fd, bytes, static_cast<std::size_t>(length), deadline);
}

void SetOutputBlocking(bool blocking) {
  fcntl(shared.saved.outFd, F_SETFL,
        blocking ? shared.saved.outFlags : shared.saved.outFlags | O_NONBLOCK);
}

bool SameSize(const winsize& a, const winsize& b) {
  return a.ws_col == b.ws_col && a.ws_row == b.ws_row;
}

// Reads the answer to CSI 18 t (CSI 8 ; rows ; columns t) from the input,
// up to the answer to the device attributes asked after it (CSI ? ... c),
// which every terminal gives, so that a terminal that does not tell its
// size is not waited for long, and no late answer reaches the shell. Other
// bytes (keys typed at the end) are dropped. Async-signal-safe. False
// without an answer.
bool ReadSizeAnswer(long long deadline, winsize& answer) {
  // The state of the parse: 0 outside; 1 after ESC; 2 after CSI;
  // 3, 4 in the rows and columns of a size; 5 in the attributes.
  int state = 0;
  int numbers[2] = {0, 0};
  bool answered = false;
  for (;;) {
    pollfd input{shared.saved.inFd, POLLIN, 0};
    const int ready = poll(&input, 1, WaitLeft(deadline));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0 || !(input.revents & POLLIN)) return answered;
    char bytes[256];
    const ssize_t count = read(shared.saved.inFd, bytes, sizeof bytes);
    if (count < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (count <= 0) return answered;
    for (ssize_t at = 0; at < count; ++at) {
      const char byte = bytes[at];
      if (byte == '\x1b') {
        state = 1;
      } else if (state == 1) {
        state = byte == '[' ? 2 : 0;
      } else if (state == 2 && byte == '?') {
        state = 5;
      } else if (state == 2 && byte == '8') {
        numbers[0] = numbers[1] = 0;
        state = 3;
      } else if (state == 3 && byte == ';' && numbers[0] == 0) {
        // The 8 itself, before the rows.
      } else if ((state == 3 || state == 4) && byte >= '0' && byte <= '9') {
        int& number = numbers[state - 3];
        number = number < 10000 ? number * 10 + (byte - '0') : number;
      } else if (state == 3 && byte == ';') {
        state = 4;
      } else if (state == 4 && byte == 't') {
        answer = {static_cast<unsigned short>(numbers[0]), static_cast<unsigned short>(numbers[1]),
                  0, 0};
        answered = true;
        state = 0;
      } else if (state == 5 && byte == 'c') {
        return answered;
      } else if (state != 5 || !((byte >= '0' && byte <= '9') || byte == ';')) {
        state = 0;
      }
    }
  }
}

// Whether the size VEDO asked for is still the window's and its own: no
// resize after its own, and the terminal says so where it can tell (where
// it cannot, the window's size as the system has it).
bool StillTheAskedSize(long long deadline);

// Whether the window now has one of the sizes given (columns × rows);
// false where the size cannot be had. Safe in a signal handler.
bool WindowIsOneOf(std::initializer_list<winsize> sizes) {
  winsize now{};
  if (ioctl(shared.saved.outFd, TIOCGWINSZ, &now) != 0) return false;
  for (const winsize& size : sizes)
    if (now.ws_col == size.ws_col && now.ws_row == size.ws_row) return true;
  return false;
}

void ApplyProgramMode() {
  SavedTerminal& saved = shared.saved;
  tcsetattr(saved.inFd, TCSANOW, &saved.raw);
  SetOutputBlocking(false);
  const long long deadline = NowMs() + ExitPatienceMs;
  WriteWhole(saved.outFd, saved.setup, saved.setupLength, deadline);
  // Asked again only while the window is as small as it was found.
  if (saved.askSizeLength > 0 && WindowIsOneOf({saved.found})) {
    shared.flags.ownResizeSeen = 0;
    shared.flags.userResized = 0;
    WriteWhole(saved.outFd, saved.askSize, saved.askSizeLength, deadline);
  }
}

bool StillTheAskedSize(long long deadline) {
  if (shared.flags.userResized) return false;
  static constexpr char AskSize[] = "\x1b[18t\x1b[c";
  winsize answer{};
  if (WriteWhole(shared.saved.outFd, AskSize, static_cast<int>(sizeof AskSize - 1), deadline) &&
      ReadSizeAnswer(std::min(deadline, NowMs() + SizeAnswerMs), answer))
    return SameSize(answer, shared.saved.asked);
  // Or where the request has not been acted on yet, the size found.
  return WindowIsOneOf({shared.saved.asked, shared.saved.found});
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
  if (write(shared.saved.pipe[1], &byte, 1) < 0) {
    // A full pipe already has a wake-up in it.
  }
  shared.flags.repaintRequested = 1;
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

// The first resize to the size asked for is the program's own; any after
// it, or one to a third size, is the user's.
void OnResize(int) {
  const int savedErrno = errno;
  if (shared.saved.askSizeLength > 0 && !shared.flags.userResized) {
    if (shared.flags.ownResizeSeen)
      shared.flags.userResized = 1;
    else if (WindowIsOneOf({shared.saved.asked}))
      shared.flags.ownResizeSeen = 1;
    else if (!WindowIsOneOf({shared.saved.found}))
      shared.flags.userResized = 1;
  }
  errno = savedErrno;
  NotifyRepaint();
}

// Continued after any stop, also one that no handler saw (SIGSTOP): the
// shell has had the terminal meanwhile and set its own modes, so the
// program's are set again before the screen is drawn anew. After SIGTSTP
// the terminal is not taken yet here; OnStop takes it.
void OnContinue(int) {
  const int savedErrno = errno;
  shared.flags.stopsAndContinues = shared.flags.stopsAndContinues + 1;
  if (shared.flags.active) ApplyProgramMode();
  NotifyRepaint();
  errno = savedErrno;
}

void OnStop(int) {
  const int savedErrno = errno;
  shared.flags.stopsAndContinues = shared.flags.stopsAndContinues + 1;
  const bool wasActive = shared.flags.active;
  LeaveTerminalMode();
  raise(SIGSTOP);
  // Continued: take the terminal again and draw everything anew.
  if (wasActive) {
    shared.flags.active = 1;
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
constexpr int EndingSignals[] = {SIGINT,    SIGTERM, SIGHUP,  SIGUSR1, SIGUSR2,   SIGALRM,
                                 SIGVTALRM, SIGPROF, SIGPIPE, SIGIO,   SIGSTKFLT, SIGPWR};
// Those whose default action also dumps core: raised again once the terminal
// is back, so that the core dump and the exit status stay as they would be.
constexpr int CoreSignals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE,  SIGILL,
                               SIGQUIT, SIGTRAP, SIGSYS, SIGXCPU, SIGXFSZ};

constexpr std::size_t CrashStackSize = 64 * 1024;

// A stack overflow leaves no stack for the crash handler: it runs on a
// stack of its own. One already set up (by a sanitizer) is kept. The stack
// is mapped once and never given back: the kernel holds it for the run,
// before the first handler goes in, and nothing in the program reads it.
void ProvideCrashStack() {
  stack_t current{};
  if (sigaltstack(nullptr, &current) == 0 && !(current.ss_flags & SS_DISABLE)) return;
  void* const crashStack = mmap(nullptr, CrashStackSize, PROT_READ | PROT_WRITE,
                                MAP_PRIVATE | MAP_ANONYMOUS | MAP_STACK, -1, 0);
  if (crashStack == MAP_FAILED) return;
  stack_t own{};
  own.ss_sp = crashStack;
  own.ss_size = CrashStackSize;
  sigaltstack(&own, nullptr);
}

void InstallHandlers() {
  if (shared.handlersInstalled) return;
  shared.handlersInstalled = true;
  ProvideCrashStack();
  for (const int signo : EndingSignals) Install(signo, OnEndingSignal, 0);
  for (int signo = SIGRTMIN; signo <= SIGRTMAX; ++signo) Install(signo, OnEndingSignal, 0);
  for (const int signo : CoreSignals) Install(signo, OnCrash, SA_RESETHAND | SA_ONSTACK);
  Install(SIGWINCH, OnResize, SA_RESTART);
  Install(SIGCONT, OnContinue, SA_RESTART);
  Install(SIGTSTP, OnStop, SA_RESTART);
  std::atexit(LeaveTerminalMode);
}

}  // namespace

bool EnterTerminalMode(int inFd, int outFd, bool mouse) {
  SavedTerminal& saved = shared.saved;
  if (shared.flags.active) return true;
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
  std::memcpy(saved.setup, SetupBase, sizeof SetupBase - 1);
  saved.setupLength = sizeof SetupBase - 1;
  if (mouse) {
    std::memcpy(saved.setup + saved.setupLength, MouseOn, sizeof MouseOn - 1);
    saved.setupLength += sizeof MouseOn - 1;
  }
  // A child forked from a process that had the terminal has its pipe: a
  // wake-up written there would reach the parent without the parent's
  // flag, and its every wait would find the pipe ready. Each makes its own.
  if (saved.pipe[0] >= 0 && saved.pipeOwner != getpid()) {
    close(saved.pipe[0]);
    close(saved.pipe[1]);
    saved.pipe[0] = saved.pipe[1] = -1;
  }
  if (saved.pipe[0] < 0) {
    if (pipe(saved.pipe) != 0) return false;
    saved.pipeOwner = getpid();
    for (const int fd : saved.pipe) {
      fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
      fcntl(fd, F_SETFD, FD_CLOEXEC);
    }
  }
  const int outFlags = fcntl(outFd, F_GETFL);
  if (outFlags < 0) return false;
  saved.outFlags = outFlags;
  InstallHandlers();
  // Active before the first change, so that a signal meanwhile still gives
  // the terminal back; giving back what was not yet taken does no harm.
  shared.flags.active = 1;
  if (tcsetattr(inFd, TCSANOW, &saved.raw) != 0) {
    shared.flags.active = 0;
    return false;
  }
  SetOutputBlocking(false);
  WriteWhole(outFd, saved.setup, saved.setupLength, NowMs() + ExitPatienceMs);
  return true;
}

void LeaveTerminalMode() {
  SavedTerminal& saved = shared.saved;
  if (!shared.flags.active) return;
  // No handler may find the terminal half given back: signals wait until it
  // is done, then find nothing left to do.
  sigset_t all, before;
  sigfillset(&all);
  sigprocmask(SIG_BLOCK, &all, &before);
  if (shared.flags.active) {
    // Five seconds in all for everything the terminal is sent here.
    const long long deadline = NowMs() + ExitPatienceMs;
    WriteWhole(saved.outFd, ResetBase, static_cast<int>(sizeof ResetBase - 1), deadline);
    // Not over a size the user chose since: only from the one asked for.
    if (saved.restoreSizeLength > 0 && StillTheAskedSize(deadline))
      WriteWhole(saved.outFd, saved.restoreSize, saved.restoreSizeLength, deadline);
    tcsetattr(saved.inFd, TCSANOW, &saved.original);
    SetOutputBlocking(true);
    shared.flags.active = 0;
  }
  sigprocmask(SIG_SETMASK, &before, nullptr);
}

void RequestWindowSize(int columns, int rows, int foundColumns, int foundRows) {
  SavedTerminal& saved = shared.saved;
  if (!shared.flags.active) return;
  // Complete before a signal can find one half set.
  sigset_t all, before;
  sigfillset(&all);
  sigprocmask(SIG_BLOCK, &all, &before);
  saved.askSizeLength = FormatSizeRequest(saved.askSize, columns, rows);
  saved.restoreSizeLength = FormatSizeRequest(saved.restoreSize, foundColumns, foundRows);
  saved.asked = {static_cast<unsigned short>(rows), static_cast<unsigned short>(columns), 0, 0};
  saved.found = {static_cast<unsigned short>(foundRows), static_cast<unsigned short>(foundColumns),
                 0, 0};
  shared.flags.ownResizeSeen = 0;
  shared.flags.userResized = 0;
  sigprocmask(SIG_SETMASK, &before, nullptr);
  SendToTerminal({saved.askSize, static_cast<std::size_t>(saved.askSizeLength)});
}

void SendToTerminal(std::string_view bytes) {
  if (!shared.flags.active) return;
  const sig_atomic_t stops = shared.flags.stopsAndContinues;
  WriteWhole(shared.saved.outFd, bytes.data(), bytes.size(), NoDeadline, &stops);
}

int RepaintNotifyFd() {
  return shared.saved.pipe[0];
}

// The pipe is drained whatever the flag says, so that a byte left by a
// request already taken cannot keep every later wait awake; a request made
// while it is being drained is still seen in the flag, read after.
bool TakeRepaintRequest() {
  char drain[64];
  while (shared.saved.pipe[0] >= 0 && read(shared.saved.pipe[0], drain, sizeof drain) > 0) {
  }
  if (!shared.flags.repaintRequested) return false;
  shared.flags.repaintRequested = 0;
  return true;
}

}  // namespace vedo::platform::terminal
