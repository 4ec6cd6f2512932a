// What the terminal can do, from its terminfo entry and the environment.
#pragma once

#include <string>

#include "platform/terminal/screen_writer.h"

namespace vedo::platform::terminal {

struct TerminalCaps {
  bool described = false;  // TERM names a terminal this system has a description of
  // It takes what the screen writer sends: the ANSI cursor move
  // (ESC [ row ; column H) and the ANSI colours (ESC [ 3n m).
  bool ansi = false;
  ColourDepth depth = ColourDepth::Eight;
  bool mouse = false;
  TerminalFeatures features;  // from terminfo: ech with bce; csr with indn and rin
};

// Sixteen colours where the terminfo entry offers them, where COLORTERM
// announces more, and on the terminals named xterm*, rxvt*, screen*, tmux*,
// vte*, konsole*, alacritty or kitty*, which all show the bright colours of
// SGR 90-97 and 100-107 even under an entry that says eight (TERM=xterm);
// eight, with bright text bold, on the Linux console and the rest. term
// may be null.
ColourDepth ColourDepthFor(const char* term, int terminfoColours, bool colourTerm);

// VEDO_NO_MOUSE=1 turns the mouse off whatever the terminal says.
TerminalCaps ProbeTerminalCaps(int fd);

// Why the screen cannot be shown on such a terminal, as one line naming
// TERM; empty when it can.
std::string UnusableTerminalReason(const TerminalCaps& caps);

}  // namespace vedo::platform::terminal
