// The help texts we ship, read in the colours the program gives the
// viewer: a cross-reference must look like one, and nothing else may.
// Highlights and cross-references switch by attribute value, so a highlight
// in the cross-reference colour both passes for a link and swallows the
// LinkMark of a real one inside it.
#include "support/shipped_help.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "help/file/help_format.h"
#include "help/file/help_window.h"
#include "help/file/topic_layout.h"
#include "help_source.h"
#include "platform/cp866.h"
#include "shell/colours.h"
#include "shell/sources.h"

namespace vedo::help {
namespace {

// Lines of a page in the window the program opens its help in.
constexpr int ShippedLinesPerPage = HelpWindow.LinesPerPage();

class ShippedHelpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string missing;
    const std::string text = vedo::testing::ShippedHelpSource(missing);
    if (text.empty()) GTEST_SKIP() << missing;
    std::vector<vedohelp::SourceError> errors;
    source = vedohelp::ParseHelpSource(text, errors);
    ASSERT_TRUE(errors.empty()) << errors.front().line << ": " << errors.front().reason;
    for (const vedohelp::SourceTopic& topic : source.topics)
      layouts.push_back(LayOutTopic(topic.text, ShippedLinesPerPage, shell::HelpColours));
  }

  vedohelp::HelpSource source;
  std::vector<TopicLayout> layouts;  // of topic n at n - 1
};

TEST_F(ShippedHelpTest, OnlyCrossReferencesWearTheCrossReferenceColour) {
  const HelpColourSet& colours = shell::HelpColours;
  const std::uint8_t link = colours[RefColour];
  for (const vedohelp::SourceTopic& topic : source.topics) {
    SCOPED_TRACE(topic.key);
    // As the viewer draws a page: the top of the stack colours a character.
    AttributeStack stack(colours[TextColour]);
    bool inLink = false, linkOpening = false;
    int wrong = 0;
    std::size_t first = 0;
    for (std::size_t p = 0; p < topic.text.size() && topic.text[p] != EndOfTopic; ++p) {
      const std::uint8_t b = topic.text[p];
      if (b == LinkTarget) {
        linkOpening = true;
        p += 2;
      } else if (b == LinkMark) {
        inLink = linkOpening;
        linkOpening = false;
        if (stack.depth > 0 && stack.Top() == link)
          stack.Pop();
        else
          stack.Push(link);
      } else if (b == Highlight1 || b == Highlight2 || b == Highlight3) {
        stack.Toggle(ToggleColour(b, colours));
      } else if (b != LineEnd && b != PageBreak && (stack.Top() == link) != inLink) {
        if (wrong++ == 0) first = p;
      }
    }
    EXPECT_EQ(wrong, 0) << "characters coloured against their kind, the first at byte " << first
                        << " of the text";
  }
}

// The index is the one list of every topic: each belongs in it once.
TEST_F(ShippedHelpTest, EveryTopicIsInTheIndexOnce) {
  for (std::size_t n = 1; n <= source.topics.size(); ++n) {
    SCOPED_TRACE(source.topics[n - 1].key);
    EXPECT_EQ(std::count(source.index.begin(), source.index.end(), n), 1);
  }
}

// Following cross-references from the introduction leads everywhere; only
// the cross-references the viewer lets the user select count.
TEST_F(ShippedHelpTest, EveryTopicCanBeReachedFromTheIntroduction) {
  std::vector<bool> reached(source.topics.size() + 1, false);
  std::vector<std::uint16_t> next = {1};
  reached[1] = true;
  while (!next.empty()) {
    const std::uint16_t topic = next.back();
    next.pop_back();
    for (const CrossRef& ref : layouts[topic - 1].crossRefs) {
      ASSERT_GE(ref.target, 1);
      ASSERT_LE(ref.target, source.topics.size());
      if (!reached[ref.target]) next.push_back(ref.target);
      reached[ref.target] = true;
    }
  }
  for (std::size_t n = 1; n <= source.topics.size(); ++n)
    EXPECT_TRUE(reached[n]) << source.topics[n - 1].key << " cannot be reached";
}

// A reader never lands on a topic that leads nowhere else.
TEST_F(ShippedHelpTest, EveryTopicLeadsOn) {
  for (std::size_t n = 1; n <= source.topics.size(); ++n)
    EXPECT_FALSE(layouts[n - 1].crossRefs.empty()) << source.topics[n - 1].key;
}

// Every page ends where its @page says: a page grown past the window would be
// cut by the viewer in mid-paragraph, leaving its tail on a page of its own.
TEST_F(ShippedHelpTest, PagesBreakWhereTheSourceBreaksThem) {
  for (std::size_t n = 1; n <= source.topics.size(); ++n) {
    const std::vector<std::uint8_t>& text = source.topics[n - 1].text;
    int breaks = 0;
    for (std::size_t p = 0; p < text.size() && text[p] != EndOfTopic; ++p) {
      if (text[p] == LinkTarget)
        p += 2;  // the target's number may hold any byte
      else if (text[p] == PageBreak)
        ++breaks;
    }
    EXPECT_EQ(layouts[n - 1].PageCount(), breaks + 1) << source.topics[n - 1].key;
  }
}

// Blanks collapsed and trimmed: the screen aligns, the topic does not.
std::string Collapsed(std::string_view text) {
  std::string out;
  for (const char c : text) {
    if (c == ' ' && (out.empty() || out.back() == ' ')) continue;
    out += c;
  }
  if (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

TEST_F(ShippedHelpTest, TheSourcesTopicCitesAsTheSourcesScreenDoes) {
  const auto topic =
      std::find_if(source.topics.begin(), source.topics.end(),
                   [](const vedohelp::SourceTopic& t) { return t.key == "bar_src"; });
  ASSERT_NE(topic, source.topics.end());
  std::vector<std::string> lines(1);
  for (const std::uint8_t b : topic->text) {
    if (b == LineEnd)
      lines.emplace_back();
    else
      lines.back() += static_cast<char>(b);
  }
  for (std::string& line : lines) line = Collapsed(line);
  for (const std::string_view reference : shell::SourceLines)
    EXPECT_NE(std::find(lines.begin(), lines.end(), Collapsed(reference)), lines.end())
        << platform::Cp866ToUtf8(reference);
}

}  // namespace
}  // namespace vedo::help
