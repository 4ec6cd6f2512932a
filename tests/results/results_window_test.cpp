#include "results/results_window.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/cp866.h"
#include "platform/screen.h"
#include "results/exercise_stats.h"
#include "support/busy_screen.h"
#include "support/console_fixture.h"
#include "support/input_script.h"
#include "support/keys.h"
#include "support/print_case.h"
#include "toolkit/window.h"

namespace vedo::results {
namespace {

using vedo::testing::AttrAt;
using vedo::testing::CharAt;
using vedo::testing::Checkpoint;
using vedo::testing::InputScript;
using vedo::testing::K;
using vedo::testing::PrintTo;
using vedo::testing::RowText;
using vedo::testing::TextAt;
namespace keys = vedo::testing::keys;

class ResultsWindowTest : public vedo::testing::ConsoleTest {
 protected:
  void SetUp() override {
    ConsoleTest::SetUp();
    stats = {.TypedChars = 500,
             .ErrorCount = 4,
             .ElapsedSeconds = 100.0F,
             .WordsPerMinute = 60,
             .Points = 500,
             .ResultAvailable = true};
  }

  // Shows the results with the check run on them, then a key dismisses them;
  // the screen beneath must come back.
  void Show(const std::function<void()>& check) {
    const auto busy = vedo::testing::FillBusyScreen();
    InputScript script(console, {Checkpoint("results shown", check), K(keys::Enter)});
    const std::uint8_t textAttr = platform::Video().textAttr;
    ShowResults(stats, alphabet);
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(platform::Video().textAttr, textAttr) << "the text attribute as it was";
    EXPECT_EQ(vedo::testing::Snapshot(), busy) << "the screen comes back";
  }

  ExerciseStatsRecord stats;
  Alphabet alphabet = Alphabet::Cyrillic;

  static bool ChartShown() { return TextAt(15, 11, 28) == " Частота ошибок по символам "; }
  // Bar cells above a chart column, from the letter row up.
  static int BarHeightAt(int column) {
    int height = 0;
    while (height < 9 && CharAt(column, 20 - height) == 0xB1) ++height;
    return height;
  }
};

TEST_F(ResultsWindowTest, WithoutAResultOnlyTheProblemBoxShows) {
  stats.ResultAvailable = false;
  Show([] {
    EXPECT_EQ(TextAt(9, 19, 24), " Результаты не получены ");
    EXPECT_NE(TextAt(42, 5, 12), " Результаты ");
  });
}

TEST_F(ResultsWindowTest, FiveLinesRightAlignedInTheGreyWindow) {
  Show([] {
    EXPECT_EQ(TextAt(43, 5, 12), " Результаты ");
    EXPECT_EQ(AttrAt(43, 5), 0x7C);
    EXPECT_EQ(TextAt(31, 6, 36), "    символов   500                  ");
    EXPECT_EQ(TextAt(35, 7, 14), "ошибок       4");
    EXPECT_EQ(TextAt(35, 8, 18), "время    100.0 сек");
    EXPECT_EQ(TextAt(35, 9, 23), "скорость    60 слов/мин");
    EXPECT_EQ(TextAt(35, 10, 14), "очков      500");
    for (int column = 30; column <= 67; ++column) {
      EXPECT_EQ(AttrAt(column, 6), column == 30 || column == 67 ? 0x77 : 0x71) << column;
    }
    EXPECT_EQ(AttrAt(68, 6), 0x07) << "shadow";
    EXPECT_EQ(TextAt(30, 5, 2), "╒═") << "the toolkit's frame";
    EXPECT_EQ(TextAt(66, 11, 2), "═╛");
    EXPECT_EQ(AttrAt(30, 11), 0x77);
    EXPECT_EQ(AttrAt(42, 5), 0x77) << "the frame beside the header";
    EXPECT_FALSE(ChartShown()) << "no letter was mistyped";
  });
}

TEST_F(ResultsWindowTest, WideValuesAreWrittenInFull) {
  stats.TypedChars = 1234567;
  stats.ElapsedSeconds = 1234.56F;
  stats.ErrorCount = 0;
  Show([] {
    EXPECT_EQ(TextAt(35, 6, 16), "символов 1234567");
    EXPECT_EQ(TextAt(35, 7, 14), "ошибок       0");
    EXPECT_EQ(TextAt(35, 8, 19), "время    1234.6 сек");
  });
}

TEST_F(ResultsWindowTest, TheChartScalesToTheLargestCounterWithHalvesToEven) {
  stats.ErrorTally[0] = 16;  // А: full bar
  stats.ErrorTally[1] = 1;   // Б: 0.5, no bar
  stats.ErrorTally[2] = 3;   // В: 1.5, two cells
  stats.ErrorTally[3] = 5;   // Г: 2.5, two cells
  stats.ErrorTally[31] = 8;  // Я: 4
  Show([] {
    ASSERT_TRUE(ChartShown());
    EXPECT_EQ(TextAt(10, 21, 32), "АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ");
    EXPECT_EQ(AttrAt(10, 21), 0x30);
    EXPECT_EQ(BarHeightAt(10), 8);
    EXPECT_EQ(BarHeightAt(11), 0);
    EXPECT_EQ(BarHeightAt(12), 2);
    EXPECT_EQ(BarHeightAt(13), 2);
    EXPECT_EQ(BarHeightAt(14), 0);
    EXPECT_EQ(BarHeightAt(41), 4);
    EXPECT_EQ(AttrAt(10, 13), 0x31);
    EXPECT_EQ(CharAt(10, 12), ' ') << "the top interior row stays empty";
    EXPECT_EQ(TextAt(35, 10, 14), "очков      500") << "the results window stays visible";
    EXPECT_EQ(AttrAt(8, 11), 0x33) << "the chart lies over the results' bottom row";
    EXPECT_EQ(TextAt(8, 11, 2), "╒═") << "the toolkit's frame";
    EXPECT_EQ(TextAt(49, 22, 2), "═╛");
    EXPECT_EQ(TextAt(50, 11, 1), "╕");
    EXPECT_EQ(AttrAt(51, 11), 0x77) << "the results' bottom frame beside the chart";
    for (int column = 15; column <= 42; ++column) EXPECT_EQ(AttrAt(column, 11), 0x74) << column;
    EXPECT_EQ(AttrAt(14, 11), 0x33);
    EXPECT_EQ(AttrAt(43, 11), 0x33);
    EXPECT_EQ(AttrAt(9, 20), 0x30) << "the interior";
    EXPECT_EQ(AttrAt(49, 12), 0x30);
    EXPECT_EQ(AttrAt(9, 23), vedo::testing::BusyCell(9, 23).attr) << "no shadow there";
    EXPECT_EQ(AttrAt(10, 23), 0x07) << "shadow";
    EXPECT_EQ(AttrAt(52, 23), 0x07);
    EXPECT_EQ(AttrAt(51, 12), 0x07);
    EXPECT_EQ(AttrAt(52, 22), 0x07);
  });
}

TEST_F(ResultsWindowTest, InEnglishTheLatinLettersShowOnTheScaleOfAll32Counters) {
  alphabet = Alphabet::Latin;
  stats.ErrorTally[0] = 2;   // A and А together
  stats.ErrorTally[30] = 4;  // Ю, not shown, sets the scale
  Show([] {
    ASSERT_TRUE(ChartShown());
    EXPECT_EQ(TextAt(10, 21, 27), "ABCDEFGHIJKLMNOPQRSTUVWXYZ ");
    EXPECT_EQ(BarHeightAt(10), 4);
    for (int column = 11; column <= 41; ++column) EXPECT_EQ(BarHeightAt(column), 0) << column;
  });
}

TEST_F(ResultsWindowTest, ErrorsOnlyOnSignsShowNoChart) {
  stats.ErrorCount = 7;
  Show([] {
    EXPECT_EQ(TextAt(35, 7, 14), "ошибок       7");
    EXPECT_FALSE(ChartShown());
    EXPECT_EQ(CharAt(10, 21), vedo::testing::BusyCell(10, 21).ch);
  });
}

// Where the wait's spinner turns: one blank after the last cell written (the
// last figure, the last letter or the top of its bar), in the attribute the
// drawing left behind.
struct SpinnerCase {
  const char* name;
  bool russian;
  int tallyIndex;  // -1: no letter mistyped, no chart
  std::uint16_t tally;
  int column, row;
  std::uint8_t attr;
};

class ResultsSpinnerTest : public ResultsWindowTest,
                           public ::testing::WithParamInterface<SpinnerCase> {};

TEST_P(ResultsSpinnerTest, TurnsOneBlankAfterTheLastCellWritten) {
  const SpinnerCase& c = GetParam();
  alphabet = TextAlphabet(c.russian);
  if (c.tallyIndex >= 0) {
    stats.ErrorTally[2] = 4;  // the scale: a letter with a full bar
    stats.ErrorTally[static_cast<std::size_t>(c.tallyIndex)] = c.tally;
  }
  bool spun = false;
  console.OnWait([&](platform::ScriptedConsole& con) {
    if (CharAt(c.column, c.row) != '/') return;
    spun = true;
    EXPECT_EQ(AttrAt(c.column, c.row), c.attr);
    EXPECT_EQ(CharAt(c.column - 1, c.row), ' ') << "one blank before the spinner";
    con.Key(keys::Enter);
  });
  ShowResults(stats, alphabet);
  EXPECT_TRUE(spun) << "no spinner at " << c.column << "," << c.row;
}

INSTANTIATE_TEST_SUITE_P(
    Places, ResultsSpinnerTest,
    ::testing::Values(SpinnerCase{"AfterThePointsWithoutAChart", true, -1, 0, 50, 10, 0x71},
                      SpinnerCase{"AfterYaWithoutABar", true, 0, 1, 43, 21, 0x30},
                      SpinnerCase{"AtopYasFullBar", true, 31, 4, 43, 13, 0x17},
                      SpinnerCase{"AfterZWithoutABar", false, 0, 1, 37, 21, 0x30},
                      SpinnerCase{"AtopZsHalfBar", false, 25, 2, 37, 17, 0x17}),
    [](const auto& info) { return std::string(info.param.name); });

// The height is (8 ÷ maximum) × counter with halves to the even height; a
// half must be taken as the exact half it is, also where 8 ÷ maximum has no
// exact binary value (240: 8 × 75 ÷ 240 is 2.5 exactly).
struct BarCase {
  std::uint16_t counter, maximum;
  int height;
};

TEST(BarHeightTest, RoundsToTheNearestHeightWithHalvesToTheEvenOne) {
  const BarCase cases[] = {
      {1, 16, 0},    {3, 16, 2},      {5, 16, 2},        {7, 16, 4},    {16, 16, 8},
      {2, 3, 5},     {1, 65535, 0},   {65535, 65535, 8}, {3, 48, 0},    {5, 80, 0},
      {75, 240, 2},  {195, 240, 6},   {150, 480, 2},     {287, 656, 4}, {615, 656, 8},
      {183, 976, 2}, {1183, 1456, 6}, {147, 784, 2},     {0, 1, 0},
  };
  for (const BarCase& c : cases)
    EXPECT_EQ(BarHeight(c.counter, c.maximum), c.height) << c.counter << " of " << c.maximum;
}

}  // namespace
}  // namespace vedo::results
