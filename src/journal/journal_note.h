// The one line a journal that could not be written costs the learner: on
// the help row under the results window of that run.
#pragma once

#include <string>

#include "journal/journal_file.h"

namespace vedo::journal {

// CP866, at most one screen row; empty when nothing failed.
std::string JournalFailureNote(const JournalFailure& failure);

}  // namespace vedo::journal
