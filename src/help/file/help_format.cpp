/*
 * Converts the help file header between its bytes and HelpFileHeader, and computes where the
 * sections start. Decoding and encoding use the same offsets, so they must change together. Each
 * position is the sum of the sections before it, so a changed section size must be carried into
 * every later formula.
 */
#include "help/file/help_format.h"

#include <algorithm>

namespace vedo::help {

namespace {

std::uint16_t Word(const HeaderBytes& bytes, std::size_t at) {
  return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

void PutWord(HeaderBytes& bytes, std::size_t at, std::uint16_t value) {
  bytes[at] = static_cast<std::uint8_t>(value & 0xFF);
  bytes[at + 1] = static_cast<std::uint8_t>(value >> 8);
}

// The 15 characters fill bytes 12 to 26, which leaves byte 27 as the reserved one.
constexpr std::size_t CommonCharsAt = 12;

}  // namespace

// Copies the fields without judging them; the caller tests the signature afterwards.
HelpFileHeader DecodeHelpHeader(const HeaderBytes& bytes) {
  HelpFileHeader header;
  std::copy_n(bytes.begin(), header.Signature.size(), header.Signature.begin());
  header.TopicCount = Word(bytes, 4);
  header.BufferSize = Word(bytes, 6);
  header.IndexCount = Word(bytes, 8);
  header.NameSize = bytes[10];
  header.WindowWidth = bytes[11];
  std::copy_n(bytes.begin() + CommonCharsAt, CommonCharCount, header.CommonChars.begin());
  return header;
}

HeaderBytes EncodeHelpHeader(const HelpFileHeader& header) {
  // Starting from zeros is what writes the reserved byte as 0.
  HeaderBytes bytes{};
  std::copy(header.Signature.begin(), header.Signature.end(), bytes.begin());
  PutWord(bytes, 4, header.TopicCount);
  PutWord(bytes, 6, header.BufferSize);
  PutWord(bytes, 8, header.IndexCount);
  bytes[10] = header.NameSize;
  bytes[11] = header.WindowWidth;
  std::copy(header.CommonChars.begin(), header.CommonChars.end(), bytes.begin() + CommonCharsAt);
  return bytes;
}

bool HasHelpSignature(const HelpFileHeader& header) {
  return header.Signature == HelpSignature;
}

std::uint64_t NameSlotPosition(const HelpFileHeader& header, std::uint16_t topic) {
  // Needs topic >= 1, as 0 would wrap. With a NameSize of 20, topic 3 lies at 28 + 2 * 20 = 68.
  return HelpHeaderSize + std::uint64_t{topic - 1u} * header.NameSize;
}

std::uint64_t DirectoryPosition(const HelpFileHeader& header, std::uint16_t topic) {
  // With 10 topics and a NameSize of 20, the entry of topic 3 lies at 28 + 200 + 12 = 240.
  return HelpHeaderSize + std::uint64_t{header.TopicCount} * header.NameSize +
         std::uint64_t{topic - 1u} * DirectoryEntrySize;
}

std::uint64_t IndexOrderPosition(const HelpFileHeader& header) {
  // The same file has its index order at 28 + 10 * 26 = 288, and its texts may start at 308.
  return HelpHeaderSize +
         std::uint64_t{header.TopicCount} * (header.NameSize + DirectoryEntrySize);
}

std::uint64_t TextsPosition(const HelpFileHeader& header) {
  return IndexOrderPosition(header) + std::uint64_t{header.TopicCount} * 2;
}

}  // namespace vedo::help
