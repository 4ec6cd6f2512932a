// The journal's line format, JSON Lines of version 1: one run a line, UTF-8,
// ended by LF, e.g.
// {"v":1,"time":"2027-01-04T15:47:18Z","name":"Иван","lang":"ru",
//  "file":"JOB1A.RUS","line":0,"capitals":false,"lines":5,"chars":312,
//  "errors":4,"seconds":61.5,"wpm":38,"points":1234,
//  "letters":{"а":[40,1,39,8190]},"wrong":[["ш","щ",12]]}
// (on one line). CP866 text becomes the glyphs the screen shows, the zero
// byte \u0000. "letters" holds the letters presented only, each as
// [presented, wrong, right, milliseconds of the right keys]. "name",
// "line", "capitals", "letters" and "wrong" are left out at their defaults
// (empty, 0, false, none, none); every other field must be there.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "journal/journal_record.h"

namespace vedo::journal {

inline constexpr int JournalVersion = 1;
// No line this program writes is shorter, its time and file included.
inline constexpr std::size_t ShortestJournalLine = 120;

// The record's line, its LF included.
std::string EncodeJournalLine(const JournalRecord& record);
// The record of a line (without its LF), or none for a line that does not
// parse, lacks a field, has a value out of its range or another version.
// Fields may come in any order; unknown ones are passed over.
std::optional<JournalRecord> DecodeJournalLine(std::string_view line);

// Seconds in the fewest digits that read back as the same float ("61.5").
std::string JournalSeconds(float seconds);
// CP866 text as the journal writes it (UTF-8), and back ('?' for what the
// code page lacks).
std::string JournalText(std::string_view cp866);
std::string Cp866FromJournalText(std::string_view utf8);

}  // namespace vedo::journal
