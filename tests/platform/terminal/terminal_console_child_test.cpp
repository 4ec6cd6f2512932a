// The console in a child process on a pseudo-terminal, for what a test
// cannot do to its own process: stop and continue it, and leave it blocked
// on a terminal that nobody reads.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "platform/cp866.h"
#include "platform/mouse.h"
#include "platform/pc.h"
#include "platform/present.h"
#include "platform/screen.h"
#include "platform/terminal/terminal_console.h"
#include "support/pty_child.h"
#include "support/virtual_terminal.h"

namespace vedo::platform::terminal {
namespace {

using namespace vedo::platform::literals;
using namespace std::chrono_literals;
using vedo::testing::VirtualTerminal;

class ConsoleInChildTest : public vedo::testing::PtyChildTest {
 protected:
  void SetUp() override {
    setenv("TERM", "xterm-256color", 1);
    unsetenv("VEDO_NO_MOUSE");
    PtyChildTest::SetUp();
  }

  // Runs body in a child that has opened the console on the terminal; the
  // parent goes on once body has called TellReady.
  void Start(const std::function<void(TerminalConsole&)>& body) {
    StartChild([&] {
      TerminalConsole console;
      std::string error;
      if (!console.Open(slave, slave, error)) _exit(1);
      const Pc pc{&console};
      body(console);
      console.Shutdown();
      _exit(0);
    });
  }
};

bool Raw(int fd) {
  termios modes{};
  return tcgetattr(fd, &modes) == 0 && !(modes.c_lflag & (ICANON | ECHO));
}

// Stopped by a signal it sees (SIGTSTP) or one it cannot (SIGSTOP); the
// shell meanwhile sets its own modes. Continued, the program takes the
// terminal again and draws the whole screen anew.
TEST_F(ConsoleInChildTest, ContinuedAfterAStopTheTerminalIsTheProgramsAgain) {
  for (const int stop : {SIGSTOP, SIGTSTP}) {
    SCOPED_TRACE(strsignal(stop));
    ASSERT_NO_FATAL_FAILURE(Start([&](TerminalConsole& console) {
      Video().textAttr = 0x17;
      ClearScreen();
      PutText("Привет"_cp, 3, 2, 0x4F);
      HideCursor();
      console.Present(ScreenFrame());
      TellReady();
      for (;;) console.NextEvent(-1);
    }));
    kill(child, stop);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, WUNTRACED), child);
    ASSERT_TRUE(WIFSTOPPED(status));
    ASSERT_EQ(tcsetattr(slave, TCSANOW, &shellModes), 0);
    Drain();
    sent.clear();

    kill(child, SIGCONT);
    VirtualTerminal terminal(80, 25);
    EXPECT_TRUE(ReadUntil([&] {
      terminal = VirtualTerminal(80, 25);
      terminal.Feed(sent);
      return terminal.at(2, 1).glyph == "П" && terminal.at(7, 1).glyph == "т" &&
             terminal.at(79, 24).background == 44;
    })) << "the screen was not drawn anew";
    EXPECT_TRUE(Raw(slave)) << "the terminal is in the shell's modes";
    EXPECT_TRUE(terminal.modes.count(1049));  // alternate screen
    EXPECT_TRUE(terminal.modes.count(1006));  // mouse reports
    EXPECT_FALSE(terminal.cursorVisible);

    kill(child, SIGTERM);
    status = Finish();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 128 + SIGTERM) << status;
    sent.clear();
  }
}

// Another program on the terminal has left it non-blocking and nobody
// reads for a while: every frame and the whole restore still arrive, at a
// normal end and when a signal ends the program.
TEST_F(ConsoleInChildTest, NonBlockingTerminalLosesNoOutput) {
  constexpr int Frames = 64;
  for (const int ending : {0, SIGTERM}) {
    SCOPED_TRACE(ending ? strsignal(ending) : "normal end");
    ASSERT_NO_FATAL_FAILURE(Start([&](TerminalConsole& console) {
      fcntl(slave, F_SETFL, fcntl(slave, F_GETFL) | O_NONBLOCK);
      TellReady();
      for (int frame = 0; frame < Frames; ++frame) {
        const std::uint8_t attr = frame % 2 ? 0x4F : 0x17;
        FillRect({1, 1, ScreenWidth, ScreenHeight},
                 Cell{static_cast<std::uint8_t>(0x80 + frame % 32), attr});
        console.Present(ScreenFrame());
      }
      if (ending) raise(ending);
    }));
    std::this_thread::sleep_for(1s);
    const int status = Finish();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == (ending ? 128 + ending : 0)) << status;
    VirtualTerminal terminal(80, 25);
    terminal.Feed(sent);
    // The last frame: "Я" (0x9F) in bright white on red everywhere.
    for (int row = 0; row < ScreenHeight; ++row)
      for (int column = 0; column < ScreenWidth; ++column) {
        ASSERT_EQ(terminal.at(column, row).glyph, "Я") << column << "," << row;
        ASSERT_EQ(terminal.at(column, row).background, 41) << column << "," << row;
      }
    EXPECT_EQ(terminal.modes, (std::set<int>{7, 25}));
    EXPECT_TRUE(sent.ends_with("\x1b[?1049l")) << "the restore was cut off";
    sent.clear();
  }
}

// Fills the terminal until it takes no more: the pseudo-terminal moves
// bytes on in the background and keeps small buffers aside, so down to
// single bytes, until no room comes for a while. The descriptor's blocking
// mode stays as it was.
void FillTerminal(int fd) {
  const int flags = fcntl(fd, F_GETFL);
  fcntl(fd, F_SETFL, flags | O_NONBLOCK);
  static const char block[512] = {};
  pollfd room{fd, POLLOUT, 0};
  do {
    for (const std::size_t size : {512, 64, 1})
      while (write(fd, block, size) > 0) {
      }
  } while (poll(&room, 1, 50) > 0);
  fcntl(fd, F_SETFL, flags);
}

// The child presents frames that change all over, without end, as the
// spinner and a redraw do, on a terminal that nobody reads: the frame
// waits for the terminal.
void PresentWithoutEnd(TerminalConsole& console) {
  for (unsigned frame = 0;; ++frame) {
    FillRect({1, 1, ScreenWidth, ScreenHeight},
             Cell{static_cast<std::uint8_t>(0x80 + frame % 32),
                  frame % 2 ? std::uint8_t{0x4F} : std::uint8_t{0x17}});
    console.Present(ScreenFrame());
  }
}

// Waits, without reading, at most limit for the child to end or stop.
std::optional<int> WaitWithoutReading(pid_t child, std::chrono::milliseconds limit,
                                      int options = 0) {
  const auto until = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < until) {
    int status = 0;
    if (waitpid(child, &status, WNOHANG | options) == child) return status;
    std::this_thread::sleep_for(20ms);
  }
  return std::nullopt;
}

// A terminal that has stopped reading while a frame waits for it: an
// ending signal ends the program within the five seconds of the way out,
// with the signal's status, and the terminal's modes and its blocking mode
// (shared with the shell) are given back. Where reading resumes meanwhile,
// the whole restore arrives.
TEST_F(ConsoleInChildTest, EndingSignalEndsTheWaitForAStalledTerminal) {
  for (const bool readsAgain : {false, true}) {
    SCOPED_TRACE(readsAgain ? "reading resumes" : "nobody reads");
    const int flagsBefore = fcntl(slave, F_GETFL);
    ASSERT_NO_FATAL_FAILURE(Start([&](TerminalConsole& console) {
      FillTerminal(slave);
      TellReady();
      PresentWithoutEnd(console);
    }));
    std::this_thread::sleep_for(500ms);
    const auto signalled = std::chrono::steady_clock::now();
    kill(child, SIGTERM);
    std::optional<int> status;
    if (readsAgain) {
      std::this_thread::sleep_for(1s);
      status = Finish();
    } else {
      status = WaitWithoutReading(child, 6s);
    }
    const auto took = std::chrono::steady_clock::now() - signalled;
    ASSERT_TRUE(status) << "still running 6 s after SIGTERM";
    child = -1;
    EXPECT_LT(took, 6s);
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 128 + SIGTERM) << *status;
    EXPECT_EQ(fcntl(slave, F_GETFL), flagsBefore) << "the terminal is left non-blocking";
    EXPECT_FALSE(Raw(slave)) << "the terminal is left in the program's modes";
    if (readsAgain) {
      Drain();
      EXPECT_TRUE(sent.ends_with("\x1b[?1049l")) << "the restore was cut off";
    }
    Drain();
    sent.clear();
  }
}

// The same terminal and a stop (Ctrl-Z from the shell's side): the program
// stops within the way out's five seconds, and continued once the terminal
// reads again, it draws its whole screen anew.
TEST_F(ConsoleInChildTest, StopIsNotHeldByAStalledTerminal) {
  ASSERT_NO_FATAL_FAILURE(Start([&](TerminalConsole& console) {
    FillTerminal(slave);
    TellReady();
    PresentWithoutEnd(console);
  }));
  std::this_thread::sleep_for(500ms);
  kill(child, SIGTSTP);
  const std::optional<int> status = WaitWithoutReading(child, 6s, WUNTRACED);
  ASSERT_TRUE(status && WIFSTOPPED(*status)) << "not stopped 6 s after SIGTSTP";
  EXPECT_FALSE(Raw(slave)) << "stopped in the program's modes";
  Drain();
  sent.clear();
  kill(child, SIGCONT);
  EXPECT_TRUE(ReadUntil([&] { return sent.find("\x1b[?1049h") != std::string::npos; }))
      << "not taken again";
  EXPECT_TRUE(Raw(slave));
  kill(child, SIGTERM);
  const int ended = Finish();
  EXPECT_TRUE(WIFEXITED(ended) && WEXITSTATUS(ended) == 128 + SIGTERM) << ended;
}

// A terminal that takes nothing more at all cannot keep the program from
// ending: the restore gives up after a while.
TEST_F(ConsoleInChildTest, TerminalThatTakesNothingDoesNotHangTheExit) {
  ASSERT_NO_FATAL_FAILURE(Start([&](TerminalConsole&) {
    fcntl(slave, F_SETFL, fcntl(slave, F_GETFL) | O_NONBLOCK);
    // The pseudo-terminal moves bytes on in the background and keeps small
    // buffers aside: fill it, down to single bytes, until it takes no more.
    static const char block[512] = {};
    pollfd room{slave, POLLOUT, 0};
    do {
      for (const std::size_t size : {512, 64, 1})
        while (write(slave, block, size) > 0) {
        }
    } while (poll(&room, 1, 50) > 0);
    TellReady();
  }));
  int status = 0;
  pid_t ended = 0;
  for (int tries = 0; tries < 300 && ended == 0; ++tries) {
    std::this_thread::sleep_for(50ms);
    ended = waitpid(child, &status, WNOHANG);
  }
  ASSERT_EQ(ended, child) << "the exit waits for the terminal without end";
  child = -1;
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

}  // namespace
}  // namespace vedo::platform::terminal
