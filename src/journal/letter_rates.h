// What each letter of a language has cost the learner lately: the figures of
// the newest runs summed until they hold the last 2,000 keys typed, the
// three accuracy bands, and the weak letters they give. The progress window's
// keyboard page and the drill both read them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "journal/journal_record.h"

namespace vedo::journal {

inline constexpr std::size_t RecentKeyLimit = 2000;
// Below this many keys the journal says too little to name weak letters.
inline constexpr std::size_t DrillMinimumKeys = 200;
// A letter is ranked only once it was presented this often.
inline constexpr std::uint32_t RankedMinimumPresented = 3;
inline constexpr std::size_t WeakLetterCount = 3;

struct LetterRates {
  std::map<std::uint8_t, LetterFigures> letters;  // lower-case CP866 letter -> summed figures
  std::map<std::pair<std::uint8_t, std::uint8_t>, std::uint32_t> wrongKeys;  // (expected, typed)
  std::size_t keys = 0;  // keys typed at letters (right and wrong) in the runs taken
  std::size_t runs = 0;  // the runs taken, newest first
};

// The runs of the language, newest first (the journal's order is oldest
// first), summed until their keys reach keyLimit: whole runs, so the last
// one taken may reach a little past it.
LetterRates RecentLetterRates(const std::vector<JournalRecord>& journal, Language language,
                              std::size_t keyLimit = RecentKeyLimit);

// Errors per 100 characters: under 2, 2 to 5, over 5; and a key never typed.
enum class AccuracyBand : std::uint8_t { Good, Fair, Poor, NeverTyped };
AccuracyBand BandOf(std::uint64_t errors, std::uint64_t characters);
double ErrorsPer100(std::uint64_t errors, std::uint64_t characters);

// Whether a CP866 byte is a lower-case letter of the language (а..я and ё,
// or a..z), and the lower case of a letter's capital (other bytes unchanged).
bool IsLetterOf(Language language, std::uint8_t byte);
std::uint8_t ToLowerLetter(std::uint8_t byte);

// The letters with the highest error rate, the slower (mean time when right)
// first where rates tie; only letters presented RankedMinimumPresented times.
// Letters never mistyped come in only when nothing else is left: a learner
// who makes no errors gets the slowest letters.
std::vector<std::uint8_t> WeakLetters(const LetterRates& rates,
                                      std::size_t count = WeakLetterCount);

struct WrongKey {
  std::uint8_t expected;
  std::uint8_t typed;
  std::uint32_t count;
};
// The most frequent wrong keys, most frequent first (ties in byte order).
std::vector<WrongKey> MostFrequentWrongKeys(const LetterRates& rates, std::size_t count);

}  // namespace vedo::journal
