// The layout of a help file: the 28-byte header, where each section lies, the
// control bytes of a topic text. Shared by the reader and the help compiler.
//
//   header (28 bytes) | name slots (TopicCount x NameSize) |
//   directory (TopicCount x 6) | index order (TopicCount words) | packed texts
//
// All integers are unsigned little-endian; topics are numbered from 1.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace vedo::help {

inline constexpr std::size_t HelpHeaderSize = 28;
inline constexpr std::size_t DirectoryEntrySize = 6;
inline constexpr std::array<std::uint8_t, 4> HelpSignature = {'T', 'P', 'H', '2'};
// A directory entry whose offset is all ones belongs to a topic without text.
inline constexpr std::uint32_t NoTextOffset = 0xFFFFFFFF;
inline constexpr std::size_t CommonCharCount = 15;
// Every block the reader makes for a table is at most this big.
inline constexpr std::size_t LargestBlock = 0xFFFF;

// Control bytes of an unpacked topic text; every other byte is a character.
inline constexpr std::uint8_t EndOfTopic = 0;
inline constexpr std::uint8_t Highlight1 = 1;
inline constexpr std::uint8_t Highlight2 = 2;
inline constexpr std::uint8_t Highlight3 = 3;
// Followed by the target topic (low byte first), then a LinkMark.
inline constexpr std::uint8_t LinkTarget = 4;
// Opens, and then closes, the text of a cross-reference.
inline constexpr std::uint8_t LinkMark = 5;
inline constexpr std::uint8_t PageBreak = 12;
inline constexpr std::uint8_t LineEnd = 13;

struct HelpFileHeader {
  std::array<std::uint8_t, 4> Signature{};  // "TPH2"
  std::uint16_t TopicCount = 0;
  std::uint16_t BufferSize = 0;
  std::uint16_t IndexCount = 0;
  std::uint8_t NameSize = 0;  // a length byte and up to NameSize - 1 characters
  std::uint8_t WindowWidth = 0;
  std::array<std::uint8_t, CommonCharCount> CommonChars{};  // nibble values 0..14
};

using HeaderBytes = std::array<std::uint8_t, HelpHeaderSize>;

HelpFileHeader DecodeHelpHeader(const HeaderBytes& bytes);
// The reserved last byte is written as 0.
HeaderBytes EncodeHelpHeader(const HelpFileHeader& header);
bool HasHelpSignature(const HelpFileHeader& header);

// File positions of the sections and of one topic's entries (topic >= 1).
// Formed in 64 bits, so no header can make them wrap.
std::uint64_t NameSlotPosition(const HelpFileHeader& header, std::uint16_t topic);
std::uint64_t DirectoryPosition(const HelpFileHeader& header, std::uint16_t topic);
std::uint64_t IndexOrderPosition(const HelpFileHeader& header);
// The first byte behind the index order: where the packed texts may start.
std::uint64_t TextsPosition(const HelpFileHeader& header);

}  // namespace vedo::help
