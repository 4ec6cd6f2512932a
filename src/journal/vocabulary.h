// The words of a language the drill draws from: every word of VEDO's own
// texts of that language made of real words (the tests of the three rows and
// the free text), not the row drills' letter groups. Read at run time
// through the exercise texts' own lookup, so the staged texts (and the page's
// data) serve as they are and a word list never goes stale beside them.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "journal/journal_record.h"

namespace vedo::journal {

inline constexpr std::array<std::string_view, 4> RussianVocabularyFiles = {
    "job1c.rus", "job2c.rus", "job3c.rus", "jobtext.rus"};
inline constexpr std::array<std::string_view, 3> EnglishVocabularyFiles = {"job1c.eng", "job2c.eng",
                                                                           "job3c.eng"};

// The words of one CP866 line: runs of two or more letters of the language,
// in lower case; everything else separates them.
void AddWords(std::string_view line, Language language, std::vector<std::string>& words);

// Each word once, in byte order. Empty when none of the files could be read.
std::vector<std::string> ReadVocabulary(Language language);

}  // namespace vedo::journal
