// The bytes the console sends for the terminal it finds: the start-up, and
// the erase of blank runs only where terminfo says the terminal has it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <pty.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "platform/halt.h"
#include "platform/pc.h"
#include "platform/present.h"
#include "platform/screen.h"
#include "platform/terminal/terminal_console.h"
#include "support/read_available.h"
#include "support/virtual_terminal.h"

namespace vedo::platform::terminal {
namespace {

using vedo::testing::VirtualTerminal;

int CountOf(const std::string& text, std::string_view part) {
  int count = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// Opens a console with the given TERM on a fresh pseudo-terminal, shows the
// blue screen with a red bar of blanks and gives what it sent; with
// shutdown, what it sent on the way out too.
std::string BlueScreenSent(const char* term, bool shutdown = false) {
  setenv("TERM", term, 1);
  int master = -1, slave = -1;
  winsize size{25, 80, 0, 0};
  EXPECT_EQ(openpty(&master, &slave, nullptr, nullptr, &size), 0);
  fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
  const Pc pc;
  std::string sent;
  {
    TerminalConsole console;
    std::string error;
    EXPECT_TRUE(console.Open(slave, slave, error)) << error;
    Video().textAttr = 0x17;
    ClearScreen();
    FillRect({5, 3, 60, 3}, Cell{' ', 0x4F});
    console.Present(ScreenFrame());
    sent += vedo::testing::ReadAvailable(master);
    console.Shutdown();
    if (shutdown) sent += vedo::testing::ReadAvailable(master);
  }
  close(master);
  close(slave);
  setenv("TERM", "xterm-256color", 1);
  return sent;
}

TEST(TerminalConsoleBytesTest, StartUpClearsTheScreenOnce) {
  const std::string sent = BlueScreenSent("xterm-256color");
  EXPECT_EQ(CountOf(sent, "\x1b[2J"), 1) << ::testing::PrintToString(sent);
  EXPECT_EQ(CountOf(sent, "\x1b[0m"), 1);
}

// A frame cut off by a signal may leave a scroll region set: the way out
// sets it back to the whole screen before leaving the alternate screen.
TEST(TerminalConsoleBytesTest, WayOutSetsTheScrollRegionBack) {
  const std::string sent = BlueScreenSent("xterm-256color", true);
  const auto reset = sent.rfind("\x1b[r");
  ASSERT_NE(reset, std::string::npos);
  EXPECT_LT(reset, sent.rfind("\x1b[?1049l"));
}

// xterm has the erase and erases in the current background; tmux's and
// screen's entries say neither, so there blanks are written.
TEST(TerminalConsoleBytesTest, BlankRunsAreErasedOnlyWhereTerminfoHasIt) {
  for (const auto& [term, erases] :
       {std::pair{"xterm-256color", true}, std::pair{"screen", false},
        std::pair{"tmux-256color", false}}) {
    SCOPED_TRACE(term);
    const std::string sent = BlueScreenSent(term);
    EXPECT_EQ(sent.find("\x1b[56X") != std::string::npos, erases);
    VirtualTerminal terminal(80, 25);
    terminal.Feed(sent);
    EXPECT_EQ(terminal.at(4, 2).background, 41);
    EXPECT_EQ(terminal.at(59, 2).background, 41);
    EXPECT_EQ(terminal.at(60, 2).background, 44);
  }
}

}  // namespace
}  // namespace vedo::platform::terminal
