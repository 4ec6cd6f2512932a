// The command line: `--help`, `--version` and `--journal` are answered
// without a terminal; no argument starts the program; anything else is refused.
#pragma once

#include <cstdio>
#include <optional>
#include <string_view>

namespace vedo::shell {

// The exit code when the program ends here (0 after an answer, 1 when the
// answer cannot be written or the journal cannot be listed, 2 for an
// argument it does not know, with one line and a hint to --help on err);
// none when it is to start. out is null when standard output was closed
// when the program started.
std::optional<int> AnswerCommandLine(int argc, const char* const* argv, std::FILE* out,
                                     std::FILE* err);

}  // namespace vedo::shell
