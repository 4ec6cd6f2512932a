// The record of a run: each character's keys kept under its small letter,
// both alphabets and ё included, and nothing kept for what is no letter.
#include "journal/journal_entry.h"

#include <gtest/gtest.h>

#include "platform/cp866.h"

namespace vedo::journal {
namespace {

TEST(JournalEntryTest, CapitalsAndSmallLettersOfBothAlphabetsShareTheirSmallLetter) {
  const std::string capitals = platform::Utf8ToCp866("AZАПРЯЁ");
  const std::string small = platform::Utf8ToCp866("azапряё");
  for (std::size_t i = 0; i < capitals.size(); ++i) {
    const auto capital = static_cast<std::uint8_t>(capitals[i]);
    const auto letter = static_cast<std::uint8_t>(small[i]);
    EXPECT_EQ(JournalLetter(capital), letter) << i;
    EXPECT_EQ(JournalLetter(letter), letter) << i;
  }
  for (const char other : platform::Utf8ToCp866(" 09.,;[]{}░№\r"))
    EXPECT_FALSE(JournalLetter(static_cast<std::uint8_t>(other))) << int(other);
}

TEST(JournalEntryTest, ARunsKeysAreSummedUnderTheirLetters) {
  exercise::KeystrokeFigures keys;
  keys.Lines = 2;
  const auto e = static_cast<std::uint8_t>(platform::Utf8ToCp866("ё")[0]);
  const auto capitalE = static_cast<std::uint8_t>(platform::Utf8ToCp866("Ё")[0]);
  keys.Characters[e] = {2, 1, 2, 300};
  keys.Characters[capitalE] = {1, 0, 1, 200};
  keys.Characters[' '] = {5, 2, 5, 900};
  keys.WrongKeys[{' ', 'x'}] = 2;
  results::ExerciseStatsRecord stats{
      .TypedChars = 8, .ErrorCount = 3, .ElapsedSeconds = 1.5F, .WordsPerMinute = 20, .Points = 40};
  const JournalRecord record = MakeJournalRecord(stats, keys,
                                                 {.Time = "t",
                                                  .Name = "n",
                                                  .RussianText = false,
                                                  .File = "f",
                                                  .StartLine = 43,
                                                  .Capitals = true});
  ASSERT_EQ(record.Letters.size(), 1U) << "the blank is no letter";
  const LetterFigures& figures = record.Letters.at(e);
  EXPECT_EQ(figures.Presented, 3U);
  EXPECT_EQ(figures.Wrong, 1U);
  EXPECT_EQ(figures.Right, 3U);
  EXPECT_EQ(figures.RightMilliseconds, 500U);
  EXPECT_EQ(record.WrongKeys.at({' ', 'x'}), 2U) << "a wrong key is kept whatever was expected";
  EXPECT_EQ(record.Lines, 2);
  EXPECT_EQ(record.Chars, 8);
  EXPECT_EQ(record.Errors, 3);
  EXPECT_EQ(record.Lang, Language::English);
  EXPECT_EQ(record.StartLine, 43);
  EXPECT_TRUE(record.Capitals);
}

TEST(JournalEntryTest, TheTimeIsUtcInIso8601) {
  EXPECT_EQ(UtcTime(0), "1970-01-01T00:00:00Z");
  EXPECT_EQ(UtcTime(1799077638), "2027-01-04T15:47:18Z");
}

}  // namespace
}  // namespace vedo::journal
