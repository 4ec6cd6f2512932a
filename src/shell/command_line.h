// The command line: `--help` and `--version` are answered without a
// terminal; no argument starts the program; anything else is refused.
#pragma once

#include <cstdio>
#include <optional>
#include <string_view>

namespace vedo::shell {

// The exit code when the program ends here (0 after an answer, 1 when the
// answer cannot be written, 2 for an argument it does not know, with one
// line and a hint to --help on err); none when it is to start. out is null
// when standard output was closed when the program started.
std::optional<int> AnswerCommandLine(int argc, const char* const* argv, std::FILE* out,
                                     std::FILE* err);

// Writes all of text on out and flushes it: 0 when it is written, else 1
// with "vedo: standard output: reason" on err (a full disk, a closed pipe;
// out null: a standard output closed from the start).
int WriteCheckedOutput(std::string_view text, std::FILE* out, std::FILE* err);
// The same for what was written on out already: flushes it and tells a
// failure of any write to it.
int FinishOutput(std::FILE* out, std::FILE* err);

}  // namespace vedo::shell
