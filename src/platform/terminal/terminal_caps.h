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
};

// VEDO_NO_MOUSE=1 turns the mouse off whatever the terminal says.
TerminalCaps ProbeTerminalCaps(int fd);

// Why the screen cannot be shown on such a terminal, as one line naming
// TERM; empty when it can.
std::string UnusableTerminalReason(const TerminalCaps& caps);

}  // namespace vedo::platform::terminal
