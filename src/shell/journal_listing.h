// `vedo --journal`: the learner's journal as CSV on standard output.
#pragma once

#include <cstdio>
#include <string>

namespace vedo::shell {

// Writes the journal at path as CSV to out, header row first (the header
// alone where there is no journal yet). Returns the exit status: 0 when
// printed, with a line on err for lines passed over; 1 with a line on err
// when the journal is switched off (path empty), cannot be read, or out
// cannot be written.
int ListJournal(const std::string& path, std::FILE* out, std::FILE* err);

}  // namespace vedo::shell
