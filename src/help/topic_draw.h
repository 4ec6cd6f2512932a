// Drawing a topic into the current window: a whole page, one
// cross-reference again when the selection moves, the page hint, and which
// cross-reference a cell belongs to.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "help/file/topic_layout.h"

namespace vedo::help {

inline constexpr std::size_t NoSelection = static_cast<std::size_t>(-1);

// Clears the window's interior and draws the page from interior row 1,
// column 2. Characters beyond lastColumn are not shown; the cross-reference
// whose text starts at selectedStart is drawn as selected.
void DrawTopicPage(std::span<const std::uint8_t> text, const TopicPage& page,
                   const HelpColourSet& colours, int lastColumn, std::size_t selectedStart);

// The text of one cross-reference in the selected or the plain colour.
void DrawCrossRef(std::span<const std::uint8_t> text, const TopicPage& page, const CrossRef& ref,
                  bool selected, const HelpColourSet& colours, int lastColumn);

// The number (1-based) of the cross-reference of a page that has a
// character at an interior cell, also beyond the last text column; 0 for
// none.
std::size_t CrossRefAt(std::span<const std::uint8_t> text, const TopicLayout& layout, int page,
                       int column, int row);

// Eleven characters for the bottom frame line: " PgUp/PgDn " between the
// first and the last page, frame characters where there is nothing to page to.
std::string PageHintText(int page, int pageCount, std::uint8_t horizontal);

}  // namespace vedo::help
