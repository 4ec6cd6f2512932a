// Printing help files back as source: bounded by the file, faithful to what
// the viewer shows, and always compiling back.
#include "help_print.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "help/file/help_file.h"
#include "help/file/help_window.h"
#include "help/file/topic_layout.h"
#include "help/help_bytes.h"
#include "help_source.h"
#include "help_writer.h"
#include "support/shipped_help.h"
#include "support/temp_dir.h"

namespace vedo::vedohelp {
namespace {

using Bytes = std::vector<std::uint8_t>;
using help::testing::HelpBytes;

std::string Repeat(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

class HelpPrintTest : public vedo::testing::TempDirTest {
 protected:
  // Prints the bytes as a file; false with the reason when print refuses.
  bool PrintBytes(const std::string& file) {
    WriteFile("in.HLP", file);
    reader = {};
    EXPECT_EQ(reader.File.Open(Path("in.HLP")), platform::IoOk);
    EXPECT_EQ(help::ReadHelpHeader(reader), platform::IoOk);
    return PrintHelpFile(reader, printed, reason);
  }

  // Compiles a source; the file's bytes, which the test fails without.
  Bytes Compile(const std::string& source) {
    std::vector<SourceError> errors;
    const HelpSource parsed = ParseHelpSource(source, errors);
    Bytes bytes;
    if (errors.empty()) bytes = WriteHelpFile(parsed, errors);
    for (const SourceError& error : errors)
      ADD_FAILURE() << error.line << ": " << error.reason << "\n" << source;
    return bytes;
  }

  // The topic's text as the reader gets it from compiled bytes.
  Bytes TextOf(const Bytes& file, std::uint16_t topic) {
    WriteFile("out.HLP", std::string(file.begin(), file.end()));
    help::HelpReader again;
    EXPECT_EQ(again.File.Open(Path("out.HLP")), platform::IoOk);
    EXPECT_EQ(help::ReadHelpHeader(again), platform::IoOk);
    if (!help::ReadTopicText(again, topic)) return {};
    const auto end = help::FindEndOfTopic(again.TextBuffer);
    return Bytes(again.TextBuffer.begin(), again.TextBuffer.begin() + *end + 1);
  }

  bool Warned(const std::string& part) const {
    for (const std::string& warning : printed.warnings) {
      if (warning.find(part) != std::string::npos) return true;
    }
    return false;
  }

  help::HelpReader reader;
  PrintedHelp printed;
  std::string reason;
};

// One topic of the given text in a file of its own making.
HelpBytes OneTopic(const Bytes& text, int windowWidth = 40) {
  HelpBytes file;
  file.header.WindowWidth = static_cast<std::uint8_t>(windowWidth);
  file.header.BufferSize = 8000;
  std::size_t unpacked = 0;
  file.topics = {{"One", PackTopic(file.header.CommonChars, text, unpacked)}};
  return file;
}

Bytes Text(const std::string& characters) {
  Bytes text(characters.begin(), characters.end());
  text.push_back(help::EndOfTopic);
  return text;
}

TEST_F(HelpPrintTest, TheShippedHelpComesBackByteForByte) {
  std::string missing;
  const std::string source = vedo::testing::ShippedHelpSource(missing);
  if (source.empty()) GTEST_SKIP() << missing;
  const Bytes shipped = Compile(source);
  ASSERT_TRUE(PrintBytes(std::string(shipped.begin(), shipped.end()))) << reason;
  EXPECT_TRUE(printed.warnings.empty());
  EXPECT_EQ(Compile(printed.source), shipped);
}

// Header fields that differ from the compiler's own choice are printed as
// directives, and only those.
TEST_F(HelpPrintTest, HeaderFieldsComeBackThroughDirectives) {
  const std::string topics = "@topic a Intro\nsome text\n@topic b Keys\nmore\n";
  const struct {
    const char* name;
    std::string directive;
  } cases[] = {
      {"a name slot wider than the longest name", "@namesize 10\n"},
      {"a larger buffer", "@buffer 900\n"},
      {"common characters of another choice",
       "@common 61 62 63 64 65 66 67 68 69 6A 6B 6C 6D 6E 00\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Bytes file = Compile("@width 40\n@index a b\n" + c.directive + topics);
    ASSERT_TRUE(PrintBytes(std::string(file.begin(), file.end()))) << reason;
    EXPECT_NE(printed.source.find(c.directive), std::string::npos) << printed.source;
    EXPECT_EQ(Compile(printed.source), file);
  }
  // Without them, no directive is printed.
  const Bytes plain = Compile("@width 40\n" + topics);
  ASSERT_TRUE(PrintBytes(std::string(plain.begin(), plain.end())));
  EXPECT_EQ(printed.source.find("@namesize"), std::string::npos);
  EXPECT_EQ(printed.source.find("@buffer"), std::string::npos);
  EXPECT_EQ(printed.source.find("@common"), std::string::npos);
}

TEST_F(HelpPrintTest, ATopicWithoutTextComesBackWithoutText) {
  const Bytes file = Compile("@width 40\n@topic a A\n[to b|b]\n@topic b B\n@notext\n");
  ASSERT_TRUE(PrintBytes(std::string(file.begin(), file.end()))) << reason;
  EXPECT_NE(printed.source.find("@topic t2 B\n@notext\n"), std::string::npos) << printed.source;
  EXPECT_EQ(Compile(printed.source), file);

  help::HelpReader compiled;
  WriteFile("b.HLP", std::string(file.begin(), file.end()));
  ASSERT_EQ(compiled.File.Open(Path("b.HLP")), platform::IoOk);
  ASSERT_EQ(help::ReadHelpHeader(compiled), platform::IoOk);
  EXPECT_TRUE(help::TopicWithoutText(compiled, 2));
  EXPECT_FALSE(help::ReadTopicText(compiled, 2));
  EXPECT_TRUE(help::ReadTopicText(compiled, 1));
}

// A text the viewer cannot read shows as a topic without text does: it is
// printed as one.
TEST_F(HelpPrintTest, AnUnreadableTextIsPrintedAsATopicWithoutText) {
  HelpBytes file = OneTopic(Text("fine"));
  file.topics.push_back({"Lost", Bytes{0x12}, -1, 9999});  // offset past the end
  ASSERT_TRUE(PrintBytes(file.Build())) << reason;
  EXPECT_NE(printed.source.find("@topic t2 Lost\n@notext\n"), std::string::npos);
  EXPECT_TRUE(Warned("cannot be read"));
}

TEST_F(HelpPrintTest, WhatTheViewerDoesNotShowIsLeftOutWithAWarning) {
  const int lines = help::HelpWindow.LinesPerPage();
  std::string crossRefs;
  for (int k = 0; k < 52; ++k) crossRefs += std::string{4, 1, 0, 5, 'x', 5, 13};
  const struct {
    const char* name;
    std::string characters;
    int width;
    std::string warning;
    Bytes shown;  // empty: checked by its layout below
  } cases[] = {
      {"a line wider than the window", std::string(30, 'w') + "\rnext", 20, "beyond the 16",
       Text(std::string(16, 'w') + "\rnext")},
      {"a cross-reference cut at the window's edge",
       std::string(14, 'a') + std::string{4, 1, 0, 5} + "xyz" + std::string{5}, 20, "beyond the 16",
       Text(std::string(14, 'a') + std::string{4, 1, 0, 5} + "xy\5")},
      // The second one starts in the last interior column, where the viewer
      // draws none of it but the arrow keys still select it: it goes, and
      // the others stay in their order.
      {"cross-references within, wholly beyond and partly beyond the window",
       "ab" + std::string{4, 1, 0, 5} + "in\5" + std::string(12, 'c') + std::string{4, 1, 0, 5} +
           "far\5\r" + std::string(14, 'd') + std::string{4, 1, 0, 5} + "xyz\5",
       20, "wholly beyond the 16",
       Text("ab" + std::string{4, 1, 0, 5} + "in\5" + std::string(12, 'c') + "\r" +
            std::string(14, 'd') + std::string{4, 1, 0, 5} + "xy\5")},
      {"pages beyond the 19th", Repeat("line\r", lines * 21), 40, "pages beyond the 19th", {}},
      {"cross-references beyond the 50th", crossRefs, 40, "beyond the 50th", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(PrintBytes(OneTopic(Text(c.characters), c.width).Build())) << reason;
    EXPECT_TRUE(Warned(c.warning)) << (printed.warnings.empty() ? "" : printed.warnings[0]);
    const Bytes shown = TextOf(Compile(printed.source), 1);
    if (!c.shown.empty()) {
      EXPECT_EQ(shown, c.shown);
    }
    const help::TopicLayout layout =
        help::LayOutTopic(shown, help::HelpWindow.LinesPerPage(), help::HelpColourSet{});
    EXPECT_FALSE(help::HiddenTextStart(shown, layout).has_value());
    EXPECT_LE(layout.crossRefs.size(), help::MaxCrossRefs);
  }
}

TEST_F(HelpPrintTest, MarkupLeftOpenAtTheEndIsClosed) {
  const std::string open{1, 'b', 'o', 'l', 'd', ' ', 4, 1, 0, 5, 'l', 'i', 'n', 'k'};
  ASSERT_TRUE(PrintBytes(OneTopic(Text(open)).Build())) << reason;
  EXPECT_EQ(TextOf(Compile(printed.source), 1), Text(open + "\5\1"));
}

TEST_F(HelpPrintTest, MarkupTheSourceCannotSayIsRefused) {
  const struct {
    const char* name;
    std::string characters;
    std::string reason;
  } cases[] = {
      {"highlights that cross", "\1a\2b\1c\2", "topic 1 has highlights that cross"},
      {"a highlight in a cross-reference", std::string{4, 1, 0, 5, 'a', 1, 'b', 1, 5},
       "a highlight inside a cross-reference text"},
      {"a lone LinkMark", "a\5b\5", "a LinkMark outside a cross-reference"},
      {"a cross-reference to no topic", std::string{4, 7, 0, 5, 'a', 5}, "to topic 7"},
      {"a cross-reference without text", std::string{4, 1, 0, 5, 5}, "without text"},
      {"a page break in a cross-reference", std::string{4, 1, 0, 5, 'a', 12, 'b', 5},
       "page break inside"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(PrintBytes(OneTopic(Text(c.characters)).Build()));
    EXPECT_NE(reason.find(c.reason), std::string::npos) << reason;
    EXPECT_EQ(printed.source, "");
  }
}

// A count that the file's size cannot back is refused before any topic is
// read, so print never works beyond what the file holds.
TEST_F(HelpPrintTest, CountsTheFileCannotBackAreRefusedAtOnce) {
  HelpBytes many = OneTopic(Text("text"));
  many.header.TopicCount = 65535;
  EXPECT_FALSE(PrintBytes(many.Build()));
  EXPECT_NE(reason.find("TopicCount 65535"), std::string::npos) << reason;

  // Every directory entry names the same 200 bytes of text.
  HelpBytes shared = OneTopic(Text(std::string(300, 'q')));
  const std::int64_t textAt = 28 + 20 * (16 + 6 + 2);
  for (int k = 0; k < 19; ++k) shared.topics.push_back({"Same", {}, -1, textAt, 200});
  shared.topics[0].offset = textAt;
  EXPECT_FALSE(PrintBytes(shared.Build()));
  EXPECT_NE(reason.find("bytes of texts"), std::string::npos) << reason;
}

// A width the help window cannot take is named as such, whatever the text.
TEST_F(HelpPrintTest, AWidthTheWindowCannotTakeIsRefusedByName) {
  for (const int width : {0, 4, 72, 255}) {
    SCOPED_TRACE(width);
    EXPECT_FALSE(
        PrintBytes(OneTopic(Text(std::string{'a', 4, 1, 0, 5, 'b', 'c', 5}), width).Build()));
    EXPECT_NE(reason.find("WindowWidth " + std::to_string(width) + ", where"), std::string::npos)
        << reason;
  }
  EXPECT_TRUE(PrintBytes(OneTopic(Text("abc"), help::HelpWindow.WidestWindow()).Build())) << reason;
}

TEST_F(HelpPrintTest, IndexEntriesThatNameNoTopicAreLeftOut) {
  HelpBytes file = OneTopic(Text("one"));
  file.topics.push_back(file.topics[0]);
  file.header.IndexCount = 2;
  file.indexOrder = {0, 2};
  ASSERT_TRUE(PrintBytes(file.Build())) << reason;
  EXPECT_NE(printed.source.find("@index t2\n"), std::string::npos) << printed.source;
  EXPECT_TRUE(Warned("index entries"));
}

// The pages of a text as the viewer lays them out: each page's characters,
// line by line, with the line ends a page ends on dropped.
std::vector<std::string> Pages(const Bytes& text) {
  const help::TopicLayout layout =
      help::LayOutTopic(text, help::HelpWindow.LinesPerPage(), help::HelpColourSet{});
  std::vector<std::string> pages;
  for (const help::TopicPage& page : layout.pages) {
    std::string shown;
    for (std::size_t p = page.start; p < page.end && p < text.size(); ++p) {
      const std::uint8_t b = text[p];
      if (b == help::LineEnd) shown += '\n';
      if (b >= ' ') shown += static_cast<char>(b);
    }
    while (!shown.empty() && shown.back() == '\n') shown.pop_back();
    pages.push_back(shown);
  }
  return pages;
}

// A page break straight behind text, as a file may have it, shows as the
// source's page break behind a line end: print takes it, and what it prints
// compiles to the same pages.
TEST_F(HelpPrintTest, APageBreakBehindTextWithoutALineEndIsPrinted) {
  const int lines = help::HelpWindow.LinesPerPage();
  const struct {
    const char* name;
    std::string characters;
    std::string source;  // what the topic prints as
  } cases[] = {
      {"between lines", "a\rb\fc", "a\nb\n@page\nc\n"},
      {"behind a highlight", "\1a\1\fb", "^1a^1\n@page\nb\n"},
      {"twice, then a line end", "a\f\f\rb", "a\n@page\n@page\n\nb\n"},
      {"at the end", "a\f", "a\n@page\n"},
      {"on a full page", Repeat("x\r", lines - 1) + "y\fz",
       Repeat("x\n", lines - 1) + "y\n@page\nz\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Bytes text = Text(c.characters);
    ASSERT_TRUE(PrintBytes(OneTopic(text).Build())) << reason;
    EXPECT_TRUE(printed.warnings.empty());
    const std::string topic = "@topic t1 One\n";
    const auto at = printed.source.find(topic);
    ASSERT_NE(at, std::string::npos) << printed.source;
    EXPECT_EQ(printed.source.substr(at + topic.size()), c.source);
    EXPECT_EQ(Pages(TextOf(Compile(printed.source), 1)), Pages(text));
  }
  // The source a, b, @page, c gives the same pages as the file without the line end.
  EXPECT_EQ(Pages(TextOf(Compile("@width 40\n@topic a A\na\nb\n@page\nc\n"), 1)),
            Pages(Text("a\rb\fc")));
}

// A file may list a topic twice in its index; print marks the second with
// +, which the compiler takes, and the index comes back the same.
TEST_F(HelpPrintTest, AnIndexThatListsATopicTwiceComesBack) {
  HelpBytes file = OneTopic(Text("one"));
  for (int k = 0; k < 3; ++k) file.topics.push_back(file.topics[0]);
  file.header.IndexCount = 4;
  file.indexOrder = {2, 1, 2, 2};
  ASSERT_TRUE(PrintBytes(file.Build())) << reason;
  EXPECT_NE(printed.source.find("@index t2 t1 +t2 +t2\n"), std::string::npos) << printed.source;
  const Bytes again = Compile(printed.source);
  WriteFile("again.HLP", std::string(again.begin(), again.end()));
  help::HelpReader reader2;
  ASSERT_EQ(reader2.File.Open(Path("again.HLP")), platform::IoOk);
  ASSERT_EQ(help::ReadHelpHeader(reader2), platform::IoOk);
  std::vector<std::uint8_t> order;
  ASSERT_TRUE(help::ReadIndexOrder(reader2, order));
  ASSERT_EQ(help::IndexEntryCount(order), 4);
  for (std::uint16_t k = 1; k <= 4; ++k)
    EXPECT_EQ(help::IndexOrderEntry(order, k), file.indexOrder[k - 1]) << k;
}

}  // namespace
}  // namespace vedo::vedohelp
