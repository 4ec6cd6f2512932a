// How fast a topic unpacks in place, and how fast a help source compiles.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "help/file/help_unpack.h"
#include "help_source.h"
#include "help_writer.h"

namespace {

using namespace vedo;

// A topic of about the given size: Russian-looking text in lines of 60.
std::vector<std::uint8_t> TopicText(std::size_t size) {
  // The end mark comes on top of the size asked for, so 1000 gives a text of 1001 bytes.
  std::vector<std::uint8_t> text;
  for (std::size_t i = 0; text.size() < size; ++i) {
    // Every 61st byte ends a line. Among the others each seventh position is a space and the rest
    // run from 0xA0 to 0xC7.
    text.push_back(i % 61 == 60 ? help::LineEnd
                                : static_cast<std::uint8_t>(i % 7 == 0 ? ' ' : 0xA0 + i % 40));
  }
  text.push_back(help::EndOfTopic);
  return text;
}

void BM_UnpackTopicInPlace(benchmark::State& state) {
  const auto text = TopicText(static_cast<std::size_t>(state.range(0)));
  const auto common = vedohelp::ChooseCommonChars({text});
  std::size_t unpacked = 0;
  const auto packed = vedohelp::PackTopic(common, text, unpacked);
  // The packed bytes lie at the tail, so start equals the unpacked size and the whole text has
  // room in front of them.
  std::vector<std::uint8_t> buffer(packed.size() + unpacked);
  const std::size_t start = buffer.size() - packed.size();
  for (auto _ : state) {
    // The packed bytes are put back before each pass, because unpacking works in this same buffer
    // and may write over them. The copy is part of the time measured.
    std::copy(packed.begin(), packed.end(), buffer.begin() + static_cast<std::ptrdiff_t>(start));
    std::size_t written = 0;
    benchmark::DoNotOptimize(help::UnpackTopic(common, buffer, start, packed.size(), written));
    benchmark::DoNotOptimize(buffer.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_UnpackTopicInPlace)->Arg(1000)->Arg(30000);

void BM_CompileHelpSource(benchmark::State& state) {
  std::string source = "@width 64\n@index t1\n";
  for (int topic = 1; topic <= 40; ++topic) {
    source += "@topic t" + std::to_string(topic) + " Раздел " + std::to_string(topic) + "\n";
    for (int line = 0; line < 25; ++line) {
      // Each topic refers to the next one and the last back to the first (40 % 40 + 1 = 1), so
      // every reference names a topic that exists.
      source += "Строка ^1текста^1 с [ссылкой|t" + std::to_string(topic % 40 + 1) + "] дальше.\n";
    }
  }
  for (auto _ : state) {
    std::vector<vedohelp::SourceError> errors;
    const auto parsed = vedohelp::ParseHelpSource(source, errors);
    benchmark::DoNotOptimize(vedohelp::WriteHelpFile(parsed, errors));
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * source.size()));
}
BENCHMARK(BM_CompileHelpSource);

}  // namespace
