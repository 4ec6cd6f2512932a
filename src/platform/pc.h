// The PC the program runs on: what its video, keyboard, mouse and halt
// services hold for a run, and the console that carries them. The program's
// main makes one for the run, a test one for each case. The services' free
// functions reach the one installed (pc.cpp defines the ones that hand its
// parts out: Video, KeyboardDriverState, MouseDriverState, CurrentConsole,
// InstallConsole, SetHaltHandler, RunHaltHandler).
#pragma once

#include "platform/console.h"
#include "platform/halt_handler.h"
#include "platform/input.h"
#include "platform/mouse_state.h"
#include "platform/null_console.h"
#include "platform/screen.h"

namespace vedo::platform {

class Pc {
 public:
  // Installed while it lives, in place of the one before, which it puts
  // back at its end (PCs end in the reverse order they are made). Without
  // a console, the null console until one is installed.
  explicit Pc(Console* console = nullptr);
  ~Pc();
  Pc(const Pc&) = delete;
  Pc& operator=(const Pc&) = delete;

  Console& console() const { return *console_; }
  // None: the null console again.
  void InstallConsole(Console* console) { console_ = console ? console : &nullConsole_; }

  VideoBuffer video;
  detail::KeyboardState keyboard;  // with the CheckBreak switch
  detail::MouseState mouse;
  // Set by a test, a fuzz target or a tool that goes on after the
  // program's end; none in the program itself.
  HaltHandler haltHandler = nullptr;

 private:
  NullConsole nullConsole_;
  Console* console_ = &nullConsole_;
  Pc* before_ = nullptr;
};

// The PC installed: the one made last that still lives. Before main or a
// test makes one, a stand-in with the null console, for what runs before:
// the command line, the tools, a console being set up.
Pc& CurrentPc();

}  // namespace vedo::platform
