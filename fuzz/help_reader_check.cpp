/*
 * Runs the help reader on arbitrary bytes held in a memory file and aborts at the first broken
 * promise. The size and signature alone foretell what reading the header must return. The topic
 * and index tables are checked only after a good header, since their bounds come from it; the
 * unpacker is tried on the same bytes either way.
 */
#include "help_reader_check.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "help/file/help_file.h"

namespace vedo::fuzz {

namespace {

using help::HelpReader;

void Check(bool condition) {
  if (!condition) std::abort();
}

// Enough topics to reach every table and many texts, few enough to stay fast.
constexpr std::uint16_t MostTopicsChecked = 300;

void CheckTopics(HelpReader& reader) {
  const help::HelpFileHeader& header = reader.Header;
  const std::uint16_t last = std::min(header.TopicCount, MostTopicsChecked);
  std::vector<std::uint8_t> names;
  const bool namesRead = help::ReadNameTable(reader, names);
  if (namesRead) Check(names.size() == std::size_t{header.TopicCount} * header.NameSize);
  for (std::uint16_t topic = 1; topic <= last; ++topic) {
    const std::string name = help::ReadTopicName(reader, topic);
    // A name is shorter than its NameSize bytes; the 1 lets a NameSize of 0 pass with an empty
    // name.
    Check(name.size() < std::max<std::size_t>(header.NameSize, 1));
    if (namesRead) Check(help::NameFromTable(names, header.NameSize, topic) == name);
    if (help::ReadTopicText(reader, topic)) {
      Check(reader.TextBuffer.size() == header.BufferSize);
      Check(help::FindEndOfTopic(reader.TextBuffer).has_value());
    }
  }
  Check(!help::ReadTopicText(reader, 0));
  Check(help::ReadTopicName(reader, 0).empty());
  // Past 0xFFFF topics the next number would not fit in 16 bits, so there is none to try.
  if (header.TopicCount < 0xFFFF) Check(!help::ReadTopicText(reader, header.TopicCount + 1));

  std::vector<std::uint8_t> order;
  if (help::ReadIndexOrder(reader, order)) {
    // Only the entries that name a topic are kept, in their order.
    const std::uint16_t kept = help::IndexEntryCount(order);
    Check(kept <= header.IndexCount && kept <= header.TopicCount);
    // An index whose entries were all dropped must fail to read, not come back empty.
    Check(kept > 0 || header.IndexCount == 0);
    for (std::uint16_t k = 1; k <= kept; ++k) {
      const std::uint16_t topic = help::IndexOrderEntry(order, k);
      Check(topic >= 1 && topic <= header.TopicCount);
    }
  }
}

// The unpacker alone, on a buffer and a packed range that the input picks,
// inside or outside the buffer.
void CheckUnpack(const std::uint8_t* data, std::size_t size) {
  if (size < 4) return;
  help::CommonCharSet common{};
  std::copy_n(data, std::min<std::size_t>(size, common.size()), common.begin());
  std::vector<std::uint8_t> buffer(data + 3, data + size);
  buffer.resize(buffer.size() + data[0] % 8);
  // Both values run from 0 to one past the buffer's size: with 10 bytes, a data[1] of 23 gives 23
  // % 12 = 11, a start outside the buffer.
  const std::size_t start = data[1] % (buffer.size() + 2);
  const std::size_t length = data[2] % (buffer.size() + 2);
  std::size_t written = 0;
  const bool ok = help::UnpackTopic(common, buffer, start, length, written);
  // Holds even when unpacking fails part of the way.
  Check(written <= buffer.size());
  if (ok) Check(start + length <= buffer.size());
}

}  // namespace

std::string MemoryFile(const std::uint8_t* data, std::size_t size) {
  // One descriptor serves every call, so each call replaces the bytes behind the path returned
  // before.
  static const int fd = ::memfd_create("help", 0);
  Check(fd >= 0);
  // Without this, the tail of a longer earlier input would stay after a shorter one.
  Check(::ftruncate(fd, 0) == 0);
  Check(::pwrite(fd, data, size, 0) == static_cast<ssize_t>(size));
  return "/proc/self/fd/" + std::to_string(fd);
}

void CheckHelpReader(const std::uint8_t* data, std::size_t size) {
  HelpReader reader;
  Check(reader.File.Open(MemoryFile(data, size)) == platform::IoOk);
  const platform::IoCode code = help::ReadHelpHeader(reader);
  const bool signed_ = size >= 4 && std::equal(data, data + 4, help::HelpSignature.begin());
  // Too short a file is a read error even when its signature is right.
  if (size < help::HelpHeaderSize) {
    Check(code == platform::IoReadError);
  } else {
    Check(code == (signed_ ? platform::IoOk : platform::IoBadFormat));
  }
  Check(help::HelpReaderOpen(reader) == (code == platform::IoOk));
  if (code == platform::IoOk) CheckTopics(reader);
  CheckUnpack(data, size);
}

}  // namespace vedo::fuzz
