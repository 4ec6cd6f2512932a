// The nibble code of packed topic texts, and where an unpacked text ends.
//
// Each character is one nibble n < 15 (CommonChars[n]) or the nibble 15 and
// then the low and the high nibble of its code; nibbles come two to a byte,
// low nibble first. An odd count ends with a filler nibble that decodes to
// one more character behind the closing 0.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "help/file/help_format.h"

namespace vedo::help {

using CommonCharSet = std::array<std::uint8_t, CommonCharCount>;

// Unpacks the packedLength bytes at buffer[packedStart...] into the same
// buffer from its first byte on; written is the number of bytes produced.
// An output byte may land on the packed byte fetched last (it is held), never
// on one not fetched yet. False, with nothing read or written outside the
// buffer, when the packed bytes do not lie inside it, when the output would
// run past its end or over unfetched packed bytes, or when a long code runs
// past the packed bytes (a filler nibble of 15 is one).
bool UnpackTopic(const CommonCharSet& commonChars, std::span<std::uint8_t> buffer,
                 std::size_t packedStart, std::size_t packedLength, std::size_t& written);

// The position of the EndOfTopic byte that ends a text, walking as the viewer
// does: the two number bytes after a LinkTarget are data, even a 0 among them.
// None when the text has no end inside the bytes given.
std::optional<std::size_t> FindEndOfTopic(std::span<const std::uint8_t> text);

}  // namespace vedo::help
