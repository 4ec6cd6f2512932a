// The drill of weak letters, "Трудные буквы": lines of real words of the
// language, each word drawn with a weight that grows with the weak letters
// it holds, typed as any other exercise. The text lives in memory only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/settings.h"
#include "exercise/exercise_run.h"
#include "journal/journal_record.h"
#include "journal/letter_rates.h"
#include "results/exercise_stats.h"

namespace vedo::journal {

// What the journal names the drill's runs by, in place of a file.
inline constexpr std::string_view DrillFileName = "drill";
// A word's weight: 1 + WeakLetterWeight × the weak letters it holds.
inline constexpr std::uint32_t WeakLetterWeight = 8;

struct DrillText {
  std::vector<std::uint8_t> weakLetters;  // empty with too few keys in the journal
  std::string header;                     // the sample pane's, CP866
  std::vector<std::string> lines;         // lower case, each at most the width given
};

// The weight of a word for the weak letters given.
std::uint32_t WordWeight(std::string_view word, const std::vector<std::uint8_t>& weakLetters);

// lineCount lines of words of the vocabulary, each filled up to width
// characters. With fewer than DrillMinimumKeys keys in rates every word
// weighs the same and the header says so. The same seed gives the same
// lines. An empty vocabulary gives no lines.
DrillText MakeDrill(const LetterRates& rates, const std::vector<std::string>& vocabulary,
                    std::size_t lineCount, std::size_t width, std::uint32_t seed);

// Runs the drill of the language as an exercise of lineCount lines under
// the settings, its figures handed to figuresReady as any run's; without
// any vocabulary to draw from it shows the exercise file problem and
// changes nothing.
void RunDrill(const std::vector<JournalRecord>& journal, Language language, std::size_t lineCount,
              std::uint32_t seed, const app::SettingsRecord& settings,
              results::ExerciseStatsRecord& stats,
              const exercise::FiguresReady& figuresReady = nullptr);

}  // namespace vedo::journal
