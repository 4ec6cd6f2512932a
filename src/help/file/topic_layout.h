// A topic's text cut into pages, with its cross-references and the
// attributes in force where each page starts; rebuilt each time a topic is
// loaded.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "help/file/help_colours.h"

namespace vedo::help {

// Every line of a topic starts at this column of the window's interior,
// behind a blank.
inline constexpr int TopicTextColumn = 2;
inline constexpr int MaxTopicPages = 19;
inline constexpr std::size_t MaxCrossRefs = 50;
inline constexpr int MaxAttributeLevels = 6;

// The text attribute at the bottom and at most six attributes above it.
// Highlights and cross-references switch by attribute value: a toggle pops
// when the top equals its attribute, else pushes.
struct AttributeStack {
  std::array<std::uint8_t, MaxAttributeLevels + 1> levels{};
  int depth = 0;  // levels above the bottom

  explicit AttributeStack(std::uint8_t bottom = 0) { levels[0] = bottom; }
  std::uint8_t Top() const { return levels[static_cast<std::size_t>(depth)]; }
  bool Full() const { return depth >= MaxAttributeLevels; }
  void Push(std::uint8_t attr) {
    if (!Full()) levels[static_cast<std::size_t>(++depth)] = attr;
  }
  void Pop() {
    if (depth > 0) --depth;
  }
  void Toggle(std::uint8_t attr) {
    if (depth > 0 && Top() == attr)
      Pop();
    else
      Push(attr);
  }
  bool operator==(const AttributeStack&) const = default;
};

struct CrossRef {
  int page = 0;               // 1-based
  int row = 0;                // within the page, 1-based
  int column = 0;             // interior column of its first character
  std::size_t textStart = 0;  // position of the opening LinkMark
  std::uint16_t target = 0;
};

struct TopicPage {
  std::size_t start = 0, end = 0;  // the page's bytes: start up to, not including, end
  AttributeStack stack;            // in force at the start
};

struct TopicLayout {
  std::vector<TopicPage> pages;     // at least one, at most MaxTopicPages
  std::vector<CrossRef> crossRefs;  // in text order, at most MaxCrossRefs
  int PageCount() const { return static_cast<int>(pages.size()); }
};

// The byte at a position; 0 (the end of the topic) beyond the text.
inline std::uint8_t TextByte(std::span<const std::uint8_t> text, std::size_t position) {
  return position < text.size() ? text[position] : 0;
}

// The attribute a Highlight1..3 or LinkMark byte switches.
std::uint8_t ToggleColour(std::uint8_t control, const HelpColourSet& colours);

// Walks the text up to its EndOfTopic. A page holds linesPerPage lines; a
// PageBreak at the start of a page is dropped, so no page is empty, but a
// text that starts with its end gets one empty page.
TopicLayout LayOutTopic(std::span<const std::uint8_t> text, int linesPerPage,
                        const HelpColourSet& colours);

// Where the text that the page limit keeps from view starts: behind the
// last page shown, when more than page breaks follow it; none when every
// page is shown.
std::optional<std::size_t> HiddenTextStart(std::span<const std::uint8_t> text,
                                           const TopicLayout& layout);

}  // namespace vedo::help
