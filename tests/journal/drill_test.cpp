#include "journal/drill.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/settings.h"
#include "exercise/exercise_run.h"
#include "journal/run_fixture.h"
#include "journal/vocabulary.h"
#include "platform/cp866.h"
#include "platform/text.h"
#include "support/console_fixture.h"
#include "support/input_script.h"
#include "support/keys.h"
#include "support/temp_dir.h"

namespace vedo::journal {
namespace {

using fixture::Byte;
using fixture::Day;
using fixture::MakeRun;
using platform::Utf8ToCp866;
namespace keys = vedo::testing::keys;

// 600 keys of Russian in which щ, ж and ю go wrong most.
std::vector<JournalRecord> WeakShchZheYu() {
  return {MakeRun(Day(3), 30, 600, 40, Language::Russian,
                  {{"щ", 30, 9, 30, 30000},
                   {"ж", 30, 6, 30, 30000},
                   {"ю", 30, 3, 30, 30000},
                   {"о", 200, 2, 200, 40000},
                   {"а", 200, 0, 200, 40000},
                   {"т", 80, 0, 80, 40000}})};
}

// The share of the letters given among all the letters of the words.
double ShareOf(const std::vector<std::string>& texts, const std::vector<std::uint8_t>& letters) {
  std::size_t all = 0, held = 0;
  for (const std::string& text : texts)
    for (const char c : text) {
      if (!IsLetterOf(Language::Russian, static_cast<std::uint8_t>(c))) continue;
      ++all;
      held += std::count(letters.begin(), letters.end(), static_cast<std::uint8_t>(c));
    }
  return all == 0 ? 0.0 : static_cast<double>(held) / static_cast<double>(all);
}

class DrillTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // From an empty directory: the vocabulary comes from the staged texts.
    dir.Enter();
    vocabulary = ReadVocabulary(Language::Russian);
    ASSERT_GT(vocabulary.size(), 500u);
  }
  vedo::testing::TempDir dir;
  std::vector<std::string> vocabulary;
};

// The vocabulary is made of real words: no letter group of the row drills
// ("ожы", "лвжво") and no word repeated.
TEST_F(DrillTest, VocabularyIsTheWordsOfTheRealTexts) {
  for (const char* word : {"осень", "город", "бабушка", "выдра"})
    EXPECT_TRUE(std::binary_search(vocabulary.begin(), vocabulary.end(), Utf8ToCp866(word)))
        << word;
  for (const char* group : {"ожы", "лвжво", "шшн"})
    EXPECT_FALSE(std::binary_search(vocabulary.begin(), vocabulary.end(), Utf8ToCp866(group)))
        << group;
  EXPECT_TRUE(std::adjacent_find(vocabulary.begin(), vocabulary.end()) == vocabulary.end());
  std::vector<std::string> words;
  AddWords(Utf8ToCp866("Ёлка, в лесу: РОДИЛАСЬ-ёлочка 12x"), Language::Russian, words);
  EXPECT_EQ(words, (std::vector<std::string>{Utf8ToCp866("ёлка"), Utf8ToCp866("лесу"),
                                             Utf8ToCp866("родилась"), Utf8ToCp866("ёлочка")}));
}

// The weak letters come at least three times as often in the drill's lines
// as in the vocabulary at large; the header names them; the lines fill the
// sample pane's width.
TEST_F(DrillTest, LinesCarryTheWeakLettersThreeTimesAsOften) {
  const LetterRates rates = RecentLetterRates(WeakShchZheYu(), Language::Russian);
  const DrillText drill = MakeDrill(rates, vocabulary, 51, exercise::SampleTextWidth, 7);
  const std::vector<std::uint8_t> weak = {Byte("щ"), Byte("ж"), Byte("ю")};
  ASSERT_EQ(drill.weakLetters, weak);
  EXPECT_EQ(drill.header, Utf8ToCp866(" Трудные буквы: щ ж ю "));
  ASSERT_EQ(drill.lines.size(), 51u);
  for (const std::string& line : drill.lines) {
    EXPECT_LE(line.size(), exercise::SampleTextWidth);
    EXPECT_GT(line.size(), exercise::SampleTextWidth - 20) << "filled up to the width";
  }
  const double inVocabulary = ShareOf(vocabulary, weak);
  const double inDrill = ShareOf(drill.lines, weak);
  EXPECT_GE(inDrill, 3 * inVocabulary) << inDrill << " against " << inVocabulary;
}

// Fewer than 200 keys: no weak letters, every word alike, and the header
// says so.
TEST_F(DrillTest, WithFewKeysTheWholeVocabularyAndTheHeaderSaysSo) {
  std::vector<JournalRecord> journal = WeakShchZheYu();
  journal[0].Letters = {{Byte("щ"), {30, 20, 30, 3000}}, {Byte("а"), {100, 0, 100, 3000}}};
  const DrillText drill = MakeDrill(RecentLetterRates(journal, Language::Russian), vocabulary, 200,
                                    exercise::SampleTextWidth, 7);
  EXPECT_TRUE(drill.weakLetters.empty());
  EXPECT_EQ(drill.header, Utf8ToCp866(" Трудные буквы: пока мало данных, слова всех текстов "));
  const std::vector<std::uint8_t> shch = {Byte("щ")};
  EXPECT_LT(ShareOf(drill.lines, shch), 2 * ShareOf(vocabulary, shch));
}

TEST_F(DrillTest, SameSeedSameLinesOtherSeedOtherLines) {
  const LetterRates rates = RecentLetterRates(WeakShchZheYu(), Language::Russian);
  const auto lines = [&](std::uint32_t seed) {
    return MakeDrill(rates, vocabulary, 6, exercise::SampleTextWidth, seed).lines;
  };
  EXPECT_EQ(lines(42), lines(42));
  EXPECT_NE(lines(42), lines(43));
  EXPECT_TRUE(MakeDrill(rates, {}, 6, 63, 1).lines.empty()) << "no words, no lines";
}

TEST(WordWeightTest, OnePlusEightForEachWeakLetterHeld) {
  const std::vector<std::uint8_t> weak = {Byte("щ"), Byte("ж")};
  EXPECT_EQ(WordWeight(Utf8ToCp866("дом"), weak), 1u);
  EXPECT_EQ(WordWeight(Utf8ToCp866("щука"), weak), 9u);
  EXPECT_EQ(WordWeight(Utf8ToCp866("жжщ"), weak), 25u);
}

class DrillRunTest : public vedo::testing::ConsoleTest {
 protected:
  void SetUp() override {
    ConsoleTest::SetUp();
    dir.Enter();
  }
  vedo::testing::TempDir dir;
  app::SettingsRecord settings;
  results::ExerciseStatsRecord stats;
};

// The drill runs as an exercise: its sample pane's header names the weak
// letters, the first line stands in the pane in capitals when the setting
// asks for them, and nothing is written into the learner's directory.
TEST_F(DrillRunTest, RunsAsAnExerciseWithTheWeakLettersInTheHeader) {
  settings.LowerCaseText = false;
  using vedo::testing::Checkpoint;
  using vedo::testing::K;
  using vedo::testing::RowText;
  std::string firstLine;
  vedo::testing::RunScripted(
      console,
      {Checkpoint("drill shown",
                  [&] {
                    EXPECT_NE(RowText(6).find(" Трудные буквы: щ ж ю "), std::string::npos)
                        << RowText(6);
                    firstLine = RowText(7);
                  }),
       K(keys::Esc)},
      [&] {
        RunDrill(WeakShchZheYu(), Language::Russian, 3, 7, settings, stats);
        return 0;
      });
  const DrillText drill =
      MakeDrill(RecentLetterRates(WeakShchZheYu(), Language::Russian),
                ReadVocabulary(Language::Russian), 3, exercise::SampleTextWidth, 7);
  std::string capitals;
  for (const char c : drill.lines[0]) capitals += static_cast<char>(platform::ToCapital(c));
  EXPECT_NE(firstLine.find(platform::Cp866ToUtf8(capitals)), std::string::npos) << firstLine;
  EXPECT_TRUE(dir.Names().empty());
}

// Without any word to draw (the learner's own texts of those names, taken
// before the shipped ones, hold none) the drill shows the exercise file
// problem and leaves the figures of the last run alone.
TEST_F(DrillRunTest, WithoutAVocabularyTheProblemBoxAndNoFigureChanged) {
  for (const std::string_view name : RussianVocabularyFiles) dir.WriteFile(name, "1234 -- 56\r\n");
  stats.TypedChars = 77;
  stats.ResultAvailable = true;
  vedo::testing::RunScripted(
      console,
      {vedo::testing::Checkpoint(
           "problem box",
           [] { EXPECT_EQ(vedo::testing::TextAt(9, 19, 25), " Проблемы с файлом урока "); }),
       vedo::testing::K(keys::Enter)},
      [&] {
        RunDrill(WeakShchZheYu(), Language::Russian, 3, 7, settings, stats);
        return 0;
      });
  EXPECT_EQ(stats.TypedChars, 77);
  EXPECT_TRUE(stats.ResultAvailable);
}

}  // namespace
}  // namespace vedo::journal
