// The help texts we ship, read in the colours the program gives the
// viewer: a cross-reference must look like one, and nothing else may.
// Highlights and cross-references switch by attribute value, so a highlight
// in the cross-reference colour both passes for a link and swallows the
// LinkMark of a real one inside it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "help/help_format.h"
#include "help/topic_layout.h"
#include "help_source.h"
#include "shell/colours.h"

namespace vedo::help {
namespace {

std::string ShippedSource() {
  const char* root = std::getenv("VEDO_SOURCE_DIR");
  if (!root || !*root) return {};
  std::ifstream file(std::string(root) + "/data/help/vedo.help", std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

TEST(ShippedHelpTest, OnlyCrossReferencesWearTheCrossReferenceColour) {
  const std::string text = ShippedSource();
  if (text.empty()) GTEST_SKIP() << "VEDO_SOURCE_DIR does not lead to data/help/vedo.help";
  std::vector<vedohelp::SourceError> errors;
  const vedohelp::HelpSource source = vedohelp::ParseHelpSource(text, errors);
  ASSERT_TRUE(errors.empty()) << errors.front().line << ": " << errors.front().reason;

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

}  // namespace
}  // namespace vedo::help
