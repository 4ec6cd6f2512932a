// TO BE REPLACED AT MERGE by the journal file's reader (journal_file.cpp):
// until then the program reads no journal, and the windows built on it show
// an empty one.
#include "journal/journal_read.h"

namespace vedo::journal {

std::vector<JournalRecord> ReadJournal(const std::string&) {
  return {};
}
std::string JournalPath() {
  return {};
}

}  // namespace vedo::journal
