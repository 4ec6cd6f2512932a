// The ring of visited topics that BackTopic walks back along: 20 places,
// so at most 19 entries; the oldest goes when it is full.
#pragma once

#include <array>
#include <cstdint>

namespace vedo::help {

struct HelpHistoryEntry {
  std::uint16_t topic = 0;
  std::uint8_t page = 0;
  std::uint8_t crossRef = 0;
  bool operator==(const HelpHistoryEntry&) const = default;
};

struct HelpHistory {
  static constexpr int Size = 20;
  std::array<HelpHistoryEntry, Size> entries{};
  int top = 0;     // next entry to write
  int bottom = 0;  // oldest entry; equal to top when empty

  bool Empty() const { return top == bottom; }
  void Push(const HelpHistoryEntry& entry);
  // False when empty.
  bool Pop(HelpHistoryEntry& entry);
};

}  // namespace vedo::help
