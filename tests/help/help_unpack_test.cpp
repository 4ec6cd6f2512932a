#include "help/file/help_unpack.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace vedo::help {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr CommonCharSet Common = {' ', 'e', 't', 'a', 'o', 'n', 'i', 's',
                                   'r', 'h', 'l', 'd', 'c', 'u', 0};

// A buffer of bufferSize bytes inside a larger block whose guard bytes must
// come through every unpacking untouched; the packed bytes are copied to
// packedStart as far as they fit, and their length is passed as it is.
class UnpackFixture {
 public:
  UnpackFixture(const Bytes& packed, std::size_t bufferSize, std::size_t packedStart)
      : block_(Guard + bufferSize + Guard, GuardByte),
        size_(bufferSize),
        start_(packedStart),
        length_(packed.size()) {
    for (std::size_t i = 0; i < packed.size() && packedStart + i < bufferSize; ++i) {
      block_[Guard + packedStart + i] = packed[i];
    }
  }
  // The packed bytes at the end of the buffer, as the reader places them.
  UnpackFixture(const Bytes& packed, std::size_t bufferSize)
      : UnpackFixture(packed, bufferSize, bufferSize - packed.size()) {}

  bool Unpack() {
    return UnpackTopic(Common, std::span(block_.data() + Guard, size_), start_, length_, written);
  }
  Bytes Output() const { return Bytes(block_.begin() + Guard, block_.begin() + Guard + written); }
  bool GuardsIntact() const {
    const auto intact = [](auto first, auto last) {
      return std::all_of(first, last, [](std::uint8_t b) { return b == GuardByte; });
    };
    return intact(block_.begin(), block_.begin() + Guard) &&
           intact(block_.end() - Guard, block_.end());
  }

  std::size_t written = 99;

 private:
  static constexpr std::size_t Guard = 8;
  static constexpr std::uint8_t GuardByte = 0xA5;
  Bytes block_;
  std::size_t size_;
  std::size_t start_;
  std::size_t length_;
};

TEST(UnpackTopicTest, DecodesNibblesLowFirstWithTheFillerBehindTheEnd) {
  const struct {
    const char* name;
    Bytes packed;
    Bytes text;  // the filler character included where there is one
  } cases[] = {
      // a, t, 0 as 3, 2, 15, 0, 0 and a filler 0.
      {"the packing example", {0x23, 0x0F, 0x00}, {'a', 't', 0, ' '}},
      // a, 0 as 3, 14: an even count, no filler.
      {"short codes only", {0xE3}, {'a', 0}},
      // a the long way, 15, 1, 6, then 0 as 14: the same text.
      {"a common character coded long", {0x1F, 0xE6}, {'a', 0}},
      // 0xAF as 15, 15, 10: nibbles 15 inside a long code are data.
      {"long code with a nibble 15 inside", {0xFF, 0xEA}, {0xAF, 0}},
      // 4, 13, 0, 5 each the long way, 0 as 14, a filler 0.
      {"link target to topic 13",
       {0x4F, 0xF0, 0x0D, 0x0F, 0xF0, 0x05, 0x0E},
       {4, 13, 0, 5, 0, ' '}},
  };
  for (const auto& c : cases) {
    UnpackFixture fixture(c.packed, c.packed.size() + c.text.size());
    ASSERT_TRUE(fixture.Unpack()) << c.name;
    EXPECT_EQ(fixture.Output(), c.text) << c.name;
    EXPECT_TRUE(fixture.GuardsIntact()) << c.name;
  }
}

TEST(UnpackTopicTest, RefusesWhatTheFormatForbidsWithoutTouchingOutsideTheBuffer) {
  const struct {
    const char* name;
    Bytes packed;
    std::size_t bufferSize;
    std::size_t packedStart;
  } cases[] = {
      {"filler nibble of 15", {0x23, 0x0F, 0xF0}, 16, 13},
      {"text ends inside a long code", {0xF3}, 16, 15},
      {"long code cut after its low nibble", {0x00, 0x3F}, 16, 14},
      // Four nibbles give four bytes; the buffer has three.
      {"output runs past the buffer", {0x00, 0x00}, 3, 1},
      // t would land on 0x0F before it is fetched.
      {"output over an unfetched byte", {0x23, 0x0F, 0x00}, 4, 0},
      {"packed bytes beyond the buffer", {0x23, 0x0F, 0x00}, 4, 2},
      {"packed start beyond the buffer", {0x00}, 4, 5},
  };
  for (const auto& c : cases) {
    UnpackFixture fixture(c.packed, c.bufferSize, c.packedStart);
    EXPECT_FALSE(fixture.Unpack()) << c.name;
    EXPECT_TRUE(fixture.GuardsIntact()) << c.name;
  }
}

TEST(UnpackTopicTest, TheByteFetchedLastMayBeOverwritten) {
  // The a lands on the packed byte itself while its high nibble is pending.
  UnpackFixture fixture({0xE3}, 2, 0);
  ASSERT_TRUE(fixture.Unpack());
  EXPECT_EQ(fixture.Output(), (Bytes{'a', 0}));
}

TEST(UnpackTopicTest, NoPackedBytesGiveNoText) {
  UnpackFixture fixture({}, 4);
  EXPECT_TRUE(fixture.Unpack());
  EXPECT_EQ(fixture.written, 0u);
}

TEST(FindEndOfTopicTest, SkipsTheNumberBytesOfALinkTarget) {
  const struct {
    const char* name;
    Bytes text;
    std::optional<std::size_t> end;
  } cases[] = {
      {"plain text", {'a', 13, 'b', 0, 'x'}, 3},
      {"link to topic 13", {4, 13, 0, 5, 'x', 5, 0}, 6},
      {"link to topic 256", {4, 0, 1, 5, 'x', 5, 0}, 6},
      {"line end is no end", {13, 13}, std::nullopt},
      {"end only inside the number bytes", {'a', 4, 0, 0}, std::nullopt},
      {"link target at the very end", {'a', 4}, std::nullopt},
      {"empty", {}, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(FindEndOfTopic(c.text), c.end) << c.name;
}

}  // namespace
}  // namespace vedo::help
