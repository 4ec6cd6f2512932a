// Ending the program from anywhere, with the console given back first.
#pragma once

#include <csignal>
#include <string_view>

#include "platform/halt_handler.h"  // SetHaltHandler, HaltRequest for tests

namespace vedo::platform {

// Ends the program with this exit code after the console is given back;
// the note, if any, goes to standard output afterwards.
[[noreturn]] void Halt(int exitCode, std::string_view note = {});
// The status of an end by Ctrl-Break: the break handling of a Unix system is
// the interrupt signal's, so it ends as an interrupted program does.
inline constexpr int BreakExitCode = 128 + SIGINT;
// Ctrl-Break: "^C" and a line end after the console is given back.
[[noreturn]] void HaltOnBreak();
// An unchecked I/O failure: "Runtime error N" on standard error, exit code N.
[[noreturn]] void RunError(int code);
// The same with the reason after the number on the one line:
// "Runtime error N: reason".
[[noreturn]] void RunError(int code, std::string_view reason);

}  // namespace vedo::platform
