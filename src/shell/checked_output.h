// What the command line prints is checked: a standard output that does not
// take it all (a full disk, a closed pipe) is a failure with a message.
#pragma once

#include <cstdio>
#include <string_view>

namespace vedo::shell {

// Writes all of text on out and flushes it: 0 when it is written, else 1
// with "vedo: standard output: reason" on err (a full disk, a closed pipe;
// out null: a standard output closed from the start).
int WriteCheckedOutput(std::string_view text, std::FILE* out, std::FILE* err);
// The same for what was written on out already: flushes it and tells a
// failure of any write to it.
int FinishOutput(std::FILE* out, std::FILE* err);

}  // namespace vedo::shell
