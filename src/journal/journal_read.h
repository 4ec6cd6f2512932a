// The records of the learner's journal as the journal file gives them.
#pragma once

#include <string>
#include <vector>

#include "journal/journal_record.h"

namespace vedo::journal {

// Every good line of the file at path, oldest first; bad lines are skipped.
std::vector<JournalRecord> ReadJournal(const std::string& path);
// Where the journal is kept; "" when it is off.
std::string JournalPath();

}  // namespace vedo::journal
