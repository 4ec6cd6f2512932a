// VEDO: a touch-typing tutor on an 80 × 25 colour text screen.
#include <cstdio>
#include <string>

#include "platform/console.h"
#include "platform/terminal/standard_streams.h"
#include "platform/terminal/terminal_console.h"
#include "shell/program.h"

int main() {
  vedo::platform::terminal::OpenMissingStandardStreams();
  vedo::platform::terminal::TerminalConsole console;
  if (std::string error; !console.Open(error)) {
    std::fprintf(stderr, "vedo: %s\n", error.c_str());
    return 1;
  }
  vedo::platform::InstallConsole(&console);
  const int exitCode = vedo::shell::RunProgram();
  console.Shutdown();
  vedo::platform::InstallConsole(nullptr);
  return exitCode;
}
