/*
 * Turns the bytes of an open help file into a checked header, names, tables and one unpacked topic
 * text. ReadHelpHeader must come first: it sets Header and sizes TextBuffer, which HelpReaderOpen
 * tests before the other operations touch the file. After that they can run in any order, since
 * ReadAt seeks afresh for each read. ReadTopicText overwrites the shared TextBuffer, while names
 * and tables go to the caller.
 */
#include "help/file/help_file.h"

#include <algorithm>
#include <new>

namespace vedo::help {

bool AllocateHelpBlock(std::vector<std::uint8_t>& block, std::size_t size) {
  try {
    block.assign(size, 0);
    return true;
  } catch (const std::bad_alloc&) {
    // A failed assign may leave old bytes behind; callers rely on an empty block after false.
    block.clear();
    block.shrink_to_fit();
    return false;
  }
}

namespace {

// Keeps topic 0 away from the position formulas, where topic - 1u would wrap. With a TopicCount of
// 0 no topic passes.
bool ValidTopic(const HelpReader& reader, std::uint16_t topic) {
  return topic >= 1 && topic <= reader.Header.TopicCount;
}

// Reads exactly size bytes at position into bytes; any failure is false.
bool ReadAt(platform::ByteFile& file, std::uint64_t position, std::uint8_t* bytes,
            std::size_t size) {
  return file.Seek(position) == platform::IoOk && file.Read(bytes, size) == platform::IoOk;
}

// Makes a table block of size bytes and fills it from position.
bool ReadTable(HelpReader& reader, std::uint64_t position, std::size_t size,
               std::vector<std::uint8_t>& block) {
  // Cleared before the tests, so a refusal cannot leave an earlier table in the caller's block.
  block.clear();
  // For example, 1000 topics with a NameSize of 66 need 66000 bytes, above 65535, and are refused
  // before anything is allocated.
  if (!HelpReaderOpen(reader) || size > LargestBlock) return false;
  if (!reader.Allocate(block, size)) return false;
  return ReadAt(reader.File, position, block.data(), size);
}

// Each byte is widened before its shift: as a plain int, a top byte of 0x80 or more would not fit
// when shifted by 24.
std::uint32_t Long(const std::uint8_t* bytes) {
  return std::uint32_t{bytes[0]} | std::uint32_t{bytes[1]} << 8 | std::uint32_t{bytes[2]} << 16 |
         std::uint32_t{bytes[3]} << 24;
}

std::uint16_t Word(const std::uint8_t* bytes) {
  return static_cast<std::uint16_t>(bytes[0] | bytes[1] << 8);
}

// Puts the packed bytes at the very end of the buffer, so unpacking from the front has the most
// room before it meets them. With 1000 buffer bytes and 600 packed ones, packedStart is 400.
bool LoadTopicText(HelpReader& reader, std::uint16_t topic) {
  DirectoryEntry entry;
  if (!ReadDirectoryEntry(reader, topic, entry)) return false;
  const std::uint32_t textOffset = entry.TextOffset;
  const std::uint16_t packedLength = entry.PackedLength;
  std::vector<std::uint8_t>& buffer = reader.TextBuffer;
  // The length test also keeps the subtraction below from wrapping.
  if (textOffset == NoTextOffset || packedLength > buffer.size()) return false;
  const std::size_t packedStart = buffer.size() - packedLength;
  std::size_t written = 0;
  // The order matters: each step needs the one before. The search for the end sees only the
  // written bytes, because a 0 left behind them could pass for EndOfTopic.
  return ReadAt(reader.File, textOffset, buffer.data() + packedStart, packedLength) &&
         UnpackTopic(reader.Header.CommonChars, buffer, packedStart, packedLength, written) &&
         FindEndOfTopic(std::span<const std::uint8_t>(buffer.data(), written)).has_value();
}

}  // namespace

bool HelpReaderOpen(const HelpReader& reader) {
  return HasHelpSignature(reader.Header) && reader.File.IsOpen() &&
         reader.TextBuffer.size() == reader.Header.BufferSize;
}

platform::IoCode ReadHelpHeader(HelpReader& reader) {
  // Clearing the signature first makes HelpReaderOpen false on every early return.
  reader.Header = {};
  reader.TextBuffer.clear();
  HeaderBytes bytes{};
  std::size_t done = 0;
  platform::IoCode code = reader.File.Seek(0);
  if (code == platform::IoOk) code = reader.File.Read(bytes.data(), bytes.size(), done);
  if (code != platform::IoOk) return code;
  if (done < bytes.size()) return platform::IoReadError;
  // Decoded into a local, which reaches the reader only once the signature is right and the buffer
  // exists.
  const HelpFileHeader header = DecodeHelpHeader(bytes);
  if (!HasHelpSignature(header)) return platform::IoBadFormat;
  if (!reader.Allocate(reader.TextBuffer, header.BufferSize)) return platform::IoNoMemory;
  reader.Header = header;
  return platform::IoOk;
}

std::string ReadTopicName(HelpReader& reader, std::uint16_t topic) {
  if (!HelpReaderOpen(reader) || !ValidTopic(reader, topic)) return {};
  const std::uint8_t nameSize = reader.Header.NameSize;
  if (nameSize < 2) return {};
  // Room for the length byte and 255 characters, more than a one-byte NameSize can ask for.
  std::uint8_t slot[256];
  std::uint8_t& length = slot[0];
  const std::uint64_t position = NameSlotPosition(reader.Header, topic);
  // The first read fills length through its reference to slot[0]; the test then bounds the second
  // read.
  if (!ReadAt(reader.File, position, slot, 1) || length == 0 || length > nameSize - 1) return {};
  if (!ReadAt(reader.File, position + 1, slot + 1, length)) return {};
  return {reinterpret_cast<const char*>(slot + 1), length};
}

bool ReadTopicText(HelpReader& reader, std::uint16_t topic) {
  // A BufferSize of 0 still counts as open, so the buffer can be empty and is tested before byte 0
  // is written.
  const bool ok = LoadTopicText(reader, topic);
  // A refused text leaves an empty one, so stale bytes can never pass for it.
  if (!ok && !reader.TextBuffer.empty()) reader.TextBuffer[0] = EndOfTopic;
  return ok;
}

bool ReadDirectoryEntry(HelpReader& reader, std::uint16_t topic, DirectoryEntry& entry) {
  std::uint8_t bytes[DirectoryEntrySize];
  if (!HelpReaderOpen(reader) || !ValidTopic(reader, topic) ||
      !ReadAt(reader.File, DirectoryPosition(reader.Header, topic), bytes, sizeof bytes))
    return false;
  // Four offset bytes, then two length bytes. On failure the caller's entry stays as it was.
  entry = {Long(bytes), Word(bytes + 4)};
  return true;
}

// False also covers an entry that could not be read, so it does not prove that the topic has text.
bool TopicWithoutText(HelpReader& reader, std::uint16_t topic) {
  DirectoryEntry entry;
  return ReadDirectoryEntry(reader, topic, entry) && entry.TextOffset == NoTextOffset;
}

bool ReadNameTable(HelpReader& reader, std::vector<std::uint8_t>& block) {
  const std::size_t size = std::size_t{reader.Header.TopicCount} * reader.Header.NameSize;
  return ReadTable(reader, HelpHeaderSize, size, block);
}

bool ReadIndexOrder(HelpReader& reader, std::vector<std::uint8_t>& block) {
  const std::size_t size = std::size_t{reader.Header.TopicCount} * 2;
  if (!ReadTable(reader, IndexOrderPosition(reader.Header), size, block)) return false;
  const std::uint16_t listed = std::min(reader.Header.IndexCount, reader.Header.TopicCount);
  std::size_t kept = 0;
  // ReadTable has refused tables above 65535 bytes, so listed is at most 32767 and position cannot
  // wrap.
  for (std::uint16_t position = 1; position <= listed; ++position) {
    if (!ValidTopic(reader, IndexOrderEntry(block, position))) continue;
    // Compacts in place: kept never exceeds position - 1, so no word is overwritten before it is
    // examined. With 7 topics and an IndexCount of 3, the words 3, 0, 7 become 3, 7 and the block
    // shrinks to 4 bytes.
    block[kept * 2] = block[(position - 1u) * 2];
    block[kept * 2 + 1] = block[(position - 1u) * 2 + 1];
    ++kept;
  }
  block.resize(kept * 2);
  return kept > 0 || reader.Header.IndexCount == 0;
}

std::uint16_t IndexEntryCount(const std::vector<std::uint8_t>& block) {
  return static_cast<std::uint16_t>(block.size() / 2);
}

std::string NameFromTable(const std::vector<std::uint8_t>& table, std::uint8_t nameSize,
                          std::uint16_t topic) {
  if (nameSize < 2 || topic == 0) return {};
  const std::size_t slot = std::size_t{topic - 1u} * nameSize;
  // The whole slot must lie in the table: with a nameSize of 10, topic 3 starts at byte 20 and
  // needs 30 bytes.
  if (slot + nameSize > table.size()) return {};
  const std::uint8_t length = table[slot];
  if (length > nameSize - 1) return {};
  return {reinterpret_cast<const char*>(table.data() + slot + 1), length};
}

std::uint16_t IndexOrderEntry(const std::vector<std::uint8_t>& block, std::uint16_t position) {
  // 0 can stand for no entry because topics are numbered from 1.
  if (position == 0 || std::size_t{position} * 2 > block.size()) return 0;
  return Word(block.data() + (position - 1u) * 2);
}

}  // namespace vedo::help
