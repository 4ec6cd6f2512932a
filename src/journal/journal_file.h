// The learner's journal on the disk: where it is, adding a run's line to
// it, and reading it back. Every copy of the program appends whole lines
// under an exclusive lock (the register's kind), so copies running at once
// lose nothing; a line that does not read (torn by a crash or a full disk,
// changed by an editor, written by another version) is passed over, never
// fatal. Past JournalLimit lines the oldest go, the journal being rewritten
// beside itself and renamed into place. Counting the lines costs a reading
// of the whole journal, so it is done only when an append takes the
// journal past a multiple of JournalTrimStep bytes: in between it may hold
// up to that many bytes of lines beyond the limit, which reading passes
// over, so that whoever reads it sees the newest JournalLimit runs.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "journal/journal_record.h"
#include "platform/io_codes.h"

namespace vedo::journal {

inline constexpr std::size_t JournalLimit = 10000;
inline constexpr std::uint64_t JournalTrimStep = 64 * 1024;
inline constexpr std::chrono::milliseconds JournalLockWait{3000};
inline constexpr std::chrono::milliseconds JournalReadWait{500};

// VEDO_JOURNAL when set ("off": none), else $XDG_DATA_HOME/vedo/journal
// (an absolute XDG_DATA_HOME only), else ~/.local/share/vedo/journal; ""
// when off or when there is no home either.
std::string JournalPath();
// Whether VEDO_JOURNAL switches the journal off.
bool JournalSwitchedOff();

// Why the journal was not written or read. Code 0 and neither flag: none.
struct JournalFailure {
  platform::IoCode code = platform::IoOk;
  std::string_view doing;  // "opening", "reading", "writing", "closing"
  bool busy = false;       // another copy held it for longer than the wait
  bool directory = false;  // a directory stands where the journal should
  bool failed() const { return code != platform::IoOk || busy || directory; }
};

// Appends the record's line in one write, making the journal (and the
// directories above it) where missing; then drops the oldest lines past
// JournalLimit. A journal whose last line was torn off first gets the line
// end it lacks, so that the two do not run together.
JournalFailure AppendToJournal(const std::string& path, const JournalRecord& record,
                               std::chrono::milliseconds lockWait = JournalLockWait);

struct JournalReading {
  std::vector<JournalRecord> records;  // oldest first; the newest JournalLimit at most
  std::size_t skipped = 0;             // lines passed over
  bool missing = false;                // no journal yet: no records, no failure
  JournalFailure failure;
};
JournalReading ReadJournalFile(const std::string& path);

// The records of the journal, bad lines skipped; none where it cannot be read.
std::vector<JournalRecord> ReadJournal(const std::string& path);

}  // namespace vedo::journal
