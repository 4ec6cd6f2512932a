// The terminal given back when a signal ends the program: each case runs in
// a child process on a pseudo-terminal, so the signal ends only the child.
#include "platform/terminal/terminal_mode.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <set>
#include <string>

#include "support/pty_child.h"
#include "support/virtual_terminal.h"

namespace vedo::platform::terminal {
namespace {

using vedo::testing::VirtualTerminal;

class TerminalModeTest : public vedo::testing::PtyChildTest {
 protected:
  // Runs body in a child that has taken the terminal over; body tells the
  // parent it is ready with TellReady and then waits to be signalled.
  void Start(const std::function<void()>& body) {
    StartChild([&] {
      if (!EnterTerminalMode(slave, slave, true)) _exit(1);
      body();
      _exit(2);
    });
  }

  void ExpectTerminalGivenBack() {
    termios after{};
    ASSERT_EQ(tcgetattr(slave, &after), 0);
    EXPECT_EQ(after.c_lflag, shellModes.c_lflag);
    EXPECT_EQ(after.c_iflag, shellModes.c_iflag);
    EXPECT_EQ(after.c_oflag, shellModes.c_oflag);
  }
};

TEST_F(TerminalModeTest, EveryEndingSignalGivesTheTerminalBack) {
  struct Case {
    int signo;
    bool dumpsCore;  // raised again after the terminal is back
  };
  const Case cases[] = {
      {SIGINT, false},  {SIGTERM, false}, {SIGHUP, false},    {SIGQUIT, true},    {SIGUSR1, false},
      {SIGUSR2, false}, {SIGALRM, false}, {SIGPIPE, false},   {SIGVTALRM, false}, {SIGPROF, false},
      {SIGIO, false},   {SIGPWR, false},  {SIGSTKFLT, false}, {SIGXCPU, true},    {SIGXFSZ, true},
      {SIGSYS, true},   {SIGTRAP, true},  {SIGRTMIN, false},  {SIGRTMAX, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(strsignal(c.signo));
    sent.clear();
    ASSERT_NO_FATAL_FAILURE(Start([&] {
      TellReady();
      for (;;) pause();
    }));
    kill(child, c.signo);
    const int status = Finish();
    if (c.dumpsCore) {
      EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == c.signo) << status;
    } else {
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 128 + c.signo) << status;
    }
    ExpectTerminalGivenBack();
    VirtualTerminal terminal(80, 25);
    terminal.Feed(sent);
    EXPECT_EQ(terminal.modes, (std::set<int>{7, 25}));  // main screen, no mouse reports
  }
}

// Stops a runaway recursion never: read at every level, so that the
// compiler can neither end the recursion nor turn it into a loop.
volatile bool recursionEnds = false;

int Deeper(int depth) {
  volatile char frame[1024];
  frame[0] = static_cast<char>(depth);
  if (recursionEnds) return depth;
  return Deeper(depth + 1) + frame[0];
}

// Crashes inside the program, not signals from outside: the terminal is
// back before the program ends by the crash's own signal, also when the
// crash is a stack overflow and no stack is left for a handler.
TEST_F(TerminalModeTest, EveryCrashGivesTheTerminalBack) {
  struct Case {
    const char* name;
    int signo;
    void (*crash)();
  };
  const Case cases[] = {
      {"write to a read-only page", SIGSEGV,
       [] {
         void* page = mmap(nullptr, 4096, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
         *static_cast<volatile char*>(page) = 1;
       }},
      {"abort", SIGABRT, [] { std::abort(); }},
      {"stack overflow", SIGSEGV, [] { Deeper(0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sent.clear();
    tcsetattr(slave, TCSANOW, &shellModes);  // whatever the case before left
    ASSERT_NO_FATAL_FAILURE(Start([&] {
      TellReady();
      c.crash();
    }));
    const int status = Finish();
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == c.signo) << status;
    ExpectTerminalGivenBack();
    VirtualTerminal terminal(80, 25);
    terminal.Feed(sent);
    EXPECT_EQ(terminal.modes, (std::set<int>{7, 25}));  // main screen, no mouse reports
  }
}

// A signal that comes while the terminal is being given back must not cut
// the giving back short. The child's output is left unread, so that it
// stops inside the write of the reset; the signal comes then.
TEST_F(TerminalModeTest, SignalDuringLeavingStillGivesTheTerminalBack) {
  const std::string path = ttyname(slave);
  ASSERT_NO_FATAL_FAILURE(Start([&] {
    const int filler = open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY);
    // The pseudo-terminal moves bytes on in the background and keeps small
    // buffers aside: fill it, down to single bytes, until it takes no more
    // for a while.
    static const char block[512] = {};
    pollfd room{filler, POLLOUT, 0};
    do {
      for (const std::size_t size : {512, 64, 1})
        while (write(filler, block, size) > 0) {
        }
    } while (poll(&room, 1, 50) > 0);
    TellReady();
    LeaveTerminalMode();
    _exit(0);
  }));
  // Wait for the child to sleep in that write.
  const std::string stat = "/proc/" + std::to_string(child) + "/stat";
  for (int tries = 0; tries < 10000; ++tries) {
    std::ifstream file(stat);
    std::string pid, name, state;
    file >> pid >> name >> state;
    if (state == "S") break;
    usleep(1000);
  }
  kill(child, SIGTERM);
  const int status = Finish();
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 128 + SIGTERM) << status;
  ExpectTerminalGivenBack();
  EXPECT_NE(sent.find("\x1b[?1049l"), std::string::npos);  // back on the main screen
}

// A child forked from a process that has had the terminal takes it with a
// wake-up pipe of its own: a resize the child sees and leaves unread does
// not make every wait of the parent's find its pipe ready.
TEST(TerminalModeInTwoProcessesTest, ChildsRepaintRequestStaysTheChilds) {
  int master = -1, slave = -1;
  winsize size{25, 80, 0, 0};
  ASSERT_EQ(openpty(&master, &slave, nullptr, nullptr, &size), 0);
  fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
  ASSERT_TRUE(EnterTerminalMode(slave, slave, false));
  LeaveTerminalMode();
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (!EnterTerminalMode(slave, slave, false)) _exit(1);
    raise(SIGWINCH);
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  pollfd wakeUp{RepaintNotifyFd(), POLLIN, 0};
  EXPECT_EQ(poll(&wakeUp, 1, 0), 0) << "the child's wake-up reached the parent";
  EXPECT_FALSE(TakeRepaintRequest());
  close(master);
  close(slave);
}

}  // namespace
}  // namespace vedo::platform::terminal
