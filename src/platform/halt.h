// Ending the program from anywhere, with the console given back first.
#pragma once

#include <string_view>

#include "platform/halt_handler.h"  // SetHaltHandler, HaltRequest for tests

namespace vedo::platform {

// Ends the program with this exit code after the console is given back;
// the note, if any, goes to standard output afterwards.
[[noreturn]] void Halt(int exitCode, std::string_view note = {});
// An unchecked I/O failure: "Runtime error N" on standard error, exit code N.
[[noreturn]] void RunError(int code);
// The same with the reason after the number on the one line:
// "Runtime error N: reason".
[[noreturn]] void RunError(int code, std::string_view reason);

}  // namespace vedo::platform
