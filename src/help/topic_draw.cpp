#include "help/topic_draw.h"

#include "help/file/help_format.h"
#include "help/help_settings.h"
#include "toolkit/window.h"

namespace vedo::help {

namespace {

// Calls visit(column, row, character) for every character of a
// cross-reference's text, from the byte after its opening LinkMark to the
// closing one (or the page's end).
template <typename Visit>
void WalkCrossRef(std::span<const std::uint8_t> text, const TopicPage& page, const CrossRef& ref,
                  Visit visit) {
  int row = ref.row, column = ref.column;
  for (std::size_t p = ref.textStart + 1; p < page.end; ++p) {
    const std::uint8_t b = TextByte(text, p);
    if (b == LinkMark || b == PageBreak || b == EndOfTopic) return;
    if (b == LineEnd) {
      ++row;
      column = TopicTextColumn;
    } else if (b == LinkTarget) {
      // Skips the two bytes behind the mark; the loop's own increment passes the mark itself.
      p += 2;
    } else if (b > Highlight3) {
      if (visit(column, row, b)) return;
      ++column;
    }
  }
}

}  // namespace

void DrawTopicPage(std::span<const std::uint8_t> text, const TopicPage& page,
                   const HelpColourSet& colours, int lastColumn, std::size_t selectedStart) {
  toolkit::WindowClear();
  // Works on a copy that starts with the attributes recorded for this page, so the page can be
  // drawn without replaying the ones before it.
  AttributeStack stack = page.stack;
  std::uint8_t attr = stack.Top();
  int row = 1, column = TopicTextColumn;
  for (std::size_t p = page.start; p < page.end; ++p) {
    const std::uint8_t b = TextByte(text, p);
    if (b == EndOfTopic || b == PageBreak) break;
    if (b == LineEnd) {
      ++row;
      column = TopicTextColumn;
    } else if (b == Highlight1 || b == Highlight2 || b == Highlight3) {
      stack.Toggle(ToggleColour(b, colours));
      attr = stack.Top();
    } else if (b == LinkMark) {
      // The same mark opens and closes a reference. The reference colour on top of the stack means
      // one is open, so this mark closes it.
      if (stack.depth > 0 && stack.Top() == colours[RefColour]) {
        stack.Pop();
        attr = stack.Top();
      } else if (!stack.Full()) {
        stack.Push(colours[RefColour]);
        // The plain reference colour is pushed even for the selected reference, because the
        // closing mark is recognised by it; only attr differs.
        attr = p == selectedStart ? colours[SelectedRefColour] : colours[RefColour];
      }
    } else if (b == LinkTarget) {
      p += 2;
    } else {
      if (column <= lastColumn)
        toolkit::WindowWrite(std::string(1, static_cast<char>(b)), column, row, attr);
      // Columns are counted past the edge as well, so clipping leaves the position right until the
      // next line end.
      ++column;
    }
  }
}

void DrawCrossRef(std::span<const std::uint8_t> text, const TopicPage& page, const CrossRef& ref,
                  bool selected, const HelpColourSet& colours, int lastColumn) {
  const std::uint8_t attr = colours[selected ? SelectedRefColour : RefColour];
  WalkCrossRef(text, page, ref, [&](int column, int row, std::uint8_t b) {
    if (column <= lastColumn)
      toolkit::WindowWrite(std::string(1, static_cast<char>(b)), column, row, attr);
    return false;
  });
}

std::size_t CrossRefAt(std::span<const std::uint8_t> text, const TopicLayout& layout, int page,
                       int column, int row) {
  if (page < 1 || page > layout.PageCount()) return 0;
  const TopicPage& span = layout.pages[static_cast<std::size_t>(page - 1)];
  for (std::size_t i = 0; i < layout.crossRefs.size(); ++i) {
    const CrossRef& ref = layout.crossRefs[i];
    if (ref.page != page) continue;
    bool hit = false;
    WalkCrossRef(text, span, ref, [&](int c, int r, std::uint8_t) {
      hit = c == column && r == row;
      // Returning true ends the walk at the matching cell; otherwise the next character would
      // overwrite hit.
      return hit;
    });
    if (hit) return i + 1;
  }
  return 0;
}

std::string PageHintText(int page, int pageCount, std::uint8_t horizontal) {
  std::string hint(11, static_cast<char>(horizontal));
  const bool up = page > 1, down = page < pageCount;
  if (up) hint.replace(0, 5, " " + std::string(PageUpText.substr(0, 4)));
  if (down) hint.replace(6, 5, std::string(PageDownText.substr(0, 4)) + " ");
  hint[5] = up && down ? '/' : ' ';
  return hint;
}

}  // namespace vedo::help
