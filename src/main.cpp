// VEDO: a touch-typing tutor on an 80 × 25 colour text screen.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "platform/file_paths.h"
#include "platform/pc.h"
#include "platform/terminal/standard_streams.h"
#include "platform/terminal/terminal_console.h"
#include "shell/command_line.h"
#include "shell/program.h"

int main(int argc, char** argv) {
  // A standard output closed from the start gets /dev/null below; an answer
  // written there would be lost, so the command line is told.
  const bool outputOpen = ::fcntl(STDOUT_FILENO, F_GETFD) >= 0;
  vedo::platform::terminal::OpenMissingStandardStreams();
  if (auto exitCode =
          vedo::shell::AnswerCommandLine(argc, argv, outputOpen ? stdout : nullptr, stderr))
    return *exitCode;
  vedo::platform::terminal::TerminalConsole console;
  if (std::string error; !console.Open(error)) {
    std::fprintf(stderr, "vedo: %s\n", error.c_str());
    return 1;
  }
  // The PC of the run, on the terminal: installed until main returns.
  const vedo::platform::Pc pc{&console};
  const int exitCode = vedo::shell::RunProgram(vedo::platform::ProgramDirectory());
  console.Shutdown();
  return exitCode;
}
