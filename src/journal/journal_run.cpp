/*
 * Makes a run's record, appends it and hands the write's outcome on as a note; an empty path
 * returns before a record is made.
 */
#include "journal/journal_run.h"

#include "journal/journal_file.h"
#include "journal/journal_note.h"

namespace vedo::journal {

std::string RememberRun(const std::string& journalPath, const results::ExerciseStatsRecord& stats,
                        const exercise::KeystrokeFigures& keys, const RunFacts& facts) {
  if (journalPath.empty()) return {};
  return JournalFailureNote(AppendToJournal(journalPath, MakeJournalRecord(stats, keys, facts)));
}

}  // namespace vedo::journal
