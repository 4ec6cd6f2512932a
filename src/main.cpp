// VEDO: a touch-typing tutor on an 80 × 25 colour text screen.
#include <cstdio>
#include <string>

#include "platform/console.h"
#include "platform/input.h"
#include "platform/screen.h"
#include "platform/terminal/terminal_console.h"

using namespace vedo::platform;

int main() {
  terminal::TerminalConsole console;
  if (std::string error; !console.Open(error)) {
    std::fprintf(stderr, "vedo: %s\n", error.c_str());
    return 1;
  }
  InstallConsole(&console);

  Video().textAttr = 0x17;
  ClearScreen();
  HideCursor();
  ReadKeyWord();

  console.Shutdown();
  InstallConsole(nullptr);
  return 0;
}
