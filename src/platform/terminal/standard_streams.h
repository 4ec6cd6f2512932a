// Standard input, output and error as the program expects them to be.
#pragma once

namespace vedo::platform::terminal {

// Opens /dev/null on each of descriptors 0-2 that was closed when the
// program started (`vedo 2>&-`), so that nothing opened later takes one of
// them and receives what is meant for that stream. Call it first thing.
void OpenMissingStandardStreams();

}  // namespace vedo::platform::terminal
