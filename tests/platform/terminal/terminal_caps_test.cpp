#include "platform/terminal/terminal_caps.h"

#include <gtest/gtest.h>
#include <pty.h>
#include <unistd.h>

#include <cstdlib>
#include <ostream>
#include <string>
#include <utility>

namespace vedo::platform::terminal {
namespace {

struct TermCase {
  const char* term;
  bool usable;
};
void PrintTo(const TermCase& c, std::ostream* os) { *os << "TERM=" << c.term; }

// The start check on terminals this machine has descriptions of: those
// whose cursor move and colours are the ANSI ones the screen writer sends
// pass; vt52 (its own cursor move, no colours) and dumb (no cursor move)
// get the one-line refusal naming TERM.
class StartCheckTest : public ::testing::TestWithParam<TermCase> {
 protected:
  void SetUp() override {
    const char* saved = std::getenv("TERM");
    savedTerm_ = saved ? saved : "";
  }
  void TearDown() override { setenv("TERM", savedTerm_.c_str(), 1); }

 private:
  std::string savedTerm_;
};

TEST_P(StartCheckTest, AsksForAnsiCursorMovesAndColours) {
  setenv("TERM", GetParam().term, 1);
  int master = -1, slave = -1;
  ASSERT_EQ(openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
  const TerminalCaps caps = ProbeTerminalCaps(slave);
  ::close(master);
  ::close(slave);
  ASSERT_TRUE(caps.described) << "no terminfo entry for " << GetParam().term << " here";
  const std::string reason = UnusableTerminalReason(caps);
  if (GetParam().usable) {
    EXPECT_EQ(reason, "");
  } else {
    EXPECT_NE(reason.find("TERM=" + std::string(GetParam().term) + ":"), std::string::npos)
        << reason;
    EXPECT_EQ(reason.find('\n'), std::string::npos) << "one line";
  }
}

INSTANTIATE_TEST_SUITE_P(Terminals, StartCheckTest,
                         ::testing::Values(TermCase{"vt52", false}, TermCase{"dumb", false},
                                           TermCase{"vt100", false}, TermCase{"linux", true},
                                           TermCase{"xterm", true}, TermCase{"screen", true},
                                           TermCase{"tmux-256color", true}),
                         [](const auto& info) {
                           std::string name = info.param.term;
                           for (char& c : name)
                             if (c == '-') c = '_';
                           return name;
                         });

// Which terminals get the bright colours of SGR 90-97 and which bold: the
// families that all show the sixteen, whatever their entry says, and the
// entry's count or COLORTERM for the rest.
TEST(ColourDepthTest, SixteenWhereTheTerminalShowsThemBoldElsewhere) {
  constexpr auto Eight = ColourDepth::Eight;
  constexpr auto Sixteen = ColourDepth::Sixteen;
  struct DepthCase {
    const char* term;
    int colours;  // as the terminfo entry says
    bool colourTerm;
    ColourDepth expected;
  };
  for (const DepthCase& c : {
           DepthCase{"xterm", 8, false, Sixteen},  // Debian's xterm
           DepthCase{"xterm-color", 8, false, Sixteen},
           DepthCase{"xterm-256color", 256, false, Sixteen},
           DepthCase{"rxvt", 8, false, Sixteen},
           DepthCase{"rxvt-unicode", 88, false, Sixteen},
           DepthCase{"screen", 8, false, Sixteen},
           DepthCase{"screen.xterm-256color", 256, false, Sixteen},
           DepthCase{"tmux", 8, false, Sixteen},
           DepthCase{"vte", 8, false, Sixteen},
           DepthCase{"konsole", 8, false, Sixteen},
           DepthCase{"alacritty", 256, false, Sixteen},
           DepthCase{"alacritty", 8, false, Sixteen},
           DepthCase{"kitty", 8, false, Sixteen},
           DepthCase{"xterm-kitty", 256, false, Sixteen},
           DepthCase{"linux", 8, false, Eight},
           DepthCase{"linux", 8, true, Eight},  // COLORTERM exported for the desktop
           DepthCase{"linux-16color", 16, false, Sixteen},
           DepthCase{"ansi", 8, false, Eight},
           DepthCase{"cons25", 8, false, Eight},
           DepthCase{"alacrittyx", 8, false, Eight},  // the name is that one alone
           DepthCase{"vt220", 8, false, Eight},
           DepthCase{"vt220", 8, true, Sixteen},
           DepthCase{"foot", 256, false, Sixteen},
           DepthCase{"foot", -2, false, Eight},  // no entry here
           DepthCase{nullptr, 8, false, Eight},
       }) {
    SCOPED_TRACE(std::string(c.term ? c.term : "(none)") + " colours " +
                 std::to_string(c.colours) + (c.colourTerm ? " COLORTERM" : ""));
    EXPECT_EQ(ColourDepthFor(c.term, c.colours, c.colourTerm), c.expected);
  }
}

// The probe itself decides so: TERM=xterm, whose entry says eight, gets
// the sixteen.
TEST(ColourDepthTest, PlainXtermProbesAsSixteen) {
  const char* saved = std::getenv("TERM");
  const std::string savedTerm = saved ? saved : "";
  const char* savedColourTerm = std::getenv("COLORTERM");
  const std::string colourTerm = savedColourTerm ? savedColourTerm : "";
  unsetenv("COLORTERM");
  int master = -1, slave = -1;
  ASSERT_EQ(openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
  for (const auto& [term, depth] : {std::pair{"xterm", ColourDepth::Sixteen},
                                    std::pair{"linux", ColourDepth::Eight}}) {
    setenv("TERM", term, 1);
    EXPECT_EQ(ProbeTerminalCaps(slave).depth, depth) << term;
  }
  ::close(master);
  ::close(slave);
  setenv("TERM", savedTerm.c_str(), 1);
  if (savedColourTerm) setenv("COLORTERM", colourTerm.c_str(), 1);
}

}  // namespace
}  // namespace vedo::platform::terminal
