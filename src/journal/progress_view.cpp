/*
 * Works out the figures of the progress window from the journal, without drawing anything.
 * BuildProgressView first picks the runs of one language, then takes the summary, the trend, the
 * chart and its dates from that list; the letter figures come from RecentLetterRates, which goes
 * through the journal itself. The journal must be oldest first, since "newest" here means the end
 * of the list.
 */
#include "journal/progress_view.h"

#include <algorithm>
#include <cctype>

namespace vedo::journal {

namespace {

// The caller must keep from + count within runs; a count of 0 gives 0.
double MeanSpeed(const std::vector<const JournalRecord*>& runs, std::size_t from,
                 std::size_t count) {
  double sum = 0;
  for (std::size_t i = from; i < from + count; ++i) sum += runs[i]->WordsPerMinute;
  return count == 0 ? 0.0 : sum / static_cast<double>(count);
}

}  // namespace

std::string DayOf(const std::string& time) {
  const auto digits = [&](std::size_t from, std::size_t count) {
    for (std::size_t i = from; i < from + count; ++i)
      if (i >= time.size() || !std::isdigit(static_cast<unsigned char>(time[i]))) return false;
    return true;
  };
  // The length is tested before the single characters are read, so a short time never gets indexed
  // past its end. Whatever follows the tenth character is not looked at.
  if (digits(0, 4) && time.size() > 9 && time[4] == '-' && digits(5, 2) && time[7] == '-' &&
      digits(8, 2))
    return time.substr(8, 2) + "." + time.substr(5, 2) + "." + time.substr(0, 4);
  return time.substr(0, 10);
}

ProgressView BuildProgressView(const std::vector<JournalRecord>& journal, Language language,
                               std::size_t maxChartRuns) {
  ProgressView view;
  view.language = language;
  // Pointers into the caller's journal, used only during this call; the view returned keeps none
  // of them.
  std::vector<const JournalRecord*> runs;
  runs.reserve(journal.size());
  for (const JournalRecord& record : journal)
    if (record.Lang == language) runs.push_back(&record);

  ProgressSummary& summary = view.summary;
  summary.runs = runs.size();
  for (const JournalRecord* run : runs) {
    summary.totalSeconds += std::max(0.0F, run->Seconds);
    summary.bestWordsPerMinute = std::max(summary.bestWordsPerMinute, run->WordsPerMinute);
    // Negative counts are taken as 0 before the cast, which would otherwise turn them into huge
    // unsigned numbers.
    summary.chars += static_cast<std::uint64_t>(std::max(0, run->Chars));
    summary.errors += static_cast<std::uint64_t>(std::max(0, run->Errors));
  }
  // Half the runs, rounded down, so that the two groups never overlap. With 7 runs k is 3: runs 4
  // to 6 are set against runs 1 to 3, and run 0 is left out.
  summary.trendRuns = std::min(TrendRuns, runs.size() / 2);
  if (summary.trendRuns > 0) {
    const std::size_t n = runs.size(), k = summary.trendRuns;
    summary.recentMean = MeanSpeed(runs, n - k, k);
    summary.earlierMean = MeanSpeed(runs, n - 2 * k, k);
  }

  // Never more than there are runs, so the start index below cannot wrap. Of 100 runs with room
  // for 70, runs 30 to 99 are charted.
  const std::size_t charted = std::min(maxChartRuns, runs.size());
  for (std::size_t i = runs.size() - charted; i < runs.size(); ++i) {
    const JournalRecord& run = *runs[i];
    const auto chars = static_cast<std::uint64_t>(std::max(0, run.Chars));
    const auto errors = static_cast<std::uint64_t>(std::max(0, run.Errors));
    // A run of no characters counts in the worst band, not as never typed.
    const AccuracyBand band = chars == 0 ? AccuracyBand::Poor : BandOf(errors, chars);
    view.chart.push_back({run.WordsPerMinute, band});
  }
  // With nothing charted the dates stay empty; back() must not be called on an empty list.
  if (charted > 0) {
    view.firstDate = DayOf(runs[runs.size() - charted]->Time);
    view.lastDate = DayOf(runs.back()->Time);
  }
  view.rates = RecentLetterRates(journal, language);
  return view;
}

}  // namespace vedo::journal
