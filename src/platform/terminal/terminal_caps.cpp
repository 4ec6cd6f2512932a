#include "platform/terminal/terminal_caps.h"

#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string_view>

// ncurses' terminfo header defines many short macros; it comes last.
#include <curses.h>
#include <term.h>

namespace vedo::platform::terminal {

namespace {

bool EnvironmentSays(const char* name, std::string_view value) {
  const char* set = std::getenv(name);
  return set && value == set;
}

// Terminal families that speak the xterm mouse protocol, for when terminfo
// cannot be read.
bool XtermLike(const char* term) {
  if (!term) return false;
  for (const char* family : {"xterm", "screen", "tmux", "rxvt", "alacritty", "kitty", "foot"})
    if (std::strncmp(term, family, std::strlen(family)) == 0) return true;
  return false;
}

// The terminfo string capability is there and reads as given.
bool HasString(const char* name, const char* value) {
  const char* set = tigetstr(const_cast<char*>(name));
  return set && set != reinterpret_cast<char*>(-1) && std::strcmp(set, value) == 0;
}

}  // namespace

TerminalCaps ProbeTerminalCaps(int fd) {
  TerminalCaps caps;
  int status = 0;
  const bool known = setupterm(nullptr, fd, &status) == OK;
  int colours = 8;
  bool mouseKey = false;
  caps.described = known;
  if (known) {
    const char* cup = tigetstr(const_cast<char*>("cup"));
    caps.addressable = cup && cup != reinterpret_cast<char*>(-1) && *cup;
    colours = tigetnum(const_cast<char*>("colors"));
    const char* kmous = tigetstr(const_cast<char*>("kmous"));
    mouseKey = kmous && kmous != reinterpret_cast<char*>(-1) && *kmous;
    // The writer sends these sequences as they are: the entry must say so.
    caps.features.eraseCharacters =
        HasString("ech", "\x1b[%p1%dX") && tigetflag(const_cast<char*>("bce")) > 0;
    caps.features.scrollRegions = HasString("csr", "\x1b[%i%p1%d;%p2%dr") &&
                                  HasString("indn", "\x1b[%p1%dS") &&
                                  HasString("rin", "\x1b[%p1%dT");
    del_curterm(cur_term);
  }
  // Terminals that announce true colour have the sixteen at least, whatever
  // their terminfo entry says.
  const bool colourTerm = std::getenv("COLORTERM") != nullptr;
  caps.depth = colours >= 16 || colourTerm ? ColourDepth::Sixteen : ColourDepth::Eight;
  caps.mouse =
      (mouseKey || XtermLike(std::getenv("TERM"))) && !EnvironmentSays("VEDO_NO_MOUSE", "1");
  return caps;
}

std::string UnusableTerminalReason(const TerminalCaps& caps) {
  if (caps.described && caps.addressable) return {};
  const char* term = std::getenv("TERM");
  const std::string needed =
      "VEDO needs a terminal that can move the cursor, such as xterm (set TERM to the "
      "terminal's type)";
  if (!term || !*term) return "TERM is not set; " + needed;
  const std::string named = "TERM=" + std::string(term);
  if (!caps.described) return named + ": no description of this terminal here; " + needed;
  return named + ": this terminal cannot move the cursor; " + needed;
}

}  // namespace vedo::platform::terminal
