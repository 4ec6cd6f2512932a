#include "platform/terminal/terminal_caps.h"

#include <gtest/gtest.h>
#include <pty.h>
#include <unistd.h>

#include <cstdlib>
#include <ostream>
#include <string>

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

}  // namespace
}  // namespace vedo::platform::terminal
