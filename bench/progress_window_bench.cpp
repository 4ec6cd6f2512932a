// Opening the progress window on a journal of 10,000 runs held in memory:
// working out the chart, the summary and the letter figures, and drawing the
// window over a scripted console (without the explode's pauses). Reading the
// journal file comes on top of this once the journal file's reader is in;
// the whole opening must stay under 50 ms.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "journal/journal_record.h"
#include "journal/progress_window.h"
#include "platform/pc.h"
#include "platform/scripted_console.h"
#include "support/fresh_windows.h"
#include "toolkit/window.h"

namespace {

using namespace vedo;

// Runs of both languages, each with thirty letters and a few wrong keys, as
// a learner's journal fills up.
std::vector<journal::JournalRecord> TenThousandRuns() {
  std::vector<journal::JournalRecord> runs(10000);
  for (std::size_t i = 0; i < runs.size(); ++i) {
    journal::JournalRecord& run = runs[i];
    run.Time = "2027-01-04T15:47:18Z";
    run.Lang = i % 4 == 0 ? journal::Language::English : journal::Language::Russian;
    run.Chars = 300;
    run.Errors = static_cast<std::int32_t>(i % 13);
    run.Seconds = 61.5F;
    run.WordsPerMinute = static_cast<std::uint16_t>(20 + i % 40);
    const std::uint8_t first = run.Lang == journal::Language::English ? 'a' : 0xA0;
    for (std::uint8_t k = 0; k < 26; ++k)
      run.Letters[static_cast<std::uint8_t>(first + k)] = {10, static_cast<std::uint32_t>(k % 3),
                                                           10, 3000};
    run.WrongKeys[{first, static_cast<std::uint8_t>(first + 1)}] = 2;
    run.WrongKeys[{static_cast<std::uint8_t>(first + 5), first}] = 1;
  }
  return runs;
}

void BM_OpenProgressWindowOnTenThousandRuns(benchmark::State& state) {
  const std::vector<journal::JournalRecord> runs = TenThousandRuns();
  platform::ScriptedConsole console;
  const platform::Pc pc{&console};
  vedo::testing::ForgetWindows();
  for (auto _ : state) {
    const journal::ProgressView view =
        journal::BuildProgressView(runs, journal::Language::Russian, journal::ChartRuns);
    std::unique_ptr<toolkit::FramedWindow> window =
        journal::OpenProgressWindow(view, journal::ProgressPage::Chart);
    journal::DrawProgressPage(view, journal::ProgressPage::Keyboard);
    toolkit::WindowClose(window);
  }
}

}  // namespace

BENCHMARK(BM_OpenProgressWindowOnTenThousandRuns)->Unit(benchmark::kMillisecond);
