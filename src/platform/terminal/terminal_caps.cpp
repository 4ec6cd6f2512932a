#include "platform/terminal/terminal_caps.h"

#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string>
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
bool NamedLike(const char* term, std::initializer_list<const char*> families) {
  if (!term) return false;
  for (const char* family : families)
    if (std::strncmp(term, family, std::strlen(family)) == 0) return true;
  return false;
}

bool XtermLike(const char* term) {
  return NamedLike(term, {"xterm", "screen", "tmux", "rxvt", "alacritty", "kitty", "foot"});
}

// A terminfo string capability, or none.
const char* Capability(const char* name) {
  const char* value = tigetstr(const_cast<char*>(name));
  return value && value != reinterpret_cast<char*>(-1) && *value ? value : nullptr;
}

// A capability filled in, without the delays ($<5>) that only tputs acts on.
std::string Filled(const char* capability, int first, int second = 0) {
  std::string text = tiparm(capability, first, second);
  for (std::size_t delay; (delay = text.find("$<")) != std::string::npos;) {
    const std::size_t end = text.find('>', delay);
    text.erase(delay, end == std::string::npos ? std::string::npos : end - delay + 1);
  }
  return text;
}

// Whether the terminal's own way of moving the cursor and setting the
// colours is the one the screen writer uses.
bool SpeaksAnsi() {
  const char* cup = Capability("cup");
  const char* setaf = Capability("setaf");
  return cup && setaf && Filled(cup, 4, 9) == "\x1b[5;10H" && Filled(setaf, 1) == "\x1b[31m" &&
         Filled(setaf, 6) == "\x1b[36m";
}

// The erase and the scroll region, where the entry has them as the screen
// writer sends them; the erase only where it erases in the current
// background (bce).
TerminalFeatures FeaturesOf() {
  TerminalFeatures features;
  const char* ech = Capability("ech");
  features.eraseCharacters =
      ech && Filled(ech, 5) == "\x1b[5X" && tigetflag(const_cast<char*>("bce")) > 0;
  const char* csr = Capability("csr");
  const char* indn = Capability("indn");
  const char* rin = Capability("rin");
  features.scrollRegions = csr && indn && rin && Filled(csr, 4, 9) == "\x1b[5;10r" &&
                           Filled(indn, 2) == "\x1b[2S" && Filled(rin, 2) == "\x1b[2T";
  return features;
}

}  // namespace

ColourDepth ColourDepthFor(const char* term, int terminfoColours, bool colourTerm) {
  // The Linux console keeps its eight and bold, also where a profile exports
  // COLORTERM for the desktop's terminals.
  if (NamedLike(term, {"linux"}) && terminfoColours < 16) return ColourDepth::Eight;
  // Terminals that announce true colour have the sixteen at least, whatever
  // their terminfo entry says.
  if (terminfoColours >= 16 || colourTerm) return ColourDepth::Sixteen;
  if (term && std::strcmp(term, "alacritty") == 0) return ColourDepth::Sixteen;
  return NamedLike(term, {"xterm", "rxvt", "screen", "tmux", "vte", "konsole", "kitty"})
             ? ColourDepth::Sixteen
             : ColourDepth::Eight;
}

TerminalCaps ProbeTerminalCaps(int fd) {
  TerminalCaps caps;
  int status = 0;
  const bool known = setupterm(nullptr, fd, &status) == OK;
  int colours = 8;
  bool mouseKey = false;
  caps.described = known;
  if (known) {
    caps.ansi = SpeaksAnsi();
    colours = tigetnum(const_cast<char*>("colors"));
    mouseKey = Capability("kmous") != nullptr;
    caps.features = FeaturesOf();
    del_curterm(cur_term);
  }
  caps.depth = ColourDepthFor(std::getenv("TERM"), colours, std::getenv("COLORTERM") != nullptr);
  caps.mouse =
      (mouseKey || XtermLike(std::getenv("TERM"))) && !EnvironmentSays("VEDO_NO_MOUSE", "1");
  return caps;
}

std::string UnusableTerminalReason(const TerminalCaps& caps) {
  if (caps.described && caps.ansi) return {};
  const char* term = std::getenv("TERM");
  const std::string needed =
      "VEDO needs a terminal that moves the cursor and sets colours by ANSI sequences, such as "
      "xterm (set TERM to the terminal's type)";
  if (!term || !*term) return "TERM is not set; " + needed;
  const std::string named = "TERM=" + std::string(term);
  if (!caps.described) return named + ": no description of this terminal here; " + needed;
  return named + ": this terminal cannot move the cursor and set colours that way; " + needed;
}

}  // namespace vedo::platform::terminal
