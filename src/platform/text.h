// Small helpers shared by every subsystem: the capital-letter mapping and
// the frame sets of boxes and windows.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace vedo::platform {

// The capital of one CP866 byte: a–z and the four signs after them, а–п and
// р–я; every other byte (ё, digits, capitals, box characters) unchanged.
constexpr std::uint8_t ToCapital(std::uint8_t c) {
  if (c >= 0x61 && c <= 0x7F) return c - 0x20;
  if (c >= 0xA0 && c <= 0xAF) return c - 0x20;
  if (c >= 0xE0 && c <= 0xEF) return c - 0x50;
  return c;
}

// Six frame characters: top-left, bottom-left, top-right, bottom-right,
// horizontal, vertical.
struct FrameSet {
  std::uint8_t topLeft, bottomLeft, topRight, bottomRight, horizontal, vertical;

  static constexpr FrameSet FromBytes(std::string_view six) {
    auto at = [&](int i) { return static_cast<std::uint8_t>(six[i]); };
    return {at(0), at(1), at(2), at(3), at(4), at(5)};
  }
  // Six bytes of 255 mean no border at all.
  constexpr bool IsNoFrame() const {
    return topLeft == 0xFF && bottomLeft == 0xFF && topRight == 0xFF && bottomRight == 0xFF &&
           horizontal == 0xFF && vertical == 0xFF;
  }
  constexpr bool operator==(const FrameSet&) const = default;
};

inline constexpr FrameSet SingleLineFrame = {0xDA, 0xC0, 0xBF, 0xD9, 0xC4, 0xB3};  // ┌└┐┘─│
inline constexpr FrameSet DoubleLineFrame = {0xC9, 0xC8, 0xBB, 0xBC, 0xCD, 0xBA};  // ╔╚╗╝═║
inline constexpr FrameSet BlankFrame = {' ', ' ', ' ', ' ', ' ', ' '};
inline constexpr FrameSet NoFrame = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
inline constexpr FrameSet ToolkitDefaultFrame = {0xD5, 0xD4, 0xB8, 0xBE, 0xCD, 0xB3};  // ╒╘╕╛═│

}  // namespace vedo::platform
