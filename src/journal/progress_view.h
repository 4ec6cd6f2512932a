// What the progress window shows of one language, worked out from the
// journal once when it opens: the speed of each run with its accuracy band,
// the summary figures and the letter figures of the keyboard page.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "journal/journal_record.h"
#include "journal/letter_rates.h"

namespace vedo::journal {

// The runs compared for the trend: the newest so many against as many before.
inline constexpr std::size_t TrendRuns = 10;

struct ChartRun {
  std::uint16_t wordsPerMinute = 0;
  AccuracyBand band = AccuracyBand::Good;
};

struct ProgressSummary {
  std::size_t runs = 0;
  double totalSeconds = 0;
  std::uint16_t bestWordsPerMinute = 0;
  // The mean speed of the newest trendRuns runs and of as many before them;
  // trendRuns is TrendRuns, or half the runs when there are fewer than twice
  // that, and 0 (no trend) with fewer than two runs.
  std::size_t trendRuns = 0;
  double recentMean = 0;
  double earlierMean = 0;
  std::uint64_t chars = 0;
  std::uint64_t errors = 0;
};

struct ProgressView {
  Language language = Language::Russian;
  // The newest maxChartRuns runs of the language, oldest first.
  std::vector<ChartRun> chart;
  std::string firstDate, lastDate;  // "04.01.2027" of the first and last run charted
  ProgressSummary summary;
  LetterRates rates;
};

// The records of the language only, in the journal's order (oldest first).
ProgressView BuildProgressView(const std::vector<JournalRecord>& journal, Language language,
                               std::size_t maxChartRuns);

// "2027-01-04T15:47:18Z" as "04.01.2027"; a time not in that form as it is,
// cut to ten characters.
std::string DayOf(const std::string& time);

}  // namespace vedo::journal
