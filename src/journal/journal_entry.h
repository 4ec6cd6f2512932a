// The journal's record of one exercise run, made from the run's figures and
// what its keys cost, with the facts of the run that the run itself does not
// know.
#pragma once

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

#include "exercise/keystroke_figures.h"
#include "journal/journal_record.h"
#include "results/exercise_stats.h"

namespace vedo::journal {

struct RunFacts {
  std::string Time;  // UTC, ISO 8601
  std::string Name;  // CP866: the name last registered in this run of the program, or empty
  bool RussianText = true;
  std::string File;  // CP866
  std::uint16_t StartLine = 0;
  bool Capitals = false;
};

JournalRecord MakeJournalRecord(const results::ExerciseStatsRecord& stats,
                                const exercise::KeystrokeFigures& keys, const RunFacts& facts);

// The lower-case letter of a CP866 letter (а..я, ё, a..z), or none for a
// byte that is no letter.
std::optional<std::uint8_t> JournalLetter(std::uint8_t byte);

// "2027-01-04T15:47:18Z".
std::string UtcTime(std::time_t when);

}  // namespace vedo::journal
