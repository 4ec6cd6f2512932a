/*
 * Compiles a parsed help source into the bytes of a help file, held in memory. WriteHelpFile
 * drives the steps in a fixed order: the name slot's width decides how many topics fit, the common
 * characters must be settled before a text is packed, and the packed sizes give the reader's
 * buffer size, which goes into the header before the layout. Faults gather in the caller's error
 * list, and a stage that adds one ends the run with an empty result. The packed texts stay
 * parallel to the source's topics, so one index serves both.
 */
#include "help_writer.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "help/file/help_format.h"
#include "help/file/help_window.h"

namespace vedo::vedohelp {

namespace {

// Follows the common characters' indexes, 0 to 14, so a nibble of 15 can't be mistaken for one of
// them.
constexpr std::uint8_t LongCode = 15;

// Low byte first, whatever the host's own byte order: 0x1234 goes out as 34 12.
void PutWord(std::vector<std::uint8_t>& out, std::uint16_t value) {
  out.push_back(static_cast<std::uint8_t>(value & 0xFF));
  out.push_back(static_cast<std::uint8_t>(value >> 8));
}

// Low word first, which with PutWord makes the whole value little-endian: 0x12345678 goes out as
// 78 56 34 12.
void PutLong(std::vector<std::uint8_t>& out, std::uint32_t value) {
  PutWord(out, static_cast<std::uint16_t>(value & 0xFFFF));
  PutWord(out, static_cast<std::uint16_t>(value >> 16));
}

// The largest topic count the tables allow with this name size.
std::size_t MostTopics(std::size_t nameSize) {
  // Each table has to fit in one block of LargestBlock bytes, so the tightest of the three limits
  // wins. Wider name slots lower only this one; nameSize must not be 0.
  const std::size_t byNames = help::LargestBlock / nameSize;
  const std::size_t byDirectory = help::LargestBlock / help::DirectoryEntrySize + 1;
  const std::size_t byIndex = help::LargestBlock / 2;
  return std::min({byNames, byDirectory, byIndex});
}

// Packs every topic's text; the buffer size the reader needs for the
// largest, with a fault for each topic too long for any buffer.
std::size_t PackTopics(const HelpSource& source, const help::CommonCharSet& commonChars,
                       std::vector<std::vector<std::uint8_t>>& packed,
                       std::vector<SourceError>& errors) {
  std::size_t bufferSize = 0;
  for (const SourceTopic& topic : source.topics) {
    if (!topic.hasText) {
      // An empty entry keeps packed[k] belonging to topics[k]; ChosenBufferSize and LayOutFile
      // index both with the same k.
      packed.emplace_back();
      continue;
    }
    std::size_t unpacked = 0;
    packed.push_back(PackTopic(commonChars, topic.text, unpacked));
    // With room for both forms at once, the unpacked bytes written from the start can't reach the
    // packed ones at the end. A text of 100 bytes that packs to 60 asks for 160.
    const std::size_t needed = packed.back().size() + unpacked;
    if (needed > help::LargestBlock) {
      errors.push_back({topic.line, "topic is too long: packed and unpacked it needs " +
                                        std::to_string(needed) + " bytes, a help file allows " +
                                        std::to_string(help::LargestBlock)});
    }
    bufferSize = std::max(bufferSize, needed);
  }
  return bufferSize;
}

// Whether the reader unpacks a topic in a buffer of this size: its packed
// bytes at the buffer's end, unpacked in place from its start.
bool UnpacksIn(const help::CommonCharSet& commonChars, const std::vector<std::uint8_t>& packed,
               std::size_t bufferSize) {
  // Also keeps the unsigned subtraction below from wrapping round to a huge start position.
  if (packed.size() > bufferSize) return false;
  std::vector<std::uint8_t> buffer(bufferSize, 0);
  const std::size_t packedStart = bufferSize - packed.size();
  std::copy(packed.begin(), packed.end(),
            buffer.begin() + static_cast<std::ptrdiff_t>(packedStart));
  std::size_t written = 0;
  // A trial run with the reader's own routine: a buffer smaller than packed plus unpacked may
  // still do, since the output may run over packed bytes that have already been read.
  return help::UnpackTopic(commonChars, buffer, packedStart, packed.size(), written);
}

// The buffer size a @buffer directive asks for, when every topic unpacks in
// it; else a fault for each topic that does not.
std::size_t ChosenBufferSize(const HelpSource& source, const help::CommonCharSet& commonChars,
                             const std::vector<std::vector<std::uint8_t>>& packed,
                             std::vector<SourceError>& errors) {
  const auto size = static_cast<std::size_t>(*source.bufferSize.value);
  for (std::size_t k = 0; k < packed.size(); ++k) {
    if (source.topics[k].hasText && !UnpacksIn(commonChars, packed[k], size)) {
      errors.push_back({source.bufferSize.line, "@buffer " + std::to_string(size) +
                                                    " is too small for the topic on line " +
                                                    std::to_string(source.topics[k].line)});
    }
  }
  return size;
}

// The name slot: as @namesize says, or just wide enough for the longest
// name; faults when that leaves a name no room or the index no column.
std::uint8_t ChosenNameSize(const HelpSource& source, std::vector<SourceError>& errors) {
  std::size_t longest = 0;
  int longestLine = 0;
  for (const SourceTopic& topic : source.topics) {
    // Strictly greater, so among names of equal length the fault below cites the first.
    if (topic.name.size() > longest) {
      longest = topic.name.size();
      longestLine = topic.line;
    }
  }
  // One byte more than the longest name, for the length byte in front of it: 10 characters need a
  // slot of 11. The floor of 2 holds even when every name is empty.
  const std::size_t fitting = std::max<std::size_t>(2, longest + 1);
  if (!source.nameSize.value) return static_cast<std::uint8_t>(fitting);
  const int chosen = *source.nameSize.value;
  const int line = source.nameSize.line;
  if (static_cast<std::size_t>(chosen) < fitting) {
    errors.push_back({line, "@namesize " + std::to_string(chosen) + " leaves no room for the " +
                                std::to_string(longest) + " characters of the name on line " +
                                std::to_string(longestLine)});
  } else if (help::IndexColumnsThatFit(source.windowWidth, chosen) == 0) {
    errors.push_back({line, "@namesize " + std::to_string(chosen) +
                                " leaves the index no column; the window takes at most " +
                                std::to_string(help::TopicLineWidth(source.windowWidth) + 1)});
  }
  // Reached after a fault too; WriteHelpFile then stops before the value is used.
  return static_cast<std::uint8_t>(chosen);
}

// The file's bytes: header, name slots, directory, index order, packed
// texts; empty, with a fault, when the texts would not fit in 4 GB.
std::vector<std::uint8_t> LayOutFile(const help::HelpFileHeader& header, const HelpSource& source,
                                     const std::vector<std::vector<std::uint8_t>>& packed,
                                     std::vector<SourceError>& errors) {
  const auto headerBytes = help::EncodeHelpHeader(header);
  std::vector<std::uint8_t> out(headerBytes.begin(), headerBytes.end());
  for (const SourceTopic& topic : source.topics) {
    // A length byte, the characters, then zeros up to the slot's width. The copy has no bounds
    // check of its own: it relies on NameSize being at least the name's length plus one, which
    // ChosenNameSize sees to.
    std::vector<std::uint8_t> slot(header.NameSize, 0);
    slot[0] = static_cast<std::uint8_t>(topic.name.size());
    std::copy(topic.name.begin(), topic.name.end(), slot.begin() + 1);
    out.insert(out.end(), slot.begin(), slot.end());
  }
  // Counted in 64 bits, so that the sum can pass the 32-bit limit and be caught below instead of
  // wrapping.
  std::uint64_t textAt = help::TextsPosition(header);
  for (std::size_t k = 0; k < packed.size(); ++k) {
    const auto& text = packed[k];
    if (!source.topics[k].hasText) {
      PutLong(out, help::NoTextOffset);
      PutWord(out, 0);
      continue;
    }
    // The last offset must not be all ones: that marks a topic without text.
    if (textAt + text.size() > help::NoTextOffset) {
      errors.push_back({source.topics.back().line, "help file would exceed 4 GB"});
      return {};
    }
    PutLong(out, static_cast<std::uint32_t>(textAt));
    PutWord(out, static_cast<std::uint16_t>(text.size()));
    textAt += text.size();
  }
  // The index table has as many entries as there are topics; places past the end of the source's
  // index are filled with 0.
  for (std::size_t k = 0; k < source.topics.size(); ++k) {
    PutWord(out, k < source.index.size() ? source.index[k] : 0);
  }
  // Same order as the directory loop, because the offsets were added up in that order; entries
  // without text add no bytes.
  for (const auto& text : packed) out.insert(out.end(), text.begin(), text.end());
  return out;
}

}  // namespace

help::CommonCharSet ChooseCommonChars(const std::vector<std::vector<std::uint8_t>>& texts) {
  std::array<std::size_t, 256> counts{};
  for (const auto& text : texts) {
    for (const std::uint8_t byte : text) ++counts[byte];
  }
  std::array<std::uint8_t, 256> order{};
  // Starting in ascending order and sorting stably is what gives ties to the lower byte, so the
  // same texts always yield the same set.
  std::iota(order.begin(), order.end(), 0);
  // Unused bytes sort by value behind every used one, so they fill the rest.
  std::stable_sort(order.begin(), order.end(),
                   [&](std::uint8_t a, std::uint8_t b) { return counts[a] > counts[b]; });
  help::CommonCharSet common{};
  std::copy_n(order.begin(), common.size(), common.begin());
  return common;
}

// A common byte costs one nibble, any other three. If 'a' has index 2 and 0x41 is not common, the
// two give the nibbles 2, 15, 1, 4 and so the bytes F2 41.
std::vector<std::uint8_t> PackTopic(const help::CommonCharSet& commonChars,
                                    const std::vector<std::uint8_t>& text,
                                    std::size_t& unpackedLength) {
  std::vector<std::uint8_t> nibbles;
  for (const std::uint8_t byte : text) {
    const auto common = std::find(commonChars.begin(), commonChars.end(), byte);
    if (common != commonChars.end()) {
      nibbles.push_back(static_cast<std::uint8_t>(common - commonChars.begin()));
    } else {
      nibbles.push_back(LongCode);
      nibbles.push_back(byte & 0x0F);
      nibbles.push_back(byte >> 4);
    }
  }
  unpackedLength = text.size();
  if (nibbles.size() % 2 != 0) {
    // The filler reads back as the character at index 0, so the unpacked text grows by one byte
    // and the buffer must have room for it.
    nibbles.push_back(0);
    ++unpackedLength;
  }
  std::vector<std::uint8_t> packed;
  for (std::size_t i = 0; i < nibbles.size(); i += 2) {
    packed.push_back(static_cast<std::uint8_t>(nibbles[i] | nibbles[i + 1] << 4));
  }
  return packed;
}

std::vector<std::uint8_t> WriteHelpFile(const HelpSource& source,
                                        std::vector<SourceError>& errors) {
  // The checks below take any entry as a reason to stop, so faults left from an earlier call would
  // end this one.
  errors.clear();
  std::vector<std::vector<std::uint8_t>> texts;
  for (const SourceTopic& topic : source.topics) {
    if (topic.hasText) texts.push_back(topic.text);
  }
  help::HelpFileHeader header;
  header.Signature = help::HelpSignature;
  header.NameSize = ChosenNameSize(source, errors);
  if (!errors.empty()) return {};
  header.WindowWidth = static_cast<std::uint8_t>(source.windowWidth);
  header.CommonChars = source.commonChars.value.value_or(ChooseCommonChars(texts));
  const std::size_t mostTopics = MostTopics(header.NameSize);
  if (source.topics.size() > mostTopics) {
    // Counting from 0, this is the first topic that no longer fits.
    errors.push_back({source.topics[mostTopics].line,
                      "too many topics: with name slots of " + std::to_string(header.NameSize) +
                          " bytes a help file holds " + std::to_string(mostTopics)});
    return {};
  }
  header.TopicCount = static_cast<std::uint16_t>(source.topics.size());
  header.IndexCount = static_cast<std::uint16_t>(source.index.size());

  std::vector<std::vector<std::uint8_t>> packed;
  std::size_t bufferSize = PackTopics(source, header.CommonChars, packed, errors);
  // Stops only after every topic was packed, so each one that is too long is told in the same run.
  if (!errors.empty()) return {};
  if (source.bufferSize.value)
    bufferSize = ChosenBufferSize(source, header.CommonChars, packed, errors);
  if (!errors.empty()) return {};
  header.BufferSize = static_cast<std::uint16_t>(bufferSize);
  return LayOutFile(header, source, packed, errors);
}

}  // namespace vedo::vedohelp
