// The journal: the time to append one run's record (a journal far from
// its limit, one counted through on every append as it nears it, and one
// at its limit, rewritten without its oldest line each time), and the
// bytes a run costs it, for runs of a row exercise, of a text with the
// whole Russian alphabet and of English terms.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "exercise/keystroke_figures.h"
#include "journal/journal_entry.h"
#include "journal/journal_file.h"
#include "journal/journal_format.h"
#include "platform/cp866.h"
#include "results/exercise_stats.h"

namespace {

using namespace vedo;

// The figures of a run of 51 lines of the text, every character typed
// right in 150 to 400 ms, one wrong key in each line.
journal::JournalRecord TypedRun(std::string_view utf8Line, bool russian, std::string_view file) {
  const std::string line = platform::Utf8ToCp866(utf8Line);
  exercise::KeystrokeFigures keys;
  results::ExerciseStatsRecord stats;
  std::uint64_t now = 0;
  unsigned seed = 1;
  for (int n = 0; n < 51; ++n) {
    ++keys.Lines;
    for (std::size_t i = 0; i < line.size(); ++i) {
      const auto c = static_cast<std::uint8_t>(line[i]);
      exercise::NotePresented(keys, c);
      ++stats.TypedChars;
      seed = seed * 1103515245 + 12345;
      now += 150 + (seed >> 16) % 250;
      if (i == static_cast<std::size_t>(n) % line.size()) {
        exercise::NoteWrongKey(keys, c, static_cast<std::uint8_t>(line[(i + 1) % line.size()]),
                               now);
        ++stats.ErrorCount;
        now += 200;
      }
      exercise::NoteRightKey(keys, c, now);
    }
  }
  stats.ElapsedSeconds = static_cast<float>(now) / 1000.0F;
  stats.WordsPerMinute = 38;
  stats.Points = 1234;
  return journal::MakeJournalRecord(stats, keys,
                                    {.Time = "2027-01-04T15:47:18Z",
                                     .Name = platform::Utf8ToCp866("Иван"),
                                     .RussianText = russian,
                                     .File = std::string(file)});
}

const char* const RowLine = "фыва олдж фыва олдж авыф джло ваыф длож фыва олдж фывапролджэ";
const char* const AlphabetLine =
    "съешь же ещё этих мягких французских булок да выпей чаю, широкая электрификация";
const char* const TermsLine = "begin end procedure function var const type record case of";

void BM_JournalBytesPerRun(benchmark::State& state) {
  const journal::JournalRecord record = state.range(0) == 0 ? TypedRun(RowLine, true, "job1a.rus")
                                        : state.range(0) == 1
                                            ? TypedRun(AlphabetLine, true, "jobtext.rus")
                                            : TypedRun(TermsLine, false, "joblangu.eng");
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::string line = journal::EncodeJournalLine(record);
    bytes = line.size();
    benchmark::DoNotOptimize(line.data());
  }
  state.counters["bytes"] = static_cast<double>(bytes);
  state.counters["letters"] = static_cast<double>(record.Letters.size());
  state.counters["wrong_pairs"] = static_cast<double>(record.WrongKeys.size());
}
BENCHMARK(BM_JournalBytesPerRun)->Arg(0)->Arg(1)->Arg(2);

std::string ScratchJournal() {
  char directory[] = "/tmp/vedo-journal-bench-XXXXXX";
  if (!::mkdtemp(directory)) std::abort();
  return std::string(directory) + "/journal";
}

void RemoveScratch(const std::string& path) {
  std::remove(path.c_str());
  ::rmdir(path.substr(0, path.rfind('/')).c_str());
}

// Argument: the lines the journal holds before the first append (the
// benchmark appends past them; with JournalLimit each append rewrites it).
void BM_AppendRecord(benchmark::State& state) {
  const std::string path = ScratchJournal();
  const journal::JournalRecord record = TypedRun(RowLine, true, "job1a.rus");
  {
    const std::string line = journal::EncodeJournalLine(record);
    std::ofstream out(path, std::ios::binary);
    for (std::int64_t n = 0; n < state.range(0); ++n) out << line;
  }
  for (auto _ : state) {
    if (journal::AppendToJournal(path, record).failed()) state.SkipWithError("append failed");
  }
  RemoveScratch(path);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_AppendRecord)
    ->Arg(0)
    ->Arg(5000)
    ->Arg(journal::JournalLimit)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
