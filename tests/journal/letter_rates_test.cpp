/*
 * Builds small journals in memory and checks the figures drawn from them. RecentLetterRates sums
 * the newest runs of one language into a LetterRates, and WeakLetters and MostFrequentWrongKeys
 * rank what is in that sum, so most tests go through it first. BandOf, ToLowerLetter and
 * IsLetterOf are checked by themselves. The runs are listed oldest first, and letters are single
 * bytes.
 */
#include "journal/letter_rates.h"

#include <gtest/gtest.h>

#include "journal/run_fixture.h"

namespace vedo::journal {
namespace {

using fixture::Byte;
using fixture::Day;
using fixture::MakeRun;

// The figures of the newest runs of the language, summed back to the 2,000th
// key: older runs and the other language's do not count.
TEST(RecentLetterRatesTest, NewestRunsOfTheLanguageUpToTwoThousandKeys) {
  // Keys are right and wrong ones together. Going back from the newest, day 4 gives 100 + 20 + 880
  // = 1000, the English run is skipped, and day 2 brings the sum to 2000, where it stops. Day 1
  // would have raised щ to 1100 presented.
  const std::vector<JournalRecord> journal = {
      MakeRun(Day(1), 30, 1000, 0, Language::Russian, {{"щ", 1000, 900, 1000, 1}}),  // too old
      MakeRun(Day(2), 30, 1000, 0, Language::Russian, {{"а", 1000, 0, 1000, 300000}}),
      MakeRun(Day(3), 30, 1000, 0, Language::English, {{"q", 500, 10, 500, 1}}),
      MakeRun(Day(4), 30, 1000, 0, Language::Russian,
              {{"щ", 100, 20, 100, 50000}, {"а", 880, 0, 880, 100}}),
  };
  const LetterRates rates = RecentLetterRates(journal, Language::Russian);
  EXPECT_EQ(rates.runs, 2u);
  EXPECT_EQ(rates.keys, 2000u);
  EXPECT_EQ(rates.letters.at(Byte("щ")).Presented, 100u) << "the oldest run is left out";
  EXPECT_EQ(rates.letters.at(Byte("щ")).Wrong, 20u);
  // 1000 from day 2 and 880 from day 4.
  EXPECT_EQ(rates.letters.at(Byte("а")).Right, 1880u);
  EXPECT_EQ(rates.letters.count('q'), 0u);

  const LetterRates english = RecentLetterRates(journal, Language::English);
  EXPECT_EQ(english.runs, 1u);
  EXPECT_EQ(english.letters.at('q').Wrong, 10u);
}

// Errors per 100 characters: under 2, 2 to 5 (both ends), over 5.
TEST(BandOfTest, ThreeBandsAndNeverTyped) {
  // 199 of 10000 is 1.99 per 100 and still good, 501 of 10000 is 5.01 and already poor; the limits
  // 2 and 5 themselves are fair. With no characters there is no rate, so 0 of 0 has a band of its
  // own.
  struct {
    std::uint64_t errors, chars;
    AccuracyBand band;
  } const cases[] = {
      {0, 100, AccuracyBand::Good},     {199, 10000, AccuracyBand::Good},
      {2, 100, AccuracyBand::Fair},     {5, 100, AccuracyBand::Fair},
      {501, 10000, AccuracyBand::Poor}, {1, 1, AccuracyBand::Poor},
      {0, 0, AccuracyBand::NeverTyped},
  };
  for (const auto& c : cases)
    EXPECT_EQ(BandOf(c.errors, c.chars), c.band) << c.errors << " of " << c.chars;
}

// The weak letters of a fixture journal: the highest error rates first,
// the slower letter first where the rate is the same; a letter seen less
// than three times is not ranked.
TEST(WeakLettersTest, HighestErrorRateThenSlowness) {
  const std::vector<JournalRecord> journal = {
      MakeRun(Day(1), 30, 400, 20, Language::Russian,
              {{"щ", 20, 6, 20, 20000},  // 30 per 100
               {"ж", 40, 4, 40, 20000},  // 10 per 100, 500 ms
               {"ю", 40, 4, 40, 40000},  // 10 per 100, 1000 ms: before ж
               {"ф", 2, 2, 2, 9000},     // seen twice only
               {"а", 300, 3, 300, 90000}}),
  };
  const LetterRates rates = RecentLetterRates(journal, Language::Russian);
  // Three letters are returned unless a number is given. ф has the worst rate of all, 2 of 2, but
  // was seen twice only and is left out.
  EXPECT_EQ(WeakLetters(rates), (std::vector<std::uint8_t>{Byte("щ"), Byte("ю"), Byte("ж")}));
  // Asked for five, the list has four: а comes in with 3 of 300, and ф still does not count.
  EXPECT_EQ(WeakLetters(rates, 5),
            (std::vector<std::uint8_t>{Byte("щ"), Byte("ю"), Byte("ж"), Byte("а")}));
}

TEST(WeakLettersTest, WithoutErrorsTheSlowestLetters) {
  const std::vector<JournalRecord> journal = {MakeRun(Day(1), 30, 400, 0, Language::English,
                                                      {{"a", 100, 0, 100, 20000},
                                                       {"b", 100, 0, 100, 90000},
                                                       {"c", 100, 0, 100, 50000},
                                                       {"d", 100, 0, 100, 10000}})};
  // With equal rates of zero the time per right key decides: b 900 ms, c 500, a 200, d 100, and d
  // falls outside the three.
  EXPECT_EQ(WeakLetters(RecentLetterRates(journal, Language::English)),
            (std::vector<std::uint8_t>{'b', 'c', 'a'}));
}

TEST(MostFrequentWrongKeysTest, MostFrequentFirstSummedOverRuns) {
  std::vector<JournalRecord> journal = {MakeRun(Day(1), 30, 100, 5), MakeRun(Day(2), 30, 100, 5)};
  // The pair is the expected letter, then the typed one. In the first run о with р leads by 9 to
  // 7; the 5 from the second run lifts ш with щ to 12 and puts it first.
  journal[0].WrongKeys[{Byte("ш"), Byte("щ")}] = 7;
  journal[0].WrongKeys[{Byte("о"), Byte("р")}] = 9;
  journal[1].WrongKeys[{Byte("ш"), Byte("щ")}] = 5;
  journal[1].WrongKeys[{Byte("а"), Byte("ф")}] = 1;
  const std::vector<WrongKey> wrong =
      MostFrequentWrongKeys(RecentLetterRates(journal, Language::Russian), 2);
  ASSERT_EQ(wrong.size(), 2u);
  EXPECT_EQ(wrong[0].expected, Byte("ш"));
  EXPECT_EQ(wrong[0].typed, Byte("щ"));
  EXPECT_EQ(wrong[0].count, 12u);
  EXPECT_EQ(wrong[1].expected, Byte("о"));
}

TEST(LetterCaseTest, CapitalsOfBothAlphabetsToLowerCase) {
  // In CP866 the small letters are not at one distance from the capitals: А to П lie 0x20 below
  // theirs, Р to Я 0x50, and Ё just 1. А, Щ and Ё take one letter from each stretch, and Я is the
  // end of the second.
  EXPECT_EQ(ToLowerLetter(Byte("Щ")), Byte("щ"));
  EXPECT_EQ(ToLowerLetter(Byte("А")), Byte("а"));
  EXPECT_EQ(ToLowerLetter(Byte("Я")), Byte("я"));
  EXPECT_EQ(ToLowerLetter(Byte("Ё")), Byte("ё"));
  EXPECT_EQ(ToLowerLetter('Q'), 'q');
  EXPECT_EQ(ToLowerLetter('5'), '5');
  EXPECT_TRUE(IsLetterOf(Language::Russian, Byte("ё")));
  // The Latin a and the Cyrillic а look alike but are different bytes, and each belongs to one
  // alphabet.
  EXPECT_FALSE(IsLetterOf(Language::Russian, 'a'));
  EXPECT_FALSE(IsLetterOf(Language::English, Byte("а")));
}

}  // namespace
}  // namespace vedo::journal
