// Help files for the viewer's tests: topics given as unpacked text bytes,
// packed the long way (every character as 15, low, high nibble), written
// to a fresh temporary directory.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "help/help_bytes.h"

namespace vedo::help::testing {

struct TestTopic {
  std::string name;
  std::string text;  // without the closing 0
  bool noText = false;
};

// A cross-reference: LinkTarget, the topic low byte first, and the text
// between two LinkMarks.
inline std::string Link(std::uint16_t target, const std::string& text) {
  std::string bytes = "\x04";
  bytes += static_cast<char>(target & 0xFF);
  bytes += static_cast<char>(target >> 8);
  return bytes + "\x05" + text + "\x05";
}

inline Bytes PackLong(const std::string& text) {
  std::vector<std::uint8_t> nibbles;
  for (const char ch : text + std::string(1, '\0')) {
    const auto c = static_cast<std::uint8_t>(ch);
    nibbles.insert(nibbles.end(),
                   {15, static_cast<std::uint8_t>(c & 15), static_cast<std::uint8_t>(c >> 4)});
  }
  if (nibbles.size() % 2) nibbles.push_back(0);  // filler
  Bytes packed;
  for (std::size_t i = 0; i < nibbles.size(); i += 2)
    packed.push_back(static_cast<std::uint8_t>(nibbles[i] | nibbles[i + 1] << 4));
  return packed;
}

inline std::string BuildHelpFile(const std::vector<TestTopic>& topics,
                                 const std::vector<std::uint16_t>& index,
                                 std::uint8_t windowWidth = 40, std::uint8_t nameSize = 16) {
  HelpBytes file;
  file.header.WindowWidth = windowWidth;
  file.header.NameSize = nameSize;
  file.header.IndexCount = static_cast<std::uint16_t>(index.size());
  std::size_t buffer = 16;
  for (const TestTopic& topic : topics) {
    TopicEntry entry{topic.name, topic.noText ? Bytes{} : PackLong(topic.text)};
    if (topic.noText) entry.offset = NoTextOffset;
    buffer = std::max(buffer, entry.packed.size() + topic.text.size() + 2);
    file.topics.push_back(entry);
  }
  file.header.BufferSize = static_cast<std::uint16_t>(buffer);
  file.indexOrder = index;
  return file.Build();
}

// A temporary directory that goes with everything in it.
class ScratchDir {
 public:
  ScratchDir() {
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/vedo-help-XXXXXX";
    if (::mkdtemp(pattern.data())) path_ = pattern;
  }
  ~ScratchDir() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  const std::string& path() const { return path_; }
  // Writes a file (folders made as needed) and gives its full path.
  std::string Write(const std::string& name, const std::string& bytes) const {
    const std::filesystem::path full = std::filesystem::path(path_) / name;
    std::filesystem::create_directories(full.parent_path());
    std::ofstream(full, std::ios::binary) << bytes;
    return full.string();
  }

 private:
  std::string path_;
};

}  // namespace vedo::help::testing
