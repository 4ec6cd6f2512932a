/*
 * Checks the way from help source to help file and back. Source texts are parsed and, if no fault
 * was found, written as file bytes in memory; the tables then compare the faults with their lines,
 * the bytes of a topic or its packed codes. The round tests go on from there: they store the bytes
 * in a temporary directory, open them with the reader, and print them as source that must compile
 * to the same file. Topics are numbered from 1 in the order of the source, and cross-references
 * and the index hold these numbers instead of keys.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "help/file/help_file.h"
#include "help_print.h"
#include "help_source.h"
#include "help_writer.h"
#include "platform/cp866.h"
#include "support/temp_dir.h"

namespace vedo::vedohelp {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Parses and writes; the faults of both steps.
Bytes Compile(const std::string& source, std::vector<SourceError>& errors) {
  const HelpSource parsed = ParseHelpSource(source, errors);
  // The writer runs only on a source without faults. The list must be empty on entry, since
  // anything left in it counts as a fault; an empty result means that no file was made.
  if (!errors.empty()) return {};
  return WriteHelpFile(parsed, errors);
}

std::string Repeat(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

TEST(HelpCompileTest, FaultsAreToldWithTheirLine) {
  const std::string head = "@width 24\n@topic a First\n";  // lines 1 and 2
  const struct {
    const char* name;
    std::string source;
    int line;
    // Only a part of the message; the words around it may change without breaking the case.
    std::string reason;
  } cases[] = {
      {"unknown directive", head + "text\n@pages\n", 4, "unknown directive @pages"},
      {"bad topic key", head + "@topic A Capital\n", 3, "@topic needs a key"},
      {"duplicate topic key", head + "x\n@topic a Again\n", 4, "already used on line 2"},
      {"cross-reference to an unknown key", head + "see [there|b]\n", 3, "unknown topic 'b'"},
      {"unclosed highlight", head + "^2on\nand on\n", 3, "^2 is not closed"},
      {"highlights that cross", head + "^1a ^2b\nc^1 d^2\n", 4, "^1 closes while ^2 (line 3)"},
      {"unclosed cross-reference", head + "one\n[two\nthree\n", 4, "cross-reference is not closed"},
      {"highlight in a cross-reference", head + "[a ^1b^1|a]\n", 3, "highlight inside"},
      {"bracket in a cross-reference", head + "[a [b|a]\n", 3, "'[' inside"},
      {"closing bracket in a cross-reference", head + "[a] b|a]\n", 3, "']' inside"},
      {"page break in a cross-reference", head + "[a\n@page\nb|a]\n", 4, "page break inside"},
      {"key not closed on its line", head + "[a|a\n]\n", 3, "closed by ']' on the same line"},
      {"cross-reference without key", head + "[a|]\n", 3, "without a topic key"},
      {"cross-reference without text", head + "[|a]\n", 3, "without a text"},
      {"line wider than the window", head + "ok\n" + std::string(21, 'x') + "\n", 4,
       "21 characters wide; the window shows 20"},
      {"wide line of Cyrillic letters", head + Repeat("ж", 21) + "\n", 3, "21 characters"},
      {"character outside CP866", head + "price 5 €\n", 3, "'€' (U+20AC) is not in code page 866"},
      {"glyph of a control byte", head + "note ♪\n", 3, "control byte"},
      {"control character", head + "a\tb\n", 3, "control character U+0009"},
      {"not UTF-8", head + "caf\xE9\n", 3, "not UTF-8"},
      {"name outside CP866", "@width 24\n@topic a Name €\n", 2, "not in code page 866"},
      {"unknown escape", head + "a \\n b\n", 3, "unknown escape"},
      {"lone caret", head + "2^8\n", 3, "'^' must be followed by 1, 2 or 3"},
      {"index key that is no topic", head + "@index a b\n", 3, "lists 'b', which is no topic"},
      {"index key twice", "@width 24\n@index a\n@topic a A\n@index a\n", 4,
       "twice (first on line 2)"},
      {"index key listed again before it is listed", "@width 24\n@index +a a\n@topic a A\n", 2,
       "again (+a) before it lists it"},
      {"a line over 64 KB", head + "ok\n" + std::string(65537, 'x') + "\n^5\n", 4,
       "line is longer than 65536 bytes"},
      {"a typographic character without a plain form", head + "a ‰ b\n", 3,
       "'‰' (U+2030) is not in code page 866"},
      {"text before the first topic", "@width 24\n\nhello\n@topic a A\n", 3, "before the first"},
      {"page break before the first topic", "@width 24\n@page\n@topic a A\n", 2,
       "@page before the first"},
      {"page break with words", head + "@page 2\n", 3, "@page stands alone"},
      {"width after another directive", "@index a\n@width 24\n@topic a A\n", 2, "first directive"},
      {"width out of range", "@width 72\n@topic a A\n", 1, "from 5 to 71"},
      {"width not a number", "@width wide\n@topic a A\n", 1, "from 5 to 71"},
      {"no width", "@topic a A\ntext\n", 1, "no @width"},
      {"no topic", "@width 24\n", 1, "no @topic"},
      {"51 cross-references", head + Repeat("[x|a]\n", 51), 53, "more than 50 cross-references"},
      // 19 pages of 14 lines and one line more.
      {"20 pages of lines", head + Repeat("line\n", 19 * 14 + 1), 3 + 19 * 14, "page 20 starts"},
      {"20 pages by breaks", head + "p1\n" + Repeat("@page\np\n", 19), 3 + 19 * 2,
       "more than 19 pages"},
      // A name as wide as the window's text leaves the index one column;
      // one character more, none, and F1 would do nothing.
      {"a name that leaves the index no column",
       "@width 24\n@topic a A\n@topic b " + std::string(21, 'n') + "\n", 3,
       "name is 21 characters; the index needs at most 20"},
      {"a name slot that leaves the index no column", "@width 24\n@namesize 22\n@topic a A\n", 2,
       "@namesize 22 leaves the index no column"},
      {"a name slot too small for a name", "@width 24\n@namesize 3\n@topic a Four\n", 2,
       "leaves no room for the 4 characters of the name on line 3"},
      {"a buffer too small", "@width 24\n@buffer 4\n@topic a A\nsome text\n", 2,
       "@buffer 4 is too small for the topic on line 3"},
      {"common characters not 15", "@width 24\n@common 20 21\n@topic a A\n", 2,
       "@common takes 15 bytes"},
      {"a directive given twice", "@width 24\n@buffer 90\n@buffer 99\n@topic a A\n", 3,
       "already given on line 2"},
      {"text in a topic without text", head + "@notext\ntext\n", 4, "has no text lines"},
      {"@notext after text", head + "text\n@notext\n", 4, "right after its @topic"},
      {"@notext with words", head + "@notext now\n", 3, "@notext stands alone"},
      {"@notext before the first topic", "@width 24\n@notext\n@topic a A\n", 2,
       "@notext before the first"},
  };
  for (const auto& c : cases) {
    std::vector<SourceError> errors;
    Compile(c.source, errors);
    // Guards errors[0] below. A failure here ends the whole table, while a wrong line or reason
    // lets the next case run. Faults after the first are not looked at.
    ASSERT_FALSE(errors.empty()) << c.name;
    EXPECT_EQ(errors[0].line, c.line) << c.name << ": " << errors[0].reason;
    EXPECT_NE(errors[0].reason.find(c.reason), std::string::npos)
        << c.name << ": " << errors[0].reason;
  }
}

TEST(HelpCompileTest, EveryFaultOfALineIsTold) {
  std::vector<SourceError> errors;
  Compile("@width 24\n@topic a A\n€ \\x ^5\n", errors);
  ASSERT_EQ(errors.size(), 3u);
  for (const SourceError& error : errors) EXPECT_EQ(error.line, 3);
}

// The accepted side of the limits above: 10 + 10 characters with their markup uncounted fill the
// 20, 18 breaks make 19 pages, and a comment of 2 + 65534 bytes is exactly the longest line
// allowed.
TEST(HelpCompileTest, WhatTheViewerCanShowIsAccepted) {
  const std::string head = "@width 24\n@topic a First\n";
  const struct {
    const char* name;
    std::string source;
  } cases[] = {
      {"a line of exactly the width, markup not counted",
       head + "^1" + std::string(10, 'x') + "^1[" + std::string(10, 'y') + "|a]\n"},
      {"escapes count one each", head + std::string(19, 'x') + "\\[\n"},
      {"50 cross-references", head + Repeat("[x|a]\n", 50)},
      {"19 pages of lines", head + Repeat("line\n", 19 * 14)},
      {"19 pages by breaks", head + "p1\n" + Repeat("@page\np\n", 18)},
      {"a cross-reference over a line end", head + "[one\ntwo|a]\n"},
      {"a highlight over a page break", head + "^3one\n@page\ntwo^3\n"},
      {"comments inside a cross-reference", head + "[one\n# note\ntwo|a]\n"},
      {"a forward reference", head + "[next|b]\n@topic b Second\n"},
      {"an empty topic and name", head + "@topic b\n"},
      {"bars and brackets outside a cross-reference", head + "a | b ] c\n"},
      {"CR LF line ends", "@width 24\r\n@topic a A\r\ntext\r\n"},
      {"glyphs of the control range", head + "☼ ► ◄ ♂ ⌂\n"},
      {"a byte-order mark first", "\xEF\xBB\xBF" + head + "text\n"},
      {"a name as wide as the window's text", head + "@topic b " + std::string(20, 'n') + "\n"},
      {"a topic without text", head + "@topic b B\n@notext\n\n"},
      {"a topic the index lists again", "@width 24\n@index a b +a\n@topic a A\n@topic b B\n"},
      {"a line of 64 KB in a comment", "# " + std::string(65534, 'c') + "\n" + head},
      {"typographic characters in a name", "@width 24\n@topic a «Имя» — …\n"},
      {"header directives",
       "@width 24\n@namesize 12\n@buffer 999\n@common" + Repeat(" 41", 15) + "\n@topic a A\nx\n"},
  };
  for (const auto& c : cases) {
    std::vector<SourceError> errors;
    // The empty result already fails the case; the loop below adds the reasons, which this message
    // does not hold.
    EXPECT_FALSE(Compile(c.source, errors).empty()) << c.name;
    for (const SourceError& error : errors) {
      ADD_FAILURE() << c.name << ": " << error.line << ": " << error.reason;
    }
  }
}

// The bytes of each topic as the viewer gets them.
TEST(HelpCompileTest, TopicTextsHoldTheirControlBytes) {
  const struct {
    const char* name;
    // The last line gets no line end, even with a page break after it: "a" and a closing @page
    // give 'a', 12, 0, but with a line "b" behind them they give 'a', 13, 12, 'b', 0.
    std::string body;  // the lines of topic 1; topic 2 is "b"
    // Here 13 ends a line, 12 breaks a page, 0 ends the topic, and 1, 2 and 3 switch a highlight
    // both on and off. A cross-reference is 4, the topic number in two bytes with the low one
    // first, then the text between two 5s: [go|b] becomes 4, 2, 0, 5, 'g', 'o', 5, as b is topic
    // 2.
    Bytes text;
  } cases[] = {
      {"lines end with LineEnd but the last", "ab\ncd\n", {'a', 'b', 13, 'c', 'd', 0}},
      {"trailing blank lines are dropped", "ab\n\n  \n", {'a', 'b', 0}},
      {"inner blank lines stay", "a\n\nb\n", {'a', 13, 13, 'b', 0}},
      {"page break after the line end", "a\n@page\nb\n", {'a', 13, 12, 'b', 0}},
      {"page break at the end", "a\n@page\n", {'a', 12, 0}},
      {"blank line before a closing page break", "a\n\n@page\n", {'a', 13, 12, 0}},
      {"page break first", "@page\na\n", {12, 'a', 0}},
      {"highlights", "^1a^2b^2^1 ^3c^3\n", {1, 'a', 2, 'b', 2, 1, ' ', 3, 'c', 3, 0}},
      {"cross-reference", "[go|b]!\n", {4, 2, 0, 5, 'g', 'o', 5, '!', 0}},
      {"cross-reference over a line end", "[g\no|b]\n", {4, 2, 0, 5, 'g', 13, 'o', 5, 0}},
      {"escapes", "\\\\\\[\\]\\|\\^\\#\\@\n", {'\\', '[', ']', '|', '^', '#', '@', 0}},
      {"literal hash and at inside a line", "a#b@c\n", {'a', '#', 'b', '@', 'c', 0}},
      {"CP866 letters and glyphs", "Жё░☼\n", {0x86, 0xF1, 0xB0, 0x0F, 0}},
      {"comment lines are no text", "a\n# aside\nb\n", {'a', 13, 'b', 0}},
      {"an empty topic", "", {0}},
      {"typographic characters in their plain forms", "«a» “b” „c“ ‘d’ ‚e‘ ‹f› — – … x″y′\n",
       Bytes{'"', 'a',  '"', ' ',  '"', 'b',  '"', ' ',  '"', 'c',  '"', ' ', '\'',
             'd', '\'', ' ', '\'', 'e', '\'', ' ', '\'', 'f', '\'', ' ', '-', ' ',
             '-', ' ',  '.', '.',  '.', ' ',  'x', '"',  'y', '\'', 0}},
      {"invisible characters dropped, the narrow no-break space a blank",
       "a\u00AD\u200Bb\u200C\u200D\u2060\uFEFFc\u202Fd\n", Bytes{'a', 'b', 'c', ' ', 'd', 0}},
      {"the no-break space of the code page kept", "a\u00A0b\n", Bytes{'a', 0xFF, 'b', 0}},
      {"the hyphen, the thin space and the direction marks as exercise texts read them",
       "a\u2010b\u2009c\u200Ed\u200Fe\n", Bytes{'a', '-', 'b', ' ', 'c', 'd', 'e', 0}},
  };
  for (const auto& c : cases) {
    std::vector<SourceError> errors;
    // The second topic gives the cross-references in the bodies their target and marks where the
    // body ends.
    const HelpSource source =
        ParseHelpSource("@width 40\n@topic a A\n" + c.body + "@topic b B\nb\n", errors);
    ASSERT_TRUE(errors.empty()) << c.name << ": " << errors[0].reason;
    EXPECT_EQ(source.topics[0].text, c.text) << c.name;
  }
}

// Each kind of character written in its plain form is told once, on the
// line it first comes on; the rest of the source compiles as if it were
// written plain.
TEST(HelpCompileTest, PlainFormsAreToldOncePerKind) {
  std::vector<SourceError> errors;
  const HelpSource source =
      ParseHelpSource("@width 40\n@topic a «A»\nx — y\n«b» — c\u00AD\n@topic b B\n…\n", errors);
  ASSERT_TRUE(errors.empty()) << errors[0].reason;
  ASSERT_EQ(source.warnings.size(), 5u);
  const struct {
    int line;
    std::string part;
  } expected[] = {{2, "'«' (U+00AB), which code page 866 lacks, is written as '\"'"},
                  {2, "'»' (U+00BB)"},
                  {3, "'—' (U+2014), which code page 866 lacks, is written as '-'"},
                  {4, "U+00AD, which code page 866 lacks and which shows nothing, is left out"},
                  {6, "'…' (U+2026), which code page 866 lacks, is written as '...'"}};
  for (std::size_t k = 0; k < source.warnings.size(); ++k) {
    EXPECT_EQ(source.warnings[k].line, expected[k].line) << source.warnings[k].reason;
    EXPECT_NE(source.warnings[k].reason.find(expected[k].part), std::string::npos)
        << source.warnings[k].reason;
  }
  // Names go through the same replacement as text.
  EXPECT_EQ(source.topics[0].name, "\"A\"");
  // Plain ASCII compiles without a word.
  EXPECT_TRUE(ParseHelpSource("@width 40\n@topic a \"A\"\nx - y\n", errors).warnings.empty());
}

// A line beyond the limit stops the parse at once: what follows it is not
// looked at, so no fault of it is told.
TEST(HelpCompileTest, ALineOver64KbStopsTheParse) {
  std::vector<SourceError> errors;
  ParseHelpSource("@width 40\n@topic a A\n" + std::string(70000, 'x') + "\n" + Repeat("^5\n", 100),
                  errors);
  // Each of the hundred ^5 lines would add a fault of its own if it were read.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].line, 3);
}

TEST(HelpCompileTest, ALinkToTopic13StoresItsNumber) {
  std::string source = "@width 40\n@topic a A\n[thirteen|t13]\n";
  // Topic a is number 1, so key t13 gets number 13. Its low byte equals the line end and its high
  // byte the end of a topic, so a reader must take both as part of the target and not as text.
  for (int t = 2; t <= 13; ++t) source += "@topic t" + std::to_string(t) + " T\n";
  std::vector<SourceError> errors;
  const HelpSource parsed = ParseHelpSource(source, errors);
  ASSERT_TRUE(errors.empty());
  EXPECT_EQ(parsed.topics[0].text,
            (Bytes{4, 13, 0, 5, 't', 'h', 'i', 'r', 't', 'e', 'e', 'n', 5, 0}));
}

TEST(HelpCompileTest, CommonCharsAreTheMostFrequentWithTheLowerByteFirst) {
  // e five times; b, a, c three times each; then d; nothing else.
  const auto common = ChooseCommonChars(
      {{'e', 'b', 'a', 'c', 'e', 'e'}, {'c', 'b', 'a', 'e', 'd'}, {'a', 'b', 'c', 'e'}});
  // Ordered by count, and by byte value among equals. The set has 15 places, so the ten left over
  // are filled with the lowest bytes from 0 up.
  const help::CommonCharSet expected = {'e', 'a', 'b', 'c', 'd', 0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  EXPECT_EQ(common, expected);
}

// A common character packs as one nibble, its index in the set; any other takes three, a 15 and
// then the low and the high half of its byte. The low nibble of each packed byte comes first.
TEST(HelpCompileTest, PackingUsesShortCodesForCommonCharsAndAFillerZero) {
  help::CommonCharSet common{};
  // Values from 0x80 up occur in neither text, so only the entries set by hand below can match.
  for (int i = 0; i < 15; ++i) common[i] = static_cast<std::uint8_t>(0x80 + i);
  common[3] = 'a';
  common[2] = 't';
  std::size_t unpacked = 0;
  // 'a' is 3 and 't' is 2, which gives 0x23. The 0 is not common and takes 15, 0, 0. These five
  // nibbles need a sixth to fill the last byte, and that 0 unpacks to common[0] as a fourth
  // character.
  EXPECT_EQ(PackTopic(common, {'a', 't', 0}, unpacked), (Bytes{0x23, 0x0F, 0x00}));
  EXPECT_EQ(unpacked, 4u);  // the filler's character lands behind the 0
  // Once 0 is common too, four characters take the four nibbles 3, 2, 3, 4, and no filler is
  // needed.
  common[4] = 0;
  EXPECT_EQ(PackTopic(common, {'a', 't', 'a', 0}, unpacked), (Bytes{0x23, 0x43}));
  EXPECT_EQ(unpacked, 4u);
}

// CompileAndOpen has to run before Print and Text, which both work on the reader it leaves open
// with its header read.
class HelpFileRoundTest : public vedo::testing::TempDirTest {
 protected:
  // Compiles the source, writes the file and opens it with the reader.
  void CompileAndOpen(const std::string& source) {
    std::vector<SourceError> errors;
    bytes = Compile(source, errors);
    ASSERT_TRUE(errors.empty()) << errors[0].line << ": " << errors[0].reason;
    WriteFile("vedo.HLP", std::string(bytes.begin(), bytes.end()));
    // A fresh reader, because a test may compile and open more than once and nothing of the
    // earlier file may remain.
    reader = {};
    ASSERT_EQ(reader.File.Open(Path("vedo.HLP")), platform::IoOk);
    ASSERT_EQ(help::ReadHelpHeader(reader), platform::IoOk);
  }

  std::string Print() {
    PrintedHelp printed;
    std::string reason;
    EXPECT_TRUE(PrintHelpFile(reader, printed, reason)) << reason;
    // A file that the compiler wrote must print without warnings, not merely succeed.
    EXPECT_TRUE(printed.warnings.empty()) << printed.warnings[0];
    return printed.source;
  }

  Bytes Text(std::uint16_t topic) {
    // An empty result means that reading failed; an empty topic still gives its closing 0.
    if (!help::ReadTopicText(reader, topic)) return {};
    // The first 0 need not be the end: a cross-reference to topic 2 holds 4, 2, 0. The position
    // found is that of the end mark, and + 1 takes the mark along.
    const auto end = help::FindEndOfTopic(reader.TextBuffer);
    return Bytes(reader.TextBuffer.begin(), reader.TextBuffer.begin() + *end + 1);
  }

  Bytes bytes;
  help::HelpReader reader;
};

// The index lists the topics against their order, topic 1 refers forward to topic 2, its
// cross-reference runs over a line end, and the last page break follows a blank line.
const std::string Sample =
    "# The sample help source of the tests.\n"
    "@width 40\n"
    "@index keys intro\n"
    "@topic intro Введение\n"
    "Это ^1первая^1 строка, а это [ссылка на\n"
    "клавиши|keys].\n"
    "@page\n"
    "Вторая ^2страница^2.\n"
    "\n"
    "@topic keys Клавиши и их назначение\n"
    "\\#F1 - ^3помощь^3 ☼ ⌂\n"
    "\\@ и \\[ \\] \\| \\^ \\\\\n"
    "\n"
    "@page\n";

TEST_F(HelpFileRoundTest, TheReaderGetsBackWhatWasCompiled) {
  CompileAndOpen(Sample);
  const help::HelpFileHeader& header = reader.Header;
  EXPECT_EQ(header.TopicCount, 2);
  EXPECT_EQ(header.IndexCount, 2);
  EXPECT_EQ(header.WindowWidth, 40);
  EXPECT_EQ(header.NameSize, 24);  // "Клавиши и их назначение" and its length byte
  EXPECT_EQ(help::ReadTopicName(reader, 1), platform::Utf8ToCp866("Введение"));
  EXPECT_EQ(help::ReadTopicName(reader, 2), platform::Utf8ToCp866("Клавиши и их назначение"));

  std::vector<std::uint8_t> order;
  ASSERT_TRUE(help::ReadIndexOrder(reader, order));
  // Places in the index count from 1. The first holds topic 2, since @index names keys before
  // intro.
  EXPECT_EQ(help::IndexOrderEntry(order, 1), 2);
  EXPECT_EQ(help::IndexOrderEntry(order, 2), 1);

  // Parsed a second time to have the unpacked texts with which the reader's are compared.
  std::vector<SourceError> errors;
  const HelpSource source = ParseHelpSource(Sample, errors);
  for (std::uint16_t topic = 1; topic <= 2; ++topic) {
    EXPECT_EQ(Text(topic), source.topics[topic - 1].text) << topic;
  }
  // The buffer rule holds for the largest topic, with nothing to spare.
  std::size_t largest = 0;
  for (const SourceTopic& topic : source.topics) {
    std::size_t unpacked = 0;
    largest =
        std::max(largest, PackTopic(header.CommonChars, topic.text, unpacked).size() + unpacked);
  }
  EXPECT_EQ(header.BufferSize, largest);
  // The space is the most frequent character, so it packs as nibble 0.
  EXPECT_EQ(header.CommonChars[0], ' ');
}

TEST_F(HelpFileRoundTest, PrintingAndCompilingAgainGivesTheSameFile) {
  // These topics follow a, which is number 1, so each key from t2 to t13 also carries its topic's
  // number.
  std::string topics13;
  for (int t = 2; t <= 13; ++t)
    topics13 += "@topic t" + std::to_string(t) + " Topic " + std::to_string(t) + "\nx\n";
  const struct {
    const char* name;
    std::string source;
  } cases[] = {
      {"the sample", Sample},
      {"page breaks first and last", "@width 30\n@topic a A\n@page\n@page\na\n@page\n@page\n"},
      {"an empty last line before a page break", "@width 30\n@topic a A\na\n\n@page\n"},
      {"only page breaks", "@width 30\n@topic a A\n@page\n@page\n"},
      {"an empty topic", "@width 30\n@topic a\n@topic b B\nb\n"},
      {"a cross-reference over lines", "@width 30\n@topic a A\n[one\n\n\\#hash\n\\@at|a]\n"},
      {"hash and at at line starts", "@width 30\n@topic a A\n\\#x\n\\@y\n ^1#z^1\n"},
      {"a link to topic 13", "@width 30\n@topic a A\n[13|t13] and [2|t2]\n" + topics13},
      {"rare characters coded long", "@width 30\n@topic a A\n♠•◘○◙♂ ☼►\n"},
      {"blank lines with spaces", "@width 30\n@topic a A\nx\n   \ny\n"},
      {"a long index", "@width 30\n@index " +
                           [] {
                             std::string keys;
                             for (int t = 2; t <= 13; ++t) keys += "t" + std::to_string(t) + " ";
                             return keys;
                           }() +
                           "\n@topic a A\n" + topics13},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<SourceError> errors;
    // Checked before compiling so that a faulty source fails only its own case and the loop goes
    // on.
    if (ParseHelpSource(c.source, errors).topics.empty() || !errors.empty()) {
      ADD_FAILURE() << c.name << ": " << (errors.empty() ? "" : errors[0].reason);
      continue;
    }
    CompileAndOpen(c.source);
    // A copy, as the second CompileAndOpen overwrites bytes. The files are compared and not the
    // sources, because printing makes new keys from the topic numbers.
    const Bytes first = bytes;
    const std::string printed = Print();
    CompileAndOpen(printed);
    EXPECT_EQ(bytes, first) << printed;
  }
}

// Keys come back as t and the topic's number, whatever the source called them. The blank lines
// between topics do no harm, since trailing blank lines are no part of a topic's text. The # at
// the start of a line keeps its backslash; without it the line would be read as a comment.
TEST_F(HelpFileRoundTest, PrintingShowsTheSourceForm) {
  CompileAndOpen("@width 30\n@index b\n@topic a Первая\nЖ ^1x^1 [see|b]\n@page\n\\#\n@topic b B\n");
  EXPECT_EQ(
      Print(),
      "@width 30\n@index t2\n\n@topic t1 Первая\nЖ ^1x^1 [see|t2]\n@page\n\\#\n\n@topic t2 B\n");
}

TEST_F(HelpFileRoundTest, PrintingRefusesTextsTheSourceCannotHold) {
  // A LinkMark with no LinkTarget before it: a 5 coded long, then the end.
  help::HelpFileHeader header;
  // The source has no form for such a text, so the file is put together byte by byte instead of
  // compiled.
  header.Signature = help::HelpSignature;
  header.TopicCount = 1;
  header.BufferSize = 16;
  header.NameSize = 2;
  header.WindowWidth = 30;
  const auto encoded = help::EncodeHelpHeader(header);
  std::string file(encoded.begin(), encoded.end());
  file += std::string(2, '\0');                        // the empty name
  // The length is given because the literal holds 0 bytes, at which the string would otherwise
  // end. The offset 38 counts a header of 28 bytes, 2 for the name, 6 for this entry and 2 for the
  // index order.
  file += std::string("\x26\x00\x00\x00\x02\x00", 6);  // text at 38, 2 bytes
  file += std::string(2, '\0');                        // index order
  file += std::string("\x5F\x00", 2);                  // 15, 5, 0 and nibble 0 = CommonChars[0] = 0
  WriteFile("odd.HLP", file);
  ASSERT_EQ(reader.File.Open(Path("odd.HLP")), platform::IoOk);
  ASSERT_EQ(help::ReadHelpHeader(reader), platform::IoOk);
  PrintedHelp printed;
  std::string reason;
  EXPECT_FALSE(PrintHelpFile(reader, printed, reason));
  EXPECT_EQ(reason, "topic 1 has a LinkMark outside a cross-reference");
  // A refused file leaves no half-printed source behind.
  EXPECT_EQ(printed.source, "");
}

}  // namespace
}  // namespace vedo::vedohelp
