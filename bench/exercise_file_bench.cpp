// Opening an exercise file and reading its first line, for texts of ten and
// a hundred megabytes: only the text's first 64 KB are looked over to tell
// its encoding, so the time to the first line does not grow with the text.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <string>

#include "exercise/exercise_files.h"

namespace {

using namespace vedo::exercise;

// A text of lines of the pattern given, written a kilobyte at a time.
std::string WriteText(const char* name, const std::string& line, std::size_t kilobytes) {
  const std::string path = "/tmp/vedo-bench-" + std::to_string(getpid()) + "-" + name;
  FILE* out = std::fopen(path.c_str(), "wb");
  std::string chunk;
  while (chunk.size() + line.size() <= 1024) chunk += line;
  chunk.resize(1024, ' ');
  for (std::size_t i = 0; i < kilobytes; ++i) std::fwrite(chunk.data(), 1, chunk.size(), out);
  std::fclose(out);
  return path;
}

void OpenAndReadFirstLine(benchmark::State& state, const char* name, const std::string& line) {
  const auto kilobytes = static_cast<std::size_t>(state.range(0)) * 1024;
  const std::string path = WriteText(name, line, kilobytes);
  for (auto _ : state) {
    ExerciseFile file;
    OpenExerciseFile(file, path);
    benchmark::DoNotOptimize(ReadExerciseLine(file, 0));
    CloseExerciseFile(file);
  }
  std::remove(path.c_str());
}

// The size of the text in megabytes.
void TextSizes(benchmark::internal::Benchmark* b) {
  b->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);
}

void BM_OpenUtf8Text(benchmark::State& state) {
  OpenAndReadFirstLine(state, "utf8", "Съешь же ещё этих мягких булок.\n");
}
BENCHMARK(BM_OpenUtf8Text)->Apply(TextSizes);

// An English text as a Linux editor saves it: UTF-8 without Cyrillic.
void BM_OpenEnglishUtf8Text(benchmark::State& state) {
  OpenAndReadFirstLine(state, "english", "It’s a “quoted” word — and more…\n");
}
BENCHMARK(BM_OpenEnglishUtf8Text)->Apply(TextSizes);

// The same letters in code page 866, CR LF.
void BM_OpenCp866Text(benchmark::State& state) {
  OpenAndReadFirstLine(state, "cp866",
                       "\x91\xea\xa5\xe8\xec \xa6\xa5 \xa5\xe9\xf1 \xed\xe2\xa8\xe5 "
                       "\xac\xef\xa3\xaa\xa8\xe5 \xa1\xe3\xab\xae\xaa.\r\n");
}
BENCHMARK(BM_OpenCp866Text)->Apply(TextSizes);

// ASCII only: nothing settles it before the end of what is looked over.
void BM_OpenAsciiText(benchmark::State& state) {
  OpenAndReadFirstLine(state, "ascii", "The quick brown fox jumps over the lazy dog.\n");
}
BENCHMARK(BM_OpenAsciiText)->Apply(TextSizes);

}  // namespace

namespace {

// A sparse text of a gibibyte, zeros without a line end: its first line, and
// the end of the file found after it.
void BM_SparseGibibyteText(benchmark::State& state) {
  const std::string path = "/tmp/vedo-bench-" + std::to_string(getpid()) + "-sparse";
  FILE* out = std::fopen(path.c_str(), "wb");
  if (out == nullptr || ::ftruncate(::fileno(out), std::int64_t{1} << 30) != 0) {
    state.SkipWithError("no sparse file");
    if (out) std::fclose(out);
    return;
  }
  std::fclose(out);
  const bool toTheEnd = state.range(0) != 0;
  for (auto _ : state) {
    ExerciseFile file;
    OpenExerciseFile(file, path);
    benchmark::DoNotOptimize(ReadExerciseLine(file, 0));
    if (toTheEnd) benchmark::DoNotOptimize(AtEndOfExerciseFile(file));
    CloseExerciseFile(file);
  }
  std::remove(path.c_str());
}
BENCHMARK(BM_SparseGibibyteText)->ArgName("to_end")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
