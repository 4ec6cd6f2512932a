// The register window: every record of the results register, one a line,
// under the column headings of the window's header.
#pragma once

namespace vedo::results {

// Without a register file that opens for reading and writing: the problem
// box for it (with the bell where errorBell says). Otherwise the window,
// held until the user answers. A failure of the file services ends the
// program with a run-time error.
void ListResults(bool errorBell);

}  // namespace vedo::results
