/*
 * Cuts a topic into pages in a single walk that tracks line, column and attribute stack together.
 * Each page records its byte range and the stack at its start, so it can be shown without
 * replaying the pages before it. HiddenTextStart works afterwards on the same text and its
 * finished layout.
 */
#include "help/file/topic_layout.h"

#include "help/file/help_format.h"

namespace vedo::help {

// The control must be LinkMark or 1 to 3; Highlight2, for instance, picks the entry just after
// Highlight1Colour.
std::uint8_t ToggleColour(std::uint8_t control, const HelpColourSet& colours) {
  return control == LinkMark ? colours[RefColour] : colours[Highlight1Colour + control - 1];
}

TopicLayout LayOutTopic(std::span<const std::uint8_t> text, int linesPerPage,
                        const HelpColourSet& colours) {
  TopicLayout layout;
  const AttributeStack bottom(colours[TextColour]);
  // The running stack changes with each toggle, while saved keeps the state at the start of the
  // current page until endPage stores it.
  AttributeStack stack = bottom, saved = bottom;
  std::size_t pageStart = 0;
  int lines = 0, column = TopicTextColumn;

  // False when the page limit stops the walk.
  const auto endPage = [&](std::size_t p) {
    if (layout.PageCount() == MaxTopicPages) return false;
    layout.pages.push_back({pageStart, p + 1, saved});
    pageStart = p + 1;
    lines = 0;
    saved = stack;
    return true;
  };

  // The loop needs no bound of its own, because TextByte yields EndOfTopic beyond the text.
  for (std::size_t p = 0;; ++p) {
    const std::uint8_t b = TextByte(text, p);
    if (b == Highlight1 || b == Highlight2 || b == Highlight3 || b == LinkMark) {
      stack.Toggle(ToggleColour(b, colours));
    } else if (b == LinkTarget) {
      if (layout.crossRefs.size() < MaxCrossRefs) {
        const auto target =
            static_cast<std::uint16_t>(TextByte(text, p + 1) | TextByte(text, p + 2) << 8);
        // The column is already that of the link's first character, since neither the target bytes
        // nor the LinkMark advance it; p + 3 is that LinkMark.
        layout.crossRefs.push_back({layout.PageCount() + 1, lines + 1, column, p + 3, target});
      }
      // Skipped even when the list is full, or the number bytes would be taken for text or
      // controls.
      p += 2;
    } else if (b == LineEnd) {
      ++lines;
      column = TopicTextColumn;
      if (lines >= linesPerPage && !endPage(p)) break;
    } else if (b == PageBreak) {
      if (p == pageStart) {
        // This happens when a break directly follows a page filled by its line count. No toggle
        // lies between, so saved is still right.
        pageStart = p + 1;
      } else {
        column = TopicTextColumn;
        if (!endPage(p)) break;
      }
    } else if (b == EndOfTopic) {
      // When the end comes right at a page start, the text before it is already stored and no page
      // is added. Otherwise the last page includes the end byte, which HiddenTextStart looks for.
      if (p != pageStart) endPage(p);
      break;
    } else {
      ++column;
    }
  }
  if (layout.pages.empty()) layout.pages.push_back({pageStart, pageStart, bottom});
  return layout;
}

std::optional<std::size_t> HiddenTextStart(std::span<const std::uint8_t> text,
                                           const TopicLayout& layout) {
  if (layout.PageCount() < MaxTopicPages) return std::nullopt;
  // Pages stored by endPage end at least one byte into the text, so start - 1 below cannot wrap.
  const std::size_t start = layout.pages.back().end;
  // The last page may have ended at the end of the topic itself.
  if (TextByte(text, start - 1) == EndOfTopic) return std::nullopt;
  std::size_t p = start;
  while (TextByte(text, p) == PageBreak) ++p;
  if (TextByte(text, p) == EndOfTopic) return std::nullopt;
  return start;
}

}  // namespace vedo::help
