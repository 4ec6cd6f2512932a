// Opening an exercise file and reading its first line, for a text of ten
// megabytes: a UTF-8 text is looked over to its end before the first line,
// a code page 866 one only to its first byte that is no UTF-8.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <string>

#include "exercise/exercise_files.h"

namespace {

using namespace vedo::exercise;

constexpr std::size_t kChunks = 10 * 1024;  // of a kilobyte each

// A text of lines of the pattern given, written a kilobyte at a time.
std::string WriteText(const char* name, const std::string& line) {
  const std::string path = "/tmp/vedo-bench-" + std::to_string(getpid()) + "-" + name;
  FILE* out = std::fopen(path.c_str(), "wb");
  std::string chunk;
  while (chunk.size() + line.size() <= 1024) chunk += line;
  chunk.resize(1024, ' ');
  for (std::size_t i = 0; i < kChunks; ++i) std::fwrite(chunk.data(), 1, chunk.size(), out);
  std::fclose(out);
  return path;
}

void OpenAndReadFirstLine(benchmark::State& state, const char* name, const std::string& line) {
  const std::string path = WriteText(name, line);
  for (auto _ : state) {
    ExerciseFile file;
    OpenExerciseFile(file, path);
    benchmark::DoNotOptimize(ReadExerciseLine(file, 0));
    CloseExerciseFile(file);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kChunks * 1024));
  std::remove(path.c_str());
}

void BM_OpenUtf8Text(benchmark::State& state) {
  OpenAndReadFirstLine(state, "utf8", "Съешь же ещё этих мягких булок.\n");
}
BENCHMARK(BM_OpenUtf8Text)->Unit(benchmark::kMillisecond);

// The same letters in code page 866, CR LF.
void BM_OpenCp866Text(benchmark::State& state) {
  OpenAndReadFirstLine(state, "cp866",
                       "\x91\xea\xa5\xe8\xec \xa6\xa5 \xa5\xe9\xf1 \xed\xe2\xa8\xe5 "
                       "\xac\xef\xa3\xaa\xa8\xe5 \xa1\xe3\xab\xae\xaa.\r\n");
}
BENCHMARK(BM_OpenCp866Text)->Unit(benchmark::kMillisecond);

// ASCII only: no UTF-8 sequence settles it early, so it is looked over to
// its end too.
void BM_OpenAsciiText(benchmark::State& state) {
  OpenAndReadFirstLine(state, "ascii", "The quick brown fox jumps over the lazy dog.\n");
}
BENCHMARK(BM_OpenAsciiText)->Unit(benchmark::kMillisecond);

}  // namespace
