// Hand-made help files for the reader tests: a header, name slots, directory
// entries and an index order laid out byte by byte, with the packed texts
// placed where the test says.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "help/file/help_format.h"

namespace vedo::help::testing {

using Bytes = std::vector<std::uint8_t>;

inline void PutWord(std::string& out, std::uint16_t value) {
  out += static_cast<char>(value & 0xFF);
  out += static_cast<char>(value >> 8);
}

inline void PutLong(std::string& out, std::uint32_t value) {
  PutWord(out, static_cast<std::uint16_t>(value & 0xFFFF));
  PutWord(out, static_cast<std::uint16_t>(value >> 16));
}

struct TopicEntry {
  std::string name;     // written with its length byte; see nameLength
  Bytes packed;         // placed behind the tables, in topic order
  int nameLength = -1;  // the length byte, when it should differ from the name's
  // The directory offset, when it should not point at the packed bytes.
  std::int64_t offset = -1;
  int packedLength = -1;  // the directory length, when it should differ
};

struct HelpBytes {
  HelpFileHeader header = [] {
    HelpFileHeader h;
    h.Signature = HelpSignature;
    h.BufferSize = 64;
    h.NameSize = 16;
    h.WindowWidth = 64;
    h.CommonChars = {' ', 'e', 't', 'a', 'o', 'n', 'i', 's', 'r', 'h', 'l', 'd', 'c', 'u', 0};
    return h;
  }();
  std::vector<TopicEntry> topics;
  std::vector<std::uint16_t> indexOrder;  // padded with zeros to TopicCount words

  // TopicCount follows the topics unless set beforehand to something else.
  std::string Build() {
    if (header.TopicCount == 0) header.TopicCount = static_cast<std::uint16_t>(topics.size());
    const auto encoded = EncodeHelpHeader(header);
    std::string out(encoded.begin(), encoded.end());
    for (const TopicEntry& topic : topics) {
      std::string slot(header.NameSize, '\0');
      if (!slot.empty()) {
        slot[0] = static_cast<char>(topic.nameLength >= 0 ? topic.nameLength : topic.name.size());
        slot.replace(1, topic.name.size(), topic.name);
        slot.resize(header.NameSize);
      }
      out += slot;
    }
    std::uint32_t textAt = static_cast<std::uint32_t>(TextsPosition(header));
    for (const TopicEntry& topic : topics) {
      PutLong(out, topic.offset >= 0 ? static_cast<std::uint32_t>(topic.offset) : textAt);
      PutWord(out, static_cast<std::uint16_t>(topic.packedLength >= 0 ? topic.packedLength
                                                                      : topic.packed.size()));
      textAt += static_cast<std::uint32_t>(topic.packed.size());
    }
    for (std::size_t k = 0; k < topics.size(); ++k) {
      PutWord(out, k < indexOrder.size() ? indexOrder[k] : 0);
    }
    for (const TopicEntry& topic : topics) out.append(topic.packed.begin(), topic.packed.end());
    return out;
  }
};

}  // namespace vedo::help::testing
