#include "platform/terminal/terminal_console.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/cp866.h"
#include "platform/halt.h"
#include "platform/mouse.h"
#include "platform/pc.h"
#include "platform/present.h"
#include "platform/screen.h"
#include "platform/terminal/terminal_mode.h"
#include "support/halt_throws.h"
#include "support/read_available.h"
#include "support/virtual_terminal.h"

namespace vedo::platform::terminal {
namespace {

using namespace vedo::platform::literals;
using vedo::testing::VirtualTerminal;

// The console on the far side of a pseudo-terminal: the test types into the
// master and reads there what the console sends.
class TerminalConsoleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("TERM", "xterm-256color", 1);
    unsetenv("VEDO_NO_MOUSE");
    winsize size{25, 80, 0, 0};
    ASSERT_EQ(openpty(&master, &slave, nullptr, nullptr, &size), 0);
    fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
    ASSERT_EQ(tcgetattr(slave, &before), 0);
    std::string error;
    ASSERT_TRUE(console.Open(slave, slave, error)) << error;
  }
  void TearDown() override {
    console.Shutdown();
    if (master >= 0) close(master);
    close(slave);
  }

  void Type(std::string_view bytes) {
    ASSERT_EQ(write(master, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  }
  // What the console has sent so far.
  std::string Sent() { return vedo::testing::ReadAvailable(master); }
  void Resize(unsigned short columns, unsigned short rows) {
    winsize size{rows, columns, 0, 0};
    ASSERT_EQ(ioctl(master, TIOCSWINSZ, &size), 0);
    raise(SIGWINCH);
  }
  std::uint16_t NextKey() {
    const auto event = console.NextEvent(2000);
    EXPECT_TRUE(event && event->kind == InputEvent::Kind::Key);
    return event ? event->key : 0xFFFF;
  }

  int master = -1, slave = -1;
  termios before{};
  TerminalConsole console;
  Pc pc{&console};
  vedo::testing::HaltThrows haltThrows;
};

TEST_F(TerminalConsoleTest, TakesTheTerminalOverAndGivesItBack) {
  termios raw{};
  ASSERT_EQ(tcgetattr(slave, &raw), 0);
  EXPECT_FALSE(raw.c_lflag & (ICANON | ECHO | ISIG | IEXTEN));
  EXPECT_FALSE(raw.c_iflag & (IXON | ICRNL));
  VirtualTerminal terminal(80, 25);
  terminal.Feed(Sent());
  EXPECT_TRUE(terminal.modes.count(1049));  // alternate screen
  EXPECT_TRUE(terminal.modes.count(1006));  // SGR mouse reports
  EXPECT_TRUE(terminal.modes.count(1003));  // with motion
  EXPECT_FALSE(terminal.modes.count(7));    // no autowrap
  EXPECT_FALSE(terminal.cursorVisible);

  console.Shutdown();
  console.Shutdown();  // twice is harmless
  termios after{};
  ASSERT_EQ(tcgetattr(slave, &after), 0);
  EXPECT_EQ(after.c_lflag, before.c_lflag);
  EXPECT_EQ(after.c_iflag, before.c_iflag);
  EXPECT_EQ(after.c_oflag, before.c_oflag);
  terminal.Feed(Sent());
  EXPECT_EQ(terminal.modes,
            (std::set<int>{7, 25}));  // autowrap and cursor on; no mouse, main screen
  EXPECT_TRUE(terminal.cursorVisible);
  EXPECT_EQ(terminal.cursorStyle, 0);
}

TEST_F(TerminalConsoleTest, PresentShowsTheVideoBuffer) {
  Sent();
  Video().textAttr = 0x17;
  ClearScreen();
  PutText("Привет"_cp, 3, 2, 0x4F);
  console.Present(ScreenFrame());
  VirtualTerminal terminal(80, 25);
  terminal.Feed(Sent());
  EXPECT_EQ(terminal.at(2, 1).glyph, "П");
  EXPECT_EQ(terminal.at(7, 1).glyph, "т");
  EXPECT_EQ(terminal.at(2, 1).background, 41);
  EXPECT_EQ(terminal.at(79, 24).background, 44);
  console.Present(ScreenFrame());
  EXPECT_EQ(Sent(), "");  // nothing changed, nothing sent
}

TEST_F(TerminalConsoleTest, MousePointerIsDrawnOverTheScreen) {
  Video().textAttr = 0x17;
  ClearScreen();
  ShowMouse();
  MouseGotoXY(5, 5);
  console.Present(ScreenFrame());
  VirtualTerminal terminal(80, 25);
  terminal.Feed(Sent());
  EXPECT_EQ(terminal.at(4, 4).background, 43);  // 0x17 under the default masks is 0x60
  EXPECT_EQ(Video().at(5, 5).attr, 0x17);
}

TEST_F(TerminalConsoleTest, KeysArriveAsKeyWords) {
  Type("\x1b[Aж\x1c\x1b[1;3P");
  EXPECT_EQ(NextKey(), 0x4800);
  EXPECT_EQ(NextKey(), 0x00A6);
  EXPECT_EQ(NextKey(), 0x0000);
  EXPECT_EQ(NextKey(), 0x6800);
}

TEST_F(TerminalConsoleTest, LoneEscArrivesWithoutFurtherBytes) {
  // Within its 40 ms a lone Esc may still begin a sequence and is held back
  // (the decoder's own test holds it to the millisecond, EscapeTimingTest);
  // here only a look taken within that time can tell, which a busy machine
  // may not allow. Either way the Esc arrives with nothing after it.
  const auto typed = std::chrono::steady_clock::now();
  Type("\x1b");
  const std::optional<InputEvent> first = console.NextEvent(0);
  if (std::chrono::steady_clock::now() - typed < std::chrono::milliseconds(30))
    EXPECT_FALSE(first) << "a lone Esc came at once";
  EXPECT_EQ(first ? first->key : NextKey(), 0x011B);
}

TEST_F(TerminalConsoleTest, WaitEndsWithoutInput) {
  EXPECT_FALSE(console.NextEvent(5));
}

// A wake-up byte the console did not ask for (here one left in the shared
// pipe by a forked child's own resize) is taken away with the rest, so the
// wait does not wake on it over and over and ends at its limit.
TEST_F(TerminalConsoleTest, WaitEndsOverAWakeUpItDidNotAskFor) {
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    raise(SIGWINCH);
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_FALSE(console.NextEvent(20));
  pollfd notify{RepaintNotifyFd(), POLLIN, 0};
  EXPECT_EQ(poll(&notify, 1, 0), 0) << "the byte is still there";
}

// Centred in a larger terminal: presses and releases in the margin around
// the screen are not the program's, but a press made on the screen still
// ends where the pointer has gone, and the pointer follows to the edge.
TEST_F(TerminalConsoleTest, MouseReportsBecomeScreenCells) {
  Resize(100, 30);  // the screen now starts at terminal column 11, row 3
  console.Present(ScreenFrame());
  struct Report {
    std::string_view bytes;
    std::optional<std::tuple<int, int, int>> event;  // column, row, buttons; none: dropped
  };
  const Report reports[] = {
      {"\x1b[<0;20;10M", {{10, 8, 1}}},    // left pressed on the screen
      {"\x1b[<32;95;10M", {{80, 8, 1}}},   // dragged out to the right
      {"\x1b[<0;95;10m", {{80, 8, 0}}},    // released there: the press ends
      {"\x1b[<2;200;200M", std::nullopt},  // right pressed in the margin
      {"\x1b[<34;50;10M", {{40, 8, 0}}},   // dragged onto the screen: not held
      {"\x1b[<2;50;10m", {{40, 8, 0}}},    // released there: no click
      {"\x1b[<35;1;1M", {{1, 1, 0}}},      // the pointer in the corner of the margin
      {"\x1b[<0;1;1M", std::nullopt},      // a click there
      {"\x1b[<0;1;1m", std::nullopt},      // and its release
      {"\x1b[<0;20;10M", {{10, 8, 1}}},    // left pressed on the screen again
      {"\x1b[<32;5;10M", {{1, 8, 1}}},     // dragged out to the left
      {"\x1b[<2;5;10M", std::nullopt},     // right added in the margin: no chord
      {"\x1b[<0;5;10m", {{1, 8, 0}}},      // left released in the margin
      {"\x1b[<2;20;10m", {{10, 8, 0}}},    // right released on the screen
  };
  for (const Report& report : reports) Type(report.bytes);
  Type("x");
  for (const Report& report : reports) {
    if (!report.event) continue;
    SCOPED_TRACE(report.bytes.substr(1));
    const auto [column, row, buttons] = *report.event;
    const auto event = console.NextEvent(2000);
    ASSERT_TRUE(event && event->kind == InputEvent::Kind::Mouse);
    EXPECT_EQ(event->column, column);
    EXPECT_EQ(event->row, row);
    EXPECT_EQ(event->buttons, buttons);
  }
  EXPECT_EQ(NextKey(), 0x2D78);  // nothing more before the key
}

// In a window larger than the screen, the mouse's cell is the screen cell
// drawn under it, also where the margin is odd and its spare column and row
// go to one side.
TEST_F(TerminalConsoleTest, ScreenAndMouseShareTheCentring) {
  struct Centring {
    unsigned short columns, rows;
  };
  for (const Centring c : {Centring{81, 26}, Centring{83, 28}, Centring{100, 30}}) {
    SCOPED_TRACE(std::to_string(c.columns) + "x" + std::to_string(c.rows));
    Resize(c.columns, c.rows);
    Video().textAttr = 0x17;
    ClearScreen();
    // A mark in each corner and one in the middle of the screen.
    const std::tuple<int, int, std::string, std::string> marks[] = {
        {1, 1, "\x80", "А"}, {ScreenWidth, 1, "\x81", "Б"}, {1, ScreenHeight, "\x82", "В"},
        {ScreenWidth, ScreenHeight, "\x83", "Г"}, {40, 13, "\x84", "Д"}};
    for (const auto& [column, row, cp866, glyph] : marks) PutText(cp866, column, row, 0x4F);
    Sent();
    console.Present(ScreenFrame());
    VirtualTerminal terminal(c.columns, c.rows);
    terminal.Feed(Sent());
    for (const auto& [column, row, cp866, glyph] : marks) {
      SCOPED_TRACE(glyph);
      // Where the terminal shows the mark (0-based)...
      int shownColumn = -1, shownRow = -1;
      for (int y = 0; y < c.rows; ++y)
        for (int x = 0; x < c.columns; ++x)
          if (terminal.at(x, y).glyph == glyph) shownColumn = x, shownRow = y;
      ASSERT_GE(shownColumn, 0) << "not drawn";
      // ... is a screen centred with the odd cell of margin right and below...
      EXPECT_EQ(shownColumn, (c.columns - ScreenWidth) / 2 + column - 1);
      EXPECT_EQ(shownRow, (c.rows - ScreenHeight) / 2 + row - 1);
      // ... and a click on that cell is a click on the mark.
      Type("\x1b[<0;" + std::to_string(shownColumn + 1) + ";" + std::to_string(shownRow + 1) +
           "M\x1b[<0;" + std::to_string(shownColumn + 1) + ";" + std::to_string(shownRow + 1) +
           "m");
      for (const int buttons : {1, 0}) {
        const auto event = console.NextEvent(2000);
        ASSERT_TRUE(event && event->kind == InputEvent::Kind::Mouse);
        EXPECT_EQ(event->column, column);
        EXPECT_EQ(event->row, row);
        EXPECT_EQ(event->buttons, buttons);
      }
    }
  }
}

TEST_F(TerminalConsoleTest, SmallTerminalShowsANoticeUntilEnlarged) {
  Video().textAttr = 0x17;
  ClearScreen();
  console.Present(ScreenFrame());
  Sent();
  const VideoBuffer video = Video();
  Resize(60, 20);
  console.Present(ScreenFrame());
  const std::string notice = Sent();
  EXPECT_NE(notice.find("80 × 25"), std::string::npos);
  EXPECT_EQ(Video().cells, video.cells);
  console.Present(ScreenFrame());
  EXPECT_EQ(Sent(), "");  // shown once

  // Typed blind while the notice is up: none of it reaches the program.
  Type("\r\x1b[Da\x1b[<0;10;10M\x1b[<0;10;10m");
  pollfd typed{slave, POLLIN, 0};
  ASSERT_EQ(poll(&typed, 1, 2000), 1);
  EXPECT_FALSE(console.NextEvent(0));

  Resize(80, 25);
  Type("x");
  EXPECT_EQ(NextKey(), 0x2D78);
  console.Present(ScreenFrame());
  VirtualTerminal terminal(80, 25);
  terminal.Feed(notice + Sent());
  for (int row = 0; row < 25; ++row) EXPECT_EQ(terminal.at(0, row).background, 44) << row;
}

// Only the notice's ways out end the program while it is shown: Ctrl-Break
// and Ctrl-C as Ctrl-Break does, Esc and q as a plain quit.
TEST_F(TerminalConsoleTest, NoticeKeysEndTheProgram) {
  struct KeyCase {
    const char* bytes;
    int exitCode;
  };
  Resize(80, 24);
  console.Present(ScreenFrame());
  for (const KeyCase& c : {KeyCase{"\x1c", 130}, KeyCase{"\x03", 130},
                           KeyCase{"\x1b", 0}, KeyCase{"q", 0}, KeyCase{"й", 0}}) {
    SCOPED_TRACE(c.bytes);
    Type(std::string("x\r\x1b[A") + c.bytes);
    try {
      console.NextEvent(2000);
      FAIL() << "the program went on";
    } catch (const HaltRequest& halt) {
      EXPECT_EQ(halt.exitCode, c.exitCode);
    }
  }
}

// A window too small at start is asked to grow to the screen's size, and
// at the end to become again what it was; one large enough is left alone.
TEST_F(TerminalConsoleTest, SmallWindowAtStartIsAskedToGrowAndBackAtTheEnd) {
  struct SizeCase {
    unsigned short columns, rows;
    std::string atStart, atEnd;  // the requests, or none
  };
  for (const SizeCase& c : {SizeCase{80, 24, "\x1b[8;25;80t", "\x1b[8;24;80t"},
                            SizeCase{120, 10, "\x1b[8;25;120t", "\x1b[8;10;120t"},
                            SizeCase{60, 40, "\x1b[8;40;80t", "\x1b[8;40;60t"},
                            SizeCase{80, 25, "", ""}, SizeCase{100, 30, "", ""}}) {
    SCOPED_TRACE(std::to_string(c.columns) + "x" + std::to_string(c.rows));
    console.Shutdown();
    Sent();
    winsize size{c.rows, c.columns, 0, 0};
    ASSERT_EQ(ioctl(master, TIOCSWINSZ, &size), 0);
    std::string error;
    ASSERT_TRUE(console.Open(slave, slave, error)) << error;
    const std::string atStart = Sent();
    console.Shutdown();
    const std::string atEnd = Sent();
    const auto requests = [](const std::string& bytes) {
      std::string found;
      for (std::size_t at = 0; (at = bytes.find("\x1b[8;", at)) != std::string::npos; ++at)
        found += bytes.substr(at, bytes.find('t', at) + 1 - at);
      return found;
    };
    EXPECT_EQ(requests(atStart), c.atStart);
    EXPECT_EQ(requests(atEnd), c.atEnd);
    // The request back comes after the terminal's modes are restored.
    if (!c.atEnd.empty()) {
      EXPECT_EQ(atEnd.substr(atEnd.size() - c.atEnd.size()), c.atEnd);
    }
  }
}

// The request back undoes only VEDO's own request: a window that the user
// has given a size of their own since is left at that size.
TEST_F(TerminalConsoleTest, WindowResizedByTheUserIsNotAskedBack) {
  struct AfterCase {
    unsigned short columns, rows;  // the window's size at the end
    std::string atEnd;
  };
  for (const AfterCase& c : {AfterCase{80, 25, "\x1b[8;24;80t"}, AfterCase{80, 24, "\x1b[8;24;80t"},
                             AfterCase{100, 35, ""}, AfterCase{70, 20, ""}}) {
    SCOPED_TRACE(std::to_string(c.columns) + "x" + std::to_string(c.rows) + " at the end");
    console.Shutdown();
    winsize size{24, 80, 0, 0};
    ASSERT_EQ(ioctl(master, TIOCSWINSZ, &size), 0);
    std::string error;
    ASSERT_TRUE(console.Open(slave, slave, error)) << error;
    ASSERT_NE(Sent().find("\x1b[8;25;80t"), std::string::npos);
    size = {c.rows, c.columns, 0, 0};
    ASSERT_EQ(ioctl(master, TIOCSWINSZ, &size), 0);
    console.Shutdown();
    const std::string atEnd = Sent();
    const std::size_t request = atEnd.find("\x1b[8;");
    EXPECT_EQ(request == std::string::npos ? "" : atEnd.substr(request), c.atEnd);
  }
}

// The far side of the pseudo-terminal as a terminal that answers the
// size report (CSI 18 t) and the device attributes (CSI c), or not, while
// it takes in everything the console sends.
class AnsweringTerminal {
 public:
  AnsweringTerminal(int master, std::string sizeAnswer, bool answersAttributes)
      : thread_([this, master, sizeAnswer, answersAttributes] {
          std::size_t sizeAsked = 0, attributesAsked = 0;  // where to look on
          const auto answer = [master](std::size_t& looked, const std::string& received,
                                       std::string_view query, const std::string& reply) {
            for (std::size_t at; (at = received.find(query, looked)) != std::string::npos;) {
              looked = at + query.size();
              if (!reply.empty() && write(master, reply.data(), reply.size()) < 0) return;
            }
          };
          while (!stop_) {
            pollfd output{master, POLLIN, 0};
            poll(&output, 1, 5);
            received_ += vedo::testing::ReadAvailable(master);
            answer(sizeAsked, received_, "\x1b[18t", sizeAnswer);
            answer(attributesAsked, received_, "\x1b[c",
                   answersAttributes ? "\x1b[?62;22c" : "");
          }
        }) {}
  // Everything it was sent, once the console is done.
  std::string Finish() {
    stop_ = true;
    thread_.join();
    return received_;
  }

 private:
  std::atomic<bool> stop_{false};
  std::string received_;
  std::thread thread_;
};

// Before the size is given back, the terminal is asked what size it has:
// only the size VEDO asked for, brought about by its own request with no
// resize after it, is given back. A user who has set the window to exactly
// that size keeps it. A terminal that does not tell its size is taken at
// the window's size, and holds the exit up only briefly.
TEST_F(TerminalConsoleTest, SizeGivenBackOnlyWhileTheTerminalSaysItIsStillTheOneAsked) {
  struct AnswerCase {
    const char* what;
    std::vector<std::pair<unsigned short, unsigned short>> resizes;  // columns, rows
    std::string sizeAnswer;                                          // none: not told
    bool answersAttributes;
    std::string atEnd;
  };
  const std::string back = "\x1b[8;24;80t";
  const AnswerCase cases[] = {
      {"its own resize, and the terminal says so", {{80, 25}}, "\x1b[8;25;80t", true, back},
      {"the user's own 80 x 25", {{80, 25}, {100, 30}, {80, 25}}, "\x1b[8;25;80t", true, ""},
      {"the user's own 80 x 25 without a size answer", {{80, 25}, {90, 26}, {80, 25}}, "", true,
       ""},
      {"the terminal says another size", {{80, 25}}, "\x1b[8;24;80t", true, ""},
      {"a terminal that tells no size", {{80, 25}}, "", true, back},
      {"a terminal that answers nothing", {{80, 25}}, "", false, back},
  };
  for (const AnswerCase& c : cases) {
    SCOPED_TRACE(c.what);
    console.Shutdown();
    winsize size{24, 80, 0, 0};
    ASSERT_EQ(ioctl(master, TIOCSWINSZ, &size), 0);
    std::string error;
    ASSERT_TRUE(console.Open(slave, slave, error)) << error;
    ASSERT_NE(Sent().find("\x1b[8;25;80t"), std::string::npos);
    tcflush(slave, TCIFLUSH);
    for (const auto& [columns, rows] : c.resizes) Resize(columns, rows);
    AnsweringTerminal terminal(master, c.sizeAnswer, c.answersAttributes);
    const auto started = std::chrono::steady_clock::now();
    console.Shutdown();
    const auto took = std::chrono::steady_clock::now() - started;
    const std::string atEnd = terminal.Finish();
    const std::size_t request = atEnd.find("\x1b[8;");
    EXPECT_EQ(request == std::string::npos ? "" : atEnd.substr(request), c.atEnd);
    if (c.sizeAnswer.empty() && !c.atEnd.empty() && c.resizes.size() == 1) {
      // Asked all the same; the wait for an answer is short.
      EXPECT_NE(atEnd.find("\x1b[18t"), std::string::npos);
    }
    // Bounded, not timed: a terminal that never answers holds the exit up
    // for its short wait and no more (generous for a loaded machine).
    EXPECT_LT(took, std::chrono::seconds(3));
    Sent();
  }
}

// Continued after a stop, the program takes the terminal again and asks
// anew for the size it wants, but only of a window still as small as it was
// found: one the user has made larger meanwhile stays so.
TEST_F(TerminalConsoleTest, ContinuedAsksAgainOnlyWhileTheWindowIsAsFound) {
  console.Shutdown();
  winsize size{24, 80, 0, 0};
  ASSERT_EQ(ioctl(master, TIOCSWINSZ, &size), 0);
  std::string error;
  ASSERT_TRUE(console.Open(slave, slave, error)) << error;
  Sent();
  ASSERT_EQ(raise(SIGCONT), 0);
  EXPECT_NE(Sent().find("\x1b[8;25;80t"), std::string::npos) << "still 80 x 24";
  size = {35, 100, 0, 0};
  ASSERT_EQ(ioctl(master, TIOCSWINSZ, &size), 0);
  ASSERT_EQ(raise(SIGCONT), 0);
  EXPECT_EQ(Sent().find("\x1b[8;"), std::string::npos) << "made larger by the user";
}

TEST_F(TerminalConsoleTest, ToneOnRingsTheBell) {
  Sent();
  console.ToneOn(150);
  console.ToneOff();
  EXPECT_EQ(Sent(), "\a");
}

TEST_F(TerminalConsoleTest, TerminalHangupEndsTheProgram) {
  close(master);
  master = -1;
  try {
    console.NextEvent(-1);
    FAIL() << "the wait went on";
  } catch (const HaltRequest& halt) {
    EXPECT_EQ(halt.exitCode, 129);
  }
}

// A terminal that cannot move the cursor, one that moves it otherwise than
// by the ANSI sequence (vt52), or none that the system knows, would show
// the screen as garbage: the console refuses it with the reason, naming
// TERM, and leaves the terminal as it was.
TEST(TerminalWithoutCursorAddressingTest, IsRefusedUntouched) {
  for (const char* term : std::initializer_list<const char*>{"dumb", "vt52", "vedo-no-such-terminal",
                                                             "", nullptr}) {
    SCOPED_TRACE(term ? term : "(unset)");
    if (term)
      setenv("TERM", term, 1);
    else
      unsetenv("TERM");
    int master = -1, slave = -1;
    ASSERT_EQ(openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
    fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
    termios before{}, after{};
    ASSERT_EQ(tcgetattr(slave, &before), 0);
    TerminalConsole console;
    std::string error;
    EXPECT_FALSE(console.Open(slave, slave, error));
    EXPECT_NE(error.find("TERM"), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << "one line";
    char byte;
    EXPECT_EQ(read(master, &byte, 1), -1) << "the terminal was written to";
    ASSERT_EQ(tcgetattr(slave, &after), 0);
    EXPECT_EQ(after.c_lflag, before.c_lflag);
    console.Shutdown();
    close(master);
    close(slave);
  }
  setenv("TERM", "xterm-256color", 1);
}

}  // namespace
}  // namespace vedo::platform::terminal
