/*
 * Pins down how PrepareLine turns a raw line into the text shown and its word count, and how
 * WordsTyped counts finished words from that result. The tables hold UTF-8, which Utf8ToCp866
 * converts for the call and for the expected text, so lengths are in single-byte characters.
 */
#include "exercise/prepare_line.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/cp866.h"

namespace vedo::exercise {
namespace {

using platform::Utf8ToCp866;

struct PrepareCase {
  const char* raw;  // UTF-8
  bool lowerCase;
  const char* text;  // UTF-8
  int words;
};

TEST(PrepareLineTest, TrimsCollapsesCapitalisesCountsAndCuts) {
  const std::string eighty = std::string(39, 'a') + " " + std::string(40, 'b');
  // Commas, semicolons and points end a word but stay in the text, so a,b;c.d gives 4 words. With
  // lowerCase false the letters lose 0x20, and so do { and |, which become [ (0x7B to 0x5B) and \,
  // while a small ё stays as it is.
  const PrepareCase cases[] = {
      {"  Мама  мыла   раму. ", true, "Мама мыла раму.", 3},
      {"a,b;c.d", true, "a,b;c.d", 4},
      {", . ;", true, ", . ;", 0},
      {" \t \t ", true, "", 0},
      {"", true, "", 0},
      {"\x01\x1F word \x7F", true, "word \x7F", 2},
      {"a\tb  c", true, "a\tb c", 2},
      {"ёлка", false, "ёЛКА", 1},
      {"{x}", false, "[X]", 1},
      {"привет, мир; z|~", false, "ПРИВЕТ, МИР; Z\\^", 3},
      {"ёлка", true, "ёлка", 1},
  };
  for (const PrepareCase& c : cases) {
    const PreparedLine line = PrepareLine(Utf8ToCp866(c.raw), c.lowerCase, 63);
    EXPECT_EQ(line.text, Utf8ToCp866(c.text)) << c.raw;
    EXPECT_EQ(line.wordCount, c.words) << c.raw;
  }
}

TEST(PrepareLineTest, CutsToTheTextWidthAfterCountingEveryWord) {
  std::string raw;
  for (int i = 0; i < 20; ++i) raw += "abc ";  // 80 characters, 20 words
  const PreparedLine line = PrepareLine(raw, true, 63);
  EXPECT_EQ(line.text, raw.substr(0, 63));
  EXPECT_EQ(line.wordCount, 20);
  EXPECT_EQ(PrepareLine(std::string(63, 'q'), true, 63).text, std::string(63, 'q'));
}

struct TypedCase {
  const char* raw;
  std::size_t charsTyped;
  int words;
};

TEST(PrepareLineTest, OnlyTheWordsWhoseLastCharacterWasTypedCount) {
  std::string eighty;
  for (int i = 0; i < 20; ++i) eighty += "abc ";  // 20 words, cut to 63 characters
  // At 63 the whole cut text is typed and the full count of 20 applies, though only 16 words are
  // visible; at 62 the last c is missing and 15 count.
  const TypedCase cases[] = {
      {"abcd efgh", 0, 0},      {"abcd efgh", 2, 0}, {"abcd efgh", 3, 0}, {"abcd efgh", 4, 1},
      {"abcd efgh", 5, 1},      {"abcd efgh", 8, 1}, {"abcd efgh", 9, 2}, {"a,b;c.d", 3, 2},
      {"a,b;c.d", 6, 3},        {", . ;", 3, 0},     {"", 0, 0},          {eighty.c_str(), 62, 15},
      {eighty.c_str(), 63, 20},
  };
  for (const TypedCase& c : cases) {
    const PreparedLine line = PrepareLine(c.raw, true, 63);
    EXPECT_EQ(WordsTyped(line, c.charsTyped), c.words) << c.raw << " after " << c.charsTyped;
  }
}

}  // namespace
}  // namespace vedo::exercise
