// While one lives, the program's end (Halt, RunError, Ctrl-Break) throws
// HaltRequest with the exit code instead of ending the process, so that a
// test, a fuzz target or a tool driving the program goes on after it.
#pragma once

#include "platform/halt_handler.h"

namespace vedo::testing {

class HaltThrows {
 public:
  HaltThrows() { platform::SetHaltHandler(Throw); }
  // The program's own ending again.
  ~HaltThrows() { platform::SetHaltHandler(nullptr); }
  HaltThrows(const HaltThrows&) = delete;
  HaltThrows& operator=(const HaltThrows&) = delete;

 private:
  [[noreturn]] static void Throw(int exitCode) { throw platform::HaltRequest{exitCode}; }
};

}  // namespace vedo::testing
