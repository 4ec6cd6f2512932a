/*
 * Prints the journal as CSV and keeps the data apart from the messages: rows go to out,
 * explanations to err. The whole text is built in memory and written in one checked call. A
 * journal that breaks off part way is still listed as far as it was read, with status 0 and a
 * warning.
 */
#include "shell/journal_listing.h"

#include "journal/journal_csv.h"
#include "journal/journal_file.h"
#include "shell/checked_output.h"

namespace vedo::shell {

namespace {

// The directory flag is looked at before the code, so a directory is named as one whatever code
// came with it. The texts are literals, so the caller has nothing to free.
const char* Reason(const journal::JournalFailure& failure) {
  if (failure.directory) return "it is a directory";
  switch (failure.code) {
    case platform::IoFileNotFound:
    case platform::IoPathNotFound:
      return "no such file or directory";
    case platform::IoAccessDenied:
      return "permission denied, or not a regular file";
    default:
      return "it cannot be read";
  }
}

}  // namespace

int ListJournal(const std::string& path, std::FILE* out, std::FILE* err) {
  if (path.empty()) {
    std::fputs(journal::JournalSwitchedOff()
                   ? "vedo: the journal is switched off (VEDO_JOURNAL=off)\n"
                   : "vedo: no journal: neither VEDO_JOURNAL, XDG_DATA_HOME nor HOME is set\n",
               err);
    return 1;
  }
  const journal::JournalReading reading = journal::ReadJournalFile(path);
  // A failure is fatal only when nothing was read. With some records in hand the listing goes on
  // and the failure is told after it.
  if (reading.failure.failed() && reading.records.empty()) {
    std::fprintf(err, "vedo: %s: %s (code %u)\n", path.c_str(), Reason(reading.failure),
                 static_cast<unsigned>(reading.failure.code));
    return 1;
  }
  std::string csv = journal::JournalCsvHeader();
  for (const journal::JournalRecord& record : reading.records)
    csv += journal::JournalCsvRow(record);
  // The warnings below come after this check, so they appear only once the rows they speak of have
  // been written.
  if (WriteCheckedOutput(csv, out, err) != 0) return 1;
  if (reading.failure.failed())
    std::fprintf(err, "vedo: %s: reading stopped part way (code %u); the runs before are listed\n",
                 path.c_str(), static_cast<unsigned>(reading.failure.code));
  if (reading.skipped > 0)
    std::fprintf(err, "vedo: %s: %zu line(s) passed over: damaged, or of another version\n",
                 path.c_str(), reading.skipped);
  return 0;
}

}  // namespace vedo::shell
