/*
 * Checks which file and how many skipped lines a menu command leads to, and how an exercise file
 * is cut into lines of at most 255 characters. Most reading tests write bytes into a temporary
 * directory, open them, and read lines until the end is reported, comparing with code page 866
 * text. Opening looks over the start of the file and picks UTF-8 or code page 866; reading then
 * converts or passes bytes through, and a fault met later can still change the choice. Two tests
 * run over the texts staged by the build, so that the guess about the encoding is held against
 * real material. Others bound how much of a huge file is fetched.
 */
#include "exercise/exercise_files.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/cp866.h"
#include "platform/utf8.h"
#include "support/print_case.h"
#include "support/temp_dir.h"

namespace vedo::exercise {
namespace {

using platform::Utf8ToCp866;
using vedo::testing::PrintTo;
using ExerciseFilesTest = vedo::testing::TempDirTest;

// One command and what it must lead to. Several commands may share a file and differ in the skip
// alone: 122, 123 and 124 all read job2b, with 0, 25 and 43 lines skipped.
struct CommandCase {
  menu::CommandCode code;
  const char* english;
  const char* russian;
  int skipped;
};

// Goes from the command code to a row, and from the row's position to the file name, the flag
// choosing the Russian name. The skip is looked up from the code itself, since the position does
// not tell 132 from 133 by file name.
TEST(ExerciseCommandsTest, EachRowCommandHasItsFileInBothLanguagesAndItsSkip) {
  const CommandCase cases[] = {
      {111, "job1a.eng", "job1a.rus", 0},  {112, "job1b.eng", "job1b.rus", 0},
      {113, "job1c.eng", "job1c.rus", 0},  {121, "job2a.eng", "job2a.rus", 0},
      {122, "job2b.eng", "job2b.rus", 0},  {123, "job2b.eng", "job2b.rus", 25},
      {124, "job2b.eng", "job2b.rus", 43}, {125, "job2c.eng", "job2c.rus", 0},
      {131, "job3a.eng", "job3a.rus", 0},  {132, "job3b.eng", "job3b.rus", 0},
      {133, "job3b.eng", "job3b.rus", 40}, {134, "job3c.eng", "job3c.rus", 0},
  };
  for (const CommandCase& c : cases) {
    // A null result has to end the test here, because the next lines read the row's position.
    const RowExercise* row = FindRowExercise(c.code);
    ASSERT_NE(row, nullptr) << c.code;
    EXPECT_EQ(ExerciseFileName(row->position, false), c.english) << c.code;
    EXPECT_EQ(ExerciseFileName(row->position, true), c.russian) << c.code;
    EXPECT_EQ(LinesSkippedFor(c.code), c.skipped) << c.code;
  }
  // These codes lie around and between the three runs 111 to 113, 121 to 125 and 131 to 134, so a
  // lookup that tests a range too widely or takes the last digit unchecked is caught. A code
  // without a row has to give a skip of 0, not an error.
  for (const menu::CommandCode other : {0, 14, 15, 51, 99, 110, 114, 120, 126, 130, 135}) {
    EXPECT_EQ(FindRowExercise(other), nullptr) << other;
    EXPECT_EQ(LinesSkippedFor(other), 0) << other;
  }
}

// The name becomes part of the test's name, so it must be unique within its instantiation and made
// of letters and digits. Both texts are std::string because some cases hold zero bytes, which need
// an explicit length.
struct ReadCase {
  const char* name;
  std::string bytes;
  std::vector<std::string> lines;  // read until the end is reached
};

// The change of letter falls exactly at the limit: a reader that kept 256 characters would show a
// "b", and one that went on with the remainder as a new line would return the 45 b's before
// "next".
const std::string k300 = std::string(255, 'a') + std::string(45, 'b');

class ReadLineTest : public ExerciseFilesTest, public ::testing::WithParamInterface<ReadCase> {};

// Shared by the three groups of cases below, so plain bytes, UTF-8 texts and look-alikes go
// through the same calls. The expected lines are code page 866 bytes, whatever the file held.
TEST_P(ReadLineTest, ReadsLinesByTheFileRules) {
  const ReadCase& c = GetParam();
  WriteFile("job.txt", c.bytes);
  ExerciseFile file;
  ASSERT_TRUE(OpenExerciseFile(file, Path("job.txt")));
  std::vector<std::string> lines;
  // The bound of 100 turns a reader that never reports the end into a failed comparison instead of
  // a test that hangs; no case has more than three lines.
  while (!AtEndOfExerciseFile(file) && lines.size() < 100)
    lines.push_back(ReadExerciseLine(file, 0));
  EXPECT_EQ(lines, c.lines);
  EXPECT_EQ(ReadExerciseLine(file, 0), "") << "past the end every line is empty";
  // A skip past the end has to give an empty line as well, without failing or reading on.
  EXPECT_EQ(ReadExerciseLine(file, 7), "");
  CloseExerciseFile(file);
}

INSTANTIATE_TEST_SUITE_P(
    Files, ReadLineTest,
    ::testing::Values(
        ReadCase{"Empty", "", {}},
        ReadCase{"CtrlZFirst",
                 "\x1A"
                 "abc\r\n",
                 {}},
        ReadCase{"CrLf", "ab\r\ncd\r\n", {"ab", "cd"}},
        ReadCase{"CrAlone", "ab\rcd\r", {"ab", "cd"}},
        ReadCase{"LfAloneEndsALine", "ab\ncd\r\nef", {"ab", "cd", "ef"}},
        ReadCase{"LfOnly", "one\ntwo\nthree\n", {"one", "two", "three"}},
        ReadCase{"CrLfCrIsAnEmptyLine", "a\r\n\r\nb", {"a", "", "b"}},
        ReadCase{"LfLfIsAnEmptyLine", "a\n\nb", {"a", "", "b"}},
        ReadCase{"LfCrIsAnEmptyLine", "a\n\rb", {"a", "", "b"}},
        ReadCase{"CtrlZEndsTheFile",
                 "ab\r\ncd\x1A"
                 "ef\r\n",
                 {"ab", "cd"}},
        ReadCase{"NoLineEnd", "last", {"last"}},
        ReadCase{"ControlBytesAreKept",
                 std::string("a\0b\x1B[2J\x07\r\n", 10),
                 {std::string("a\0b\x1B[2J\x07", 8)}},
        ReadCase{
            "LongLineKeepsItsFirst255", k300 + "\r\nnext\r\n", {std::string(255, 'a'), "next"}},
        ReadCase{"LongLineWithoutEnd", std::string(70000, 'x'), {std::string(255, 'x')}}),
    [](const auto& info) { return std::string(info.param.name); });

// 0xFF occurs nowhere in valid UTF-8. Behind "д" and a line feed, three bytes in all, it sits at
// offset 10003, well after the first line but still within the 64 KB looked over, so the first
// line too must come out as bytes.
const std::string MixedLine = std::string(10000, 'x') + "\xFF";

// Needed beside std::string's own fill constructor, which repeats one byte, while a Cyrillic
// letter takes two in UTF-8: 300 times "Ж" is 600 bytes but 300 characters.
std::string Repeated(std::string_view text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

// UTF-8 texts become code page 866; texts that are no UTF-8 as a whole, or
// hold nothing that tells, are read byte by byte as before.
INSTANTIATE_TEST_SUITE_P(
    Utf8Files, ReadLineTest,
    ::testing::Values(
        ReadCase{"LfLines", "Мама мыла раму.\nЁлка, ёж\n",
                 {Utf8ToCp866("Мама мыла раму."), Utf8ToCp866("Ёлка, ёж")}},
        ReadCase{"CrLfLines", "привет\r\nмир\r\n", {Utf8ToCp866("привет"), Utf8ToCp866("мир")}},
        ReadCase{"ByteOrderMarkDropped", "\xEF\xBB\xBFпривет\n", {Utf8ToCp866("привет")}},
        ReadCase{"ByteOrderMarkTellsOnItsOwn", "\xEF\xBB\xBF" "caf\xC3\xA9\n", {"caf?"}},
        ReadCase{"BoxDrawingTells", "╔══╗\n", {Utf8ToCp866("╔══╗")}},
        ReadCase{"PlainFormsOfWhatTheCodePageLacks",
                 "«да» “нет” ‘а’ — – … x\u00A0y\n",
                 {Utf8ToCp866("\"да\" \"нет\" 'а' - - ... x y")}},
        ReadCase{"CodePageCharactersKeepTheirByte", "№ ° √ ■ Є ░ я\n",
                 {Utf8ToCp866("№ ° √ ■ Є ░ я")}},
        // The PC glyphs of control bytes stay characters: ◙ is no line end,
        // → no Ctrl-Z and ♪ no CR.
        ReadCase{"AnyOtherIsAQuestionMark", "日本 € ◙ → ♪ ⌂ да\nend",
                 {Utf8ToCp866("?? ? ? ? ? ? да"), "end"}},
        ReadCase{"LongLineKeepsItsFirst255Characters", Repeated("Ж", 300) + "\nnext",
                 {std::string(255, '\x86'), "next"}},
        ReadCase{"AnEllipsisAtTheLimitIsCut", std::string(253, 'a') + "…б\n",
                 {std::string(253, 'a') + ".."}},
        ReadCase{"ZeroBytesAreKept", std::string("при\0вет\n", 14),
                 {Utf8ToCp866(std::string("при\0вет", 13))}},
        ReadCase{"CtrlZEndsTheTextBeforeAnyFault", "привет\x1A\xFF", {Utf8ToCp866("привет")}},
        ReadCase{"NothingPastCtrlZTells", "caf\xC3\xA9 \xE2\x82\xAC\x1Aпривет",
                 {"caf\xC3\xA9 \xE2\x82\xAC"}},
        ReadCase{"AsManyUnlikelyCharactersAsLikelyIsCp866", "caf\xC3\xA9 \xE2\x82\xAC\n",
                 {"caf\xC3\xA9 \xE2\x82\xAC"}},
        ReadCase{"EnglishWithTypographicMarks", "It’s a “quoted” word — and more…\n",
                 {"It's a \"quoted\" word - and more..."}},
        ReadCase{"LatinLettersTell", "café naïve\n", {"caf? na?ve"}},
        ReadCase{"LatinExtendedTells", "Łódź\n", {"??d?"}},
        ReadCase{"GreekTells", "αβγ\n", {"???"}},
        ReadCase{"PunctuationAloneTells", "a‰b\n", {"a?b"}},
        ReadCase{"ArrowsAndPcSymbolsTell", "↑ ☺ ♪\n", {"? ? ?"}},
        ReadCase{"ShadesTell", "░▒▓█\n", {"\xB0\xB1\xB2\xDB"}},
        ReadCase{"MorePlainForms", "„a‚ ‹b› 5″ 3′ x\u202Fy\n",
                 {"\"a' \"b\" 5\" 3' x y"}},
        ReadCase{"InvisibleCharactersAreDropped",
                 "ab\u00ADcd\u200Be\u200C\u200D\u2060f\uFEFFg\n", {"abcdefg"}},
        ReadCase{"OneUnlikelyCharacterAloneIsCp866", "x\xE2\x82\xAC\n", {"x\xE2\x82\xAC"}},
        ReadCase{"AMalformedSequenceMakesItCp866", "привет \xFF\n",
                 {"\xD0\xBF\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82 \xFF"}},
        ReadCase{"AMalformedSequenceFarOnToo", "д\n" + MixedLine,
                 {"\xD0\xB4", MixedLine.substr(0, 255)}},
        ReadCase{"ACutSequenceAtTheEndToo", "да\xD0", {"\xD0\xB4\xD0\xB0\xD0"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Code page 866 texts that happen to form valid UTF-8: their three- and
// four-byte sequences decode to other scripts, so they stay code page 866.
INSTANTIATE_TEST_SUITE_P(
    Cp866LookAlikes, ReadLineTest,
    ::testing::Values(ReadCase{"Raz", "\xE0\xA0\xA7\r\n", {Utf8ToCp866("раз")}},
                      ReadCase{"SadTipSon", "\xE1\xA0\xA4 \xE2\xA8\xAF \xE1\xAE\xAD",
                               {Utf8ToCp866("сад тип сон")}},
                      ReadCase{"YolkaLf", "\xF0\xAB\xAA\xA0\n\xE0\xA0\xA7",
                               {Utf8ToCp866("Ёлка"), Utf8ToCp866("раз")}},
                      // ╤М is ь, but раз beside it is Samaritan.
                      ReadCase{"BoxAndLetterBesideRaz", "\xD1\x8C \xE0\xA0\xA7",
                               {Utf8ToCp866("╤М раз")}},
                      // Armenian and Hebrew.
                      ReadCase{"BoxDrawingPairs", "\xD5\xB8 \xD7\xB1\r\n",
                               {Utf8ToCp866("╒╕ ╫▒")}},
                      ReadCase{"ShortWords", "\xE8\xA0\xA3 \xE2\xA5\xAB \xE7\xA0\xA9",
                               {Utf8ToCp866("шаг тел чай")}}),
    [](const auto& info) { return std::string(info.param.name); });

// Every text that comes with the program, as the build stages it, reads as
// code page 866, each line exactly its bytes between the CR LF ends.
TEST(ShippedTextsTest, ReadAsCodePage866LineByLine) {
  // The directory comes from the build as a macro, so the test reads the staged copies and not the
  // sources they were made from.
  const std::string directory = VEDO_STAGED_DATA_DIR;
  DIR* folder = ::opendir(directory.c_str());
  ASSERT_NE(folder, nullptr) << directory;
  int texts = 0;
  while (const dirent* entry = ::readdir(folder)) {
    const std::string name = entry->d_name;
    // Keeps names that begin with "job"; this also passes over the entries "." and "..".
    if (name.rfind("job", 0) != 0) continue;
    ++texts;
    const std::string path = directory + "/" + name;
    ExerciseFile file;
    ASSERT_TRUE(OpenExerciseFile(file, path)) << path;
    // Checked before any line is read, because reading can still change the encoding from UTF-8 to
    // code page 866 and would hide a wrong first guess.
    EXPECT_EQ(file.encoding, TextEncoding::Cp866) << name;
    const std::string bytes = vedo::testing::ReadWholeFile(path);
    std::size_t start = 0;
    // The condition finds the next CR LF and the step moves past its two bytes, so start is at the
    // beginning of a line each time. With "ab\r\ncd\r\n" the ends are 2 and 6, and start finishes
    // at 8, the size.
    for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2) {
      ASSERT_FALSE(AtEndOfExerciseFile(file)) << name;
      // Comparing with the raw bytes also proves that no staged line is longer than the limit,
      // since a cut line would differ.
      EXPECT_EQ(ReadExerciseLine(file, 0), bytes.substr(start, end - start)) << name;
    }
    // If bytes were left after the last CR LF, start would stay below the size, and that last line
    // would have gone unchecked above.
    EXPECT_EQ(start, bytes.size()) << name << " ends with CR LF";
    EXPECT_TRUE(AtEndOfExerciseFile(file)) << name;
    CloseExerciseFile(file);
  }
  ::closedir(folder);
  // Without a count, an empty or wrongly staged directory would pass. The eighteen are nine names,
  // job1a to job3c, in two languages.
  EXPECT_EQ(texts, 20) << "the eighteen row texts, the free text and the terms";
}

// The encoding a text on its own would be taken for, and whether it forms
// UTF-8 with something beyond ASCII at all.
struct Verdict {
  TextEncoding encoding;
  bool looksLikeUtf8;
};
// Feeds the text character by character to the check that opening a file relies on for its
// verdict, without writing a file. The verdict does not show why a text was refused, so the second
// field tells a text that decodes to the end from one whose check was settled on the way.
Verdict EncodingOf(std::string_view text) {
  EncodingCheck check;
  bool beyondAscii = false;
  // There is no step expression because DecodeUtf8 moves pos on itself. The loop ends early once
  // the check is settled, as further characters cannot matter then.
  for (std::size_t pos = 0; pos < text.size() && !check.Settled();) {
    const char32_t code = platform::DecodeUtf8(text, pos);
    beyondAscii = beyondAscii || code >= 0x80;
    check.Take(code);
  }
  // Having seen a code from 0x80 up is not enough: the loop may have stopped at a settled check,
  // and such a text does not count as a look-alike.
  return {check.Result(), !check.Settled() && beyondAscii};
}

// Nor is any of their lines or words, on its own, though hundreds of those
// words form UTF-8 (фол, уже, так ...): a learner may copy one into a text
// of their own.
TEST(ShippedTextsTest, NoLineOrWordOfThemIsTakenForUtf8) {
  const std::string directory = VEDO_STAGED_DATA_DIR;
  DIR* folder = ::opendir(directory.c_str());
  ASSERT_NE(folder, nullptr) << directory;
  int lookAlikes = 0;
  // Called for whole lines and for single words. It counts the look-alikes through the captured
  // reference; the bool adds 0 or 1.
  auto check = [&lookAlikes](const std::string& name, std::string_view text) {
    const Verdict verdict = EncodingOf(text);
    EXPECT_EQ(verdict.encoding, TextEncoding::Cp866) << name << ": " << text;
    lookAlikes += verdict.looksLikeUtf8;
  };
  while (const dirent* entry = ::readdir(folder)) {
    const std::string name = entry->d_name;
    if (name.rfind("job", 0) != 0) continue;
    const std::string bytes = vedo::testing::ReadWholeFile(directory + "/" + name);
    std::size_t start = 0;
    for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2) {
      // A view into bytes, which stays unchanged while the line and its words are in use.
      const std::string_view line = std::string_view(bytes).substr(start, end - start);
      check(name, line);
      for (std::size_t word = 0; word < line.size();) {
        // find gives npos for the last word, and min turns that into the end of the line. For a
        // line of two three-letter words the blanks are found at 3 and 7, so word goes 0, 4, 8 and
        // the loop ends. Two blanks in a row give an empty word, which must be code page 866 too.
        const std::size_t blank = std::min(line.find(' ', word), line.size());
        check(name, line.substr(word, blank - word));
        word = blank + 1;
      }
    }
  }
  ::closedir(folder);
  // Shows that the checks above had something to decide: if hardly any word formed UTF-8, code
  // page 866 would be the answer without any weighing of characters.
  EXPECT_GT(lookAlikes, 250) << "words of the texts that form UTF-8";
}

// A line of ten megabytes, in either encoding, gives its first 255
// characters and the next line after it.
TEST_F(ExerciseFilesTest, ATenMegabyteLineKeepsItsFirst255Characters) {
  // "ж" is two bytes in UTF-8, hence half as many repetitions for the same size. In code page 866
  // it is the single byte 0xA6, which cannot begin a UTF-8 character, so both files must yield the
  // same 255 bytes.
  constexpr std::size_t TenMegabytes = 10 * 1024 * 1024;
  struct {
    const char* name;
    std::string line;
    std::string kept;
  } const cases[] = {
      {"utf8", Repeated("ж", TenMegabytes / 2), std::string(255, '\xA6')},
      {"cp866", std::string(TenMegabytes, '\xA6'), std::string(255, '\xA6')},
  };
  for (const auto& c : cases) {
    WriteFile(c.name, c.line + "\nnext\n");
    ExerciseFile file;
    ASSERT_TRUE(OpenExerciseFile(file, Path(c.name)));
    EXPECT_EQ(ReadExerciseLine(file, 0), c.kept) << c.name;
    // The millions of characters beyond the limit have to be passed over up to the line feed;
    // otherwise this would return more of the same line.
    EXPECT_EQ(ReadExerciseLine(file, 0), "next") << c.name;
    EXPECT_TRUE(AtEndOfExerciseFile(file)) << c.name;
  }
}

// A sparse gibibyte of zeros without a line end: opening it looks over its
// first 64 KB only, and its first line is its first 255 bytes, the rest
// of the line not read until the next line or the end is asked for.
TEST_F(ExerciseFilesTest, ASparseGibibyteIsReadNoFurtherThanItsFirstLineNeeds) {
  constexpr off_t Gibibyte = off_t{1} << 30;
  WriteFile("sparse", "");
  // Extending an empty file with truncate leaves a hole that reads as zeros and takes next to no
  // disk space, so the test stays quick as long as the reader does not walk through it.
  ASSERT_EQ(::truncate(Path("sparse").c_str(), Gibibyte), 0);
  ExerciseFile file;
  ASSERT_TRUE(OpenExerciseFile(file, Path("sparse")));
  EXPECT_EQ(file.encoding, TextEncoding::Cp866);
  // One block of 4096 bytes is allowed beyond the window, and a second one after the first line is
  // read: with a window of 65536 bytes the limits are 69632 and 73728. AtEndOfExerciseFile must
  // not be called between the two checks, as it would have to find the end of the line and so
  // fetch the whole gibibyte.
  EXPECT_LE(file.reader.BytesFetched(), EncodingWindow + 4096);
  EXPECT_EQ(ReadExerciseLine(file, 0), std::string(MaxLineLength, '\0'));
  EXPECT_LE(file.reader.BytesFetched(), EncodingWindow + 2 * 4096);
  CloseExerciseFile(file);
}

// Past the bytes looked over, the text is converted as it is read; a
// malformed sequence there makes its line, read again from its start as
// bytes, and every line after it code page 866.
TEST_F(ExerciseFilesTest, AMalformedSequenceFarOnTurnsTheRestToCp866) {
  // Grows in steps of five bytes until it is longer than the window: 13108 lines, 65540 bytes for
  // 64 KB. What follows it is therefore unseen when the file is opened, and the "ёж" in front
  // makes the text UTF-8.
  std::string filler;
  while (filler.size() <= EncodingWindow) filler += "word\n";
  // Expected back byte for byte, including the "да" before the fault, which would otherwise have
  // been converted already.
  const std::string broken = "да \xFF да";
  // The fault is character 201 but byte 401, so it lies within the limit when counting characters
  // and beyond it when counting bytes. Read again as bytes, the line keeps 255 of them: 127 whole
  // letters and the first half of the next.
  const std::string longBroken = Repeated("ж", 200) + "\xFF";
  struct {
    const char* name;
    std::string text;
    std::vector<std::string> lines;  // after the filler
  } const cases[] = {
      {"short", "ёж\n" + filler + "ёж\n" + broken + "\nпривет\n",
       {Utf8ToCp866("ёж"), broken, "привет"}},
      {"past the limit", "ёж\n" + filler + longBroken + "\nпривет\n",
       {longBroken.substr(0, MaxLineLength), "привет"}},
  };
  for (const auto& c : cases) {
    WriteFile("job.txt", c.text);
    ExerciseFile file;
    ASSERT_TRUE(OpenExerciseFile(file, Path("job.txt")));
    EXPECT_EQ(file.encoding, TextEncoding::Utf8) << c.name;
    EXPECT_EQ(ReadExerciseLine(file, 0), Utf8ToCp866("ёж")) << c.name;
    // One read for each filler line. ASSERT rather than EXPECT, so that a reader gone wrong does
    // not report thousands of failures.
    for (std::size_t i = 0; i * 5 < filler.size(); ++i) ASSERT_EQ(ReadExerciseLine(file, 0), "word");
    std::vector<std::string> lines;
    while (!AtEndOfExerciseFile(file)) lines.push_back(ReadExerciseLine(file, 0));
    EXPECT_EQ(lines, c.lines) << c.name;
    // The reader changes the field in the open file, so code that looks at the encoding after
    // reading may see another value than right after opening.
    EXPECT_EQ(file.encoding, TextEncoding::Cp866) << c.name;
  }
}

// Only the first 64 KB tell: Cyrillic further on does not make a text UTF-8.
TEST_F(ExerciseFilesTest, OnlyTheFirst64KilobytesTellTheEncoding) {
  // Fills the window exactly, so "привет" begins one byte after it, behind the line feed.
  const std::string ascii(EncodingWindow, 'a');
  WriteFile("job.txt", ascii + "\nпривет\n");
  ExerciseFile file;
  ASSERT_TRUE(OpenExerciseFile(file, Path("job.txt")));
  EXPECT_EQ(file.encoding, TextEncoding::Cp866);
  // One letter fewer puts the first byte of "ж" on the last place of the window and its second
  // byte outside. A window cut strictly at the limit would see a broken sequence there and choose
  // code page 866.
  WriteFile("job.txt", ascii.substr(1) + "ж\n");
  ASSERT_TRUE(OpenExerciseFile(file, Path("job.txt")));
  EXPECT_EQ(file.encoding, TextEncoding::Utf8) << "a character begun within them counts";
}

TEST_F(ExerciseFilesTest, SkipsRunBeforeEveryLineAndRunOutAtTheEnd) {
  std::string bytes;
  for (int i = 1; i <= 60; ++i) bytes += "line " + std::to_string(i) + "\r\n";
  WriteFile("job2b.rus", bytes);
  ExerciseFile file;
  ASSERT_TRUE(OpenExerciseFile(file, Path("job2b.rus")));
  EXPECT_EQ(ReadExerciseLine(file, 43), "line 44");
  EXPECT_FALSE(AtEndOfExerciseFile(file));
  EXPECT_EQ(ReadExerciseLine(file, 43), "") << "the skip runs into the end";
  EXPECT_TRUE(AtEndOfExerciseFile(file));
}

TEST_F(ExerciseFilesTest, OpensFromTheCurrentDirectoryAndFailsForAMissingFile) {
  WriteFile("job1a.rus", "x\r\n");
  // The open below passes a bare name, as the program would, and this makes it resolve to the file
  // just written.
  EnterDirectory();
  ExerciseFile file;
  ASSERT_TRUE(OpenExerciseFile(file, "job1a.rus"));
  EXPECT_EQ(ReadExerciseLine(file, 0), "x");
  CloseExerciseFile(file);
  EXPECT_FALSE(OpenExerciseFile(file, "no-such-exercise.rus"));
  // On POSIX systems a directory can be opened for reading without an error, so a successful open
  // alone would not tell it from a text.
  EXPECT_FALSE(OpenExerciseFile(file, ".")) << "a directory is no exercise";
}

}  // namespace
}  // namespace vedo::exercise
