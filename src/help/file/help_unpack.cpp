/*
 * Expands a packed topic text within a single buffer and finds where the result ends. UnpackTopic
 * takes nibbles from a NibbleSource and writes from the front, asking the source before each write
 * whether that place is free.
 */
#include "help/file/help_unpack.h"

namespace vedo::help {

namespace {

// Hands out the nibbles of the packed bytes and knows which bytes it has
// fetched, so the writer can tell which ones it may overwrite.
class NibbleSource {
 public:
  NibbleSource(std::span<const std::uint8_t> buffer, std::size_t start, std::size_t length)
      : buffer_(buffer), start_(start), length_(length) {}

  bool AtEnd() const { return index_ >= length_; }

  bool Take(std::uint8_t& nibble) {
    if (highPending_) {
      highPending_ = false;
      // The index moves on only after the high nibble, so AtEnd stays false while half a byte is
      // pending.
      ++index_;
      nibble = held_ >> 4;
      return true;
    }
    if (index_ >= length_) return false;
    // The copy in held_ lets output replace this byte before its high nibble is used.
    held_ = buffer_[start_ + index_];
    highPending_ = true;
    nibble = held_ & 0x0F;
    return true;
  }

  // Whether writing at buffer position spares every packed byte not fetched.
  bool MayOverwrite(std::size_t position) const {
    // A byte with its high nibble pending counts as fetched. With start_ 4, length_ 3 and one
    // nibble taken, position 4 may be written but 5 may not.
    const std::size_t firstUnfetched = index_ + (highPending_ ? 1 : 0);
    if (firstUnfetched >= length_) return true;
    return position < start_ + firstUnfetched || position >= start_ + length_;
  }

 private:
  std::span<const std::uint8_t> buffer_;
  std::size_t start_;
  std::size_t length_;
  std::size_t index_ = 0;
  bool highPending_ = false;
  std::uint8_t held_ = 0;
};

constexpr std::uint8_t LongCode = 15;

}  // namespace

bool UnpackTopic(const CommonCharSet& commonChars, std::span<std::uint8_t> buffer,
                 std::size_t packedStart, std::size_t packedLength, std::size_t& written) {
  written = 0;
  // The first test keeps the subtraction in the second from wrapping.
  if (packedStart > buffer.size() || packedLength > buffer.size() - packedStart) return false;
  NibbleSource source(buffer, packedStart, packedLength);
  while (!source.AtEnd()) {
    std::uint8_t nibble = 0;
    // Cannot fail here, because the loop condition has just found a nibble left.
    source.Take(nibble);
    std::uint8_t out = 0;
    if (nibble < LongCode) {
      out = commonChars[nibble];
    } else {
      std::uint8_t low = 0;
      std::uint8_t high = 0;
      if (!source.Take(low) || !source.Take(high)) return false;
      // The nibbles 15, 1, 4 give 0x41.
      out = static_cast<std::uint8_t>(low | high << 4);
    }
    if (written >= buffer.size() || !source.MayOverwrite(written)) return false;
    buffer[written++] = out;
  }
  return true;
}

std::optional<std::size_t> FindEndOfTopic(std::span<const std::uint8_t> text) {
  for (std::size_t p = 0; p < text.size(); ++p) {
    if (text[p] == EndOfTopic) return p;
    // Together with the loop's own step this passes both number bytes, so target 256, stored as 0
    // and 1, does not end the text.
    if (text[p] == LinkTarget) p += 2;
  }
  return std::nullopt;
}

}  // namespace vedo::help
