// The journal as CSV for a spreadsheet: a header row, then one row a run,
// oldest first, in UTF-8 with CR LF line ends (RFC 4180). The letters of a
// run stand in one field, "а:40/1/39/8190 б:3/0/3/750" (presented, wrong,
// right, milliseconds of the right keys), the wrong keys in another,
// "ш>щ:12 о>р:1" (expected, typed, how often).
#pragma once

#include <string>
#include <vector>

#include "journal/journal_record.h"

namespace vedo::journal {

std::string JournalCsvHeader();
std::string JournalCsvRow(const JournalRecord& record);

}  // namespace vedo::journal
