// A run that has a result, remembered: its record appended to the journal,
// and the line the results window then carries where that failed.
#pragma once

#include <string>

#include "exercise/keystroke_figures.h"
#include "journal/journal_entry.h"
#include "results/exercise_stats.h"

namespace vedo::journal {

// Appends the run's record to the journal at journalPath (none when it is
// empty: the journal is off). Returns the help-row note (CP866), empty when
// the record was written or there is no journal.
std::string RememberRun(const std::string& journalPath, const results::ExerciseStatsRecord& stats,
                        const exercise::KeystrokeFigures& keys, const RunFacts& facts);

}  // namespace vedo::journal
