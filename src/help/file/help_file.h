// Reading an open help file: its header, a topic's name, a topic's text
// (unpacked into the reader's one text buffer), the whole name table and the
// index order. The file itself is opened by the viewer, which searches for it.
//
// A file that breaks the format is refused by the operation that meets the
// fault, never by reading or writing outside a block.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "help/file/help_format.h"
#include "help/file/help_unpack.h"
#include "platform/byte_file.h"
#include "platform/io_codes.h"

namespace vedo::help {

// How the reader gets its blocks; false means no memory (the block is then
// empty).
using BlockAllocator = bool (*)(std::vector<std::uint8_t>& block, std::size_t size);
// The real one: the block becomes size zero bytes; false when there is no
// memory for them.
bool AllocateHelpBlock(std::vector<std::uint8_t>& block, std::size_t size);

// The reader's part of an open help file (the viewer's HelpHandle holds one).
struct HelpReader {
  platform::ByteFile File;               // open for the handle's life
  HelpFileHeader Header;                 // Signature "TPH2" also marks it open
  std::vector<std::uint8_t> TextBuffer;  // BufferSize bytes; the text of the topic read last
  // Makes the text buffer and the tables; a test gives one that fails, to
  // reach the no-memory paths.
  BlockAllocator Allocate = AllocateHelpBlock;
};

// Open: the file is open, the header was read and the buffer made.
bool HelpReaderOpen(const HelpReader& reader);

// Reads and checks the header of the open file and makes the text buffer:
// IoOk, the file's I/O code, IoReadError (shorter than the header),
// IoBadFormat (not "TPH2") or IoNoMemory. Only on IoOk does the reader take
// the header, so a failure leaves it not open. No other field is checked
// here: the operations below refuse what they cannot use.
platform::IoCode ReadHelpHeader(HelpReader& reader);

// The name of a topic in CP866, read from the file on every call. Empty when
// the name is empty, the topic is not 1..TopicCount, NameSize is below 2, the
// length byte exceeds NameSize - 1, or positioning or reading fails.
std::string ReadTopicName(HelpReader& reader, std::uint16_t topic);

// Reads a topic's packed text into the last PackedLength bytes of the text
// buffer and unpacks it in place. True when TextBuffer then holds the whole
// text up to its EndOfTopic (found as FindEndOfTopic finds it). False for a
// reader not open, a topic outside 1..TopicCount, a topic without text, an
// I/O error or short read, a PackedLength above BufferSize, and a text that
// unpacking refuses or that has no end. After a failure the buffer holds
// nothing to show.
bool ReadTopicText(HelpReader& reader, std::uint16_t topic);
// A topic's entry in the directory: where its packed text lies.
struct DirectoryEntry {
  std::uint32_t TextOffset = 0;  // NoTextOffset: a topic without text
  std::uint16_t PackedLength = 0;
};
// False when the reader is not open, the topic is not 1..TopicCount or the
// entry cannot be read.
bool ReadDirectoryEntry(HelpReader& reader, std::uint16_t topic, DirectoryEntry& entry);
// Whether the topic's directory entry marks it as a topic without text.
bool TopicWithoutText(HelpReader& reader, std::uint16_t topic);

// The whole name table (TopicCount x NameSize bytes after the header) into a
// new block owned by the caller. False when the reader is not open, the table
// exceeds LargestBlock bytes or there is no memory (the block is then
// empty), or the read fails (the block keeps its size).
bool ReadNameTable(HelpReader& reader, std::vector<std::uint8_t>& block);

// The topics of the index, in their order, into a new block owned by the
// caller: the whole IndexOrder table (TopicCount words) is read, and of its
// first IndexCount words those that name a topic are kept; a word of 0 or
// above TopicCount, or a position beyond the table, is left out, so one bad
// entry costs only itself. The block then holds the kept words
// (IndexEntryCount tells how many). False as for ReadNameTable, and also when
// IndexCount is above 0 and no entry is kept.
bool ReadIndexOrder(HelpReader& reader, std::vector<std::uint8_t>& block);
// The number of entries in a block from ReadIndexOrder.
std::uint16_t IndexEntryCount(const std::vector<std::uint8_t>& block);

// A name out of a block from ReadNameTable, with ReadTopicName's rules.
std::string NameFromTable(const std::vector<std::uint8_t>& table, std::uint8_t nameSize,
                          std::uint16_t topic);
// The topic at index position 1..IndexEntryCount of a block from
// ReadIndexOrder; 0 outside the block.
std::uint16_t IndexOrderEntry(const std::vector<std::uint8_t>& block, std::uint16_t position);

}  // namespace vedo::help
