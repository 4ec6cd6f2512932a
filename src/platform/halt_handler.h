// The hook that lets tests take over the end of the program. It sits below
// the console, so that the console standing in before a real one is
// installed can end the program too.
#pragma once

namespace vedo::platform {

// Tests replace the ending with one that throws HaltRequest.
struct HaltRequest {
  int exitCode;
};
using HaltHandler = void (*)(int exitCode);
// The handler of the PC in use (platform/pc.h); none at first.
void SetHaltHandler(HaltHandler handler);

// Calls the installed handler, if any; it may not come back.
void RunHaltHandler(int exitCode);

}  // namespace vedo::platform
