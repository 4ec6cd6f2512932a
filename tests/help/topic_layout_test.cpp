// Cutting a topic's text into pages and finding its cross-references.
#include "help/file/topic_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "help/help_history.h"
#include "help/help_test_file.h"

namespace vedo::help {
namespace {

using testing::Link;

// The eight values all differ, so a stack top compared with one entry shows which colour is in
// force. That matters because attributes toggle by value.
constexpr HelpColourSet Colours = {0x71, 0x70, 0x74, 0x1F, 0x30, 0x4E, 0x2E, 0x6F};

// Appends the zero that ends a topic's text, so "ab\rcd" becomes six bytes. Copying by iterators
// keeps zeros inside the string, which the number bytes of a cross-reference may contain.
std::vector<std::uint8_t> Bytes(const std::string& text) {
  std::vector<std::uint8_t> bytes(text.begin(), text.end());
  bytes.push_back(0);
  return bytes;
}

// Half-open byte offsets. A page break or the line end that fills a page belongs to the page it
// ends, and the last page also takes in the final zero: "ab\fcd" gives 0..3 and 3..6. A page
// without text stays empty, as 2..2 for two breaks alone.
struct PageSpan {
  std::size_t start, end;
  bool operator==(const PageSpan&) const = default;
};

std::vector<PageSpan> Spans(const TopicLayout& layout) {
  std::vector<PageSpan> spans;
  for (const TopicPage& page : layout.pages) spans.push_back({page.start, page.end});
  return spans;
}

std::string Repeat(const std::string& part, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += part;
  return out;
}

TEST(TopicLayoutTest, Pages) {
  const struct {
    const char* name;
    std::string text;
    int lines;
    std::vector<PageSpan> pages;
  } cases[] = {
      {"OnePage", "ab\rcd", 14, {{0, 6}}},
      {"BreakAtStartDropped", "\fab", 14, {{1, 4}}},
      {"FullPageEndsAtLineEnd", "a\rb\rc", 2, {{0, 4}, {4, 6}}},
      {"BreakAfterFullPageDropped", "a\rb\r\fc", 2, {{0, 4}, {5, 7}}},
      {"BreakEndsPage", "ab\fcd", 14, {{0, 3}, {3, 6}}},
      {"TextEndingAtPageEnd", "a\rb\r", 2, {{0, 4}}},
      {"EmptyTextOneEmptyPage", "", 14, {{0, 0}}},
      {"OnlyBreaks", "\f\f", 14, {{2, 2}}},
      {"NineteenPagesAtMost", Repeat("x\f", 25), 14, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto text = Bytes(c.text);
    const TopicLayout layout = LayOutTopic(text, c.lines, Colours);
    // An empty list marks the case checked by its limit. Each "x\f" takes two bytes, so the
    // nineteenth page starts at 18 * 2 = 36 and ends at 38; the other six get no page.
    if (c.pages.empty()) {
      ASSERT_EQ(layout.PageCount(), 19);
      EXPECT_EQ(layout.pages[18].start, 36u);
      EXPECT_EQ(layout.pages[18].end, 38u);
    } else {
      EXPECT_EQ(Spans(layout), c.pages);
    }
  }
}

TEST(TopicLayoutTest, CrossReferences) {
  // Built by hand with the low byte first, 13 then 0. The zero is added as a counted string
  // because a plain literal would end there.
  const std::string targetThirteen = "\x04\x0d" + std::string(1, '\0') + "\x05t\x05";
  const struct {
    const char* name;
    std::string text;
    // The text start is the offset of the opening mark, just after the number bytes: in "x" plus a
    // link, x is at 0, the link at 1, its number at 2 and 3, the mark at 4. Columns count from 2.
    CrossRef ref;
    int pages;
  } cases[] = {
      {"InText", "x" + Link(2, "ab"), {1, 1, 3, 4, 2}, 1},
      {"OnSecondLine", "abc\rd" + Link(0x0102, "ef"), {1, 2, 3, 8, 0x0102}, 1},
      {"OnSecondPage", "a\fb" + Link(3, "c"), {2, 1, 3, 6, 3}, 2},
      // The number bytes are data: 13 and 0 there end neither a line nor the text.
      {"NumberBytesAreData", targetThirteen + "\rz", {1, 1, 2, 3, 13}, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto text = Bytes(c.text);
    const TopicLayout layout = LayOutTopic(text, 14, Colours);
    ASSERT_EQ(layout.crossRefs.size(), 1u);
    const CrossRef& ref = layout.crossRefs[0];
    EXPECT_EQ(ref.page, c.ref.page);
    EXPECT_EQ(ref.row, c.ref.row);
    EXPECT_EQ(ref.column, c.ref.column);
    EXPECT_EQ(ref.textStart, c.ref.textStart);
    EXPECT_EQ(ref.target, c.ref.target);
    EXPECT_EQ(layout.PageCount(), c.pages);
  }
}

TEST(TopicLayoutTest, FiftyCrossReferencesAtMost) {
  const auto text = Bytes(Repeat(Link(1, "x") + " ", 51));
  const TopicLayout layout = LayOutTopic(text, 14, Colours);
  ASSERT_EQ(layout.crossRefs.size(), 50u);
  // Each link and its blank take two columns, so the fiftieth stands at column 100: the layout
  // neither wraps nor clips a long line.
  EXPECT_EQ(layout.crossRefs[49].column, 2 + 49 * 2);
}

TEST(TopicLayoutTest, PagesStartWithTheAttributesInForce) {
  // The literal is split after \x01 because the hex escape would otherwise take in the letter a.
  const auto text = Bytes(
      "\x01"
      "a\rb\x02\rc\x02\x01\rd");
  const TopicLayout layout = LayOutTopic(text, 1, Colours);
  ASSERT_EQ(layout.PageCount(), 4);
  // A page's stack is the state before its first byte, so the highlight that opens page 1 shows up
  // only on page 2.
  EXPECT_EQ(layout.pages[0].stack.depth, 0);
  EXPECT_EQ(layout.pages[1].stack.Top(), Colours[Highlight1Colour]);
  EXPECT_EQ(layout.pages[2].stack.depth, 2);
  EXPECT_EQ(layout.pages[2].stack.Top(), Colours[Highlight2Colour]);
  EXPECT_EQ(layout.pages[3].stack.depth, 0);
}

// Only the top is compared: the second 1 finds 3 there and is pushed, not popped.
TEST(AttributeStackTest, TogglesByValueSixDeep) {
  AttributeStack stack(0x70);
  for (const std::uint8_t a : {1, 2, 3, 1, 2, 3}) stack.Toggle(a);
  EXPECT_EQ(stack.depth, 6);
  stack.Toggle(1);  // a seventh level: no effect
  EXPECT_EQ(stack.depth, 6);
  EXPECT_EQ(stack.Top(), 3);
  stack.Toggle(3);
  EXPECT_EQ(stack.Top(), 2);
  AttributeStack bottom(0x70);
  bottom.Toggle(0x70);  // equal to the bottom: pushed, never pops the bottom
  EXPECT_EQ(bottom.depth, 1);
  bottom.Toggle(0x70);
  // The second toggle popped back to depth 0, so this one pushes again.
  bottom.Toggle(0x70);
  EXPECT_EQ(bottom.depth, 1);
}

// Pushing to a full history drops the oldest entry: of 25 topics, 7 to 25 remain and come back
// newest first.
TEST(HelpHistoryTest, RingOfTwentyKeepsNineteen) {
  HelpHistory history;
  EXPECT_TRUE(history.Empty());
  for (int i = 1; i <= 25; ++i)
    history.Push({static_cast<std::uint16_t>(i), static_cast<std::uint8_t>(i % 19 + 1), 0});
  std::vector<int> popped;
  HelpHistoryEntry entry;
  while (history.Pop(entry)) popped.push_back(entry.topic);
  ASSERT_EQ(popped.size(), 19u);
  EXPECT_EQ(popped.front(), 25);
  EXPECT_EQ(popped.back(), 7);
  EXPECT_TRUE(history.Empty());
  // A drained history takes new entries again, wherever in the ring it stopped.
  history.Push({3, 2, 1});
  ASSERT_TRUE(history.Pop(entry));
  EXPECT_EQ(entry, (HelpHistoryEntry{3, 2, 1}));
}

}  // namespace
}  // namespace vedo::help
