// What the terminal can do, from its terminfo entry and the environment.
#pragma once

#include "platform/terminal/screen_writer.h"

namespace vedo::platform::terminal {

struct TerminalCaps {
  ColourDepth depth = ColourDepth::Eight;
  bool mouse = false;
};

// VEDO_NO_MOUSE=1 turns the mouse off whatever the terminal says.
TerminalCaps ProbeTerminalCaps(int fd);

}  // namespace vedo::platform::terminal
