// The fuzz target's checks over the seed corpus and its near neighbours:
// every prefix and every single-byte change. Run under the sanitizer build by
// `make test`, so the reader is checked even where no fuzzer can be built.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "help_reader_check.h"

namespace vedo::fuzz {
namespace {

std::vector<std::uint8_t> ReadSeed(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(HelpReaderReplayTest, SeedsAndTheirNeighboursReadSafely) {
  const std::filesystem::path corpus = std::filesystem::path(VEDO_FUZZ_CORPUS) / "help_reader";
  int seeds = 0;
  for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
    const std::vector<std::uint8_t> seed = ReadSeed(entry.path());
    ++seeds;
    for (std::size_t size = 0; size <= seed.size(); ++size) CheckHelpReader(seed.data(), size);
    for (std::size_t at = 0; at < seed.size(); ++at) {
      for (const int change : {0x00, 0xFF, seed[at] + 1, seed[at] ^ 0x80}) {
        std::vector<std::uint8_t> bytes = seed;
        bytes[at] = static_cast<std::uint8_t>(change);
        CheckHelpReader(bytes.data(), bytes.size());
      }
    }
  }
  EXPECT_GT(seeds, 0) << "no seeds in " << corpus;
}

}  // namespace
}  // namespace vedo::fuzz
