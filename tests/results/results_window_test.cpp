#include "results/results_window.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/cp866.h"
#include "platform/screen.h"
#include "results/exercise_stats.h"
#include "support/busy_screen.h"
#include "support/console_fixture.h"
#include "support/golden_screen.h"
#include "support/input_script.h"
#include "support/keys.h"
#include "support/print_case.h"
#include "support/script_names.h"
#include "toolkit/window.h"

namespace vedo::results {
namespace {

using platform::Video;
using namespace vedo::testing::script_names;
using vedo::testing::InputScript;
using vedo::testing::PrintTo;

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

  // The screen the results are shown over: busy cells, which show whatever
  // is left behind, or the program's blue for a picture.
  enum Background { OnBusyCells, OnBlue };

  // Shows the results with the check run on them, then a key dismisses them;
  // the screen beneath and the text attribute must come back.
  void Show(const std::function<void()>& check, Background background = OnBusyCells) {
    if (background == OnBlue) {
      Video().textAttr = 0x17;
      platform::ClearScreen();
    } else {
      vedo::testing::FillBusyScreen();
    }
    const vedo::testing::Screen before = vedo::testing::Snapshot();
    InputScript script(console, {Checkpoint("results shown", check), K(keys::Enter)});
    const std::uint8_t textAttr = Video().textAttr;
    ShowResults(stats, alphabet, /*errorBell=*/false);
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(Video().textAttr, textAttr) << "the text attribute as it was";
    EXPECT_EQ(vedo::testing::Snapshot(), before) << "the screen comes back";
  }

  // The marks of the pictures: the blue screen, the results window (grey),
  // its frame and header, the chart (cyan), its bars, frame and header, and
  // the shadow.
  static inline const AttrLegend Legend = {{'.', 0x17}, {'g', 0x71}, {'f', 0x77},
                                            {'h', 0x7C}, {'c', 0x30}, {'b', 0x31},
                                            {'F', 0x33}, {'H', 0x74}, {'s', 0x07}};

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

// The window on a blue screen, from one cell above and left of it to one
// below and right of its shadow: the frame and the header, the five lines
// with their values right-aligned in five, and the shadow.
TEST_F(ResultsWindowTest, FiveLinesRightAlignedInTheGreyWindow) {
  // One row of the picture a line.
  // clang-format off
  const Rows text = {
      "                                          ",
      " ╒════════════ Результаты ════════════╕   ",
      " │    символов   500                  │   ",
      " │    ошибок       4                  │   ",
      " │    время    100.0 сек              │   ",
      " │    скорость    60 слов/мин         │   ",
      " │    очков      500                  │   ",
      " ╘════════════════════════════════════╛   ",
      "                                          ",
      "                                          ",
  };
  const Rows attrs = {
      "..........................................",
      ".fffffffffffffhhhhhhhhhhhhfffffffffffff...",
      ".fggggggggggggggggggggggggggggggggggggfss.",
      ".fggggggggggggggggggggggggggggggggggggfss.",
      ".fggggggggggggggggggggggggggggggggggggfss.",
      ".fggggggggggggggggggggggggggggggggggggfss.",
      ".fggggggggggggggggggggggggggggggggggggfss.",
      ".ffffffffffffffffffffffffffffffffffffffss.",
      "...ssssssssssssssssssssssssssssssssssssss.",
      "..........................................",
  };
  // clang-format on
  constexpr platform::Rect Shown{29, 4, 70, 13};
  Show([&] { ExpectPicture(Video().cells, Shown, text, Legend, attrs); }, OnBlue);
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

// The chart on a blue screen, over the results' bottom row (their frame and
// shadow beside it): the bars scaled to the largest counter with halves to
// the even height (А 16 of 16: 8 cells; Б 0.5: none; В 1.5 and Г 2.5: two;
// Я 4), the top interior row empty, and the shadow.
TEST_F(ResultsWindowTest, TheChartScalesToTheLargestCounterWithHalvesToEven) {
  stats.ErrorTally[0] = 16;
  stats.ErrorTally[1] = 1;
  stats.ErrorTally[2] = 3;
  stats.ErrorTally[3] = 5;
  stats.ErrorTally[31] = 8;
  // One row of the picture a line.
  // clang-format off
  const Rows text = {
      " ╒══════ Частота ошибок по символам ═══════╕═══",
      " │                                         │   ",
      " │ ▒                                       │   ",
      " │ ▒                                       │   ",
      " │ ▒                                       │   ",
      " │ ▒                                       │   ",
      " │ ▒                              ▒        │   ",
      " │ ▒                              ▒        │   ",
      " │ ▒ ▒▒                           ▒        │   ",
      " │ ▒ ▒▒                           ▒        │   ",
      " │ АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ        │   ",
      " ╘═════════════════════════════════════════╛   ",
      "                                               ",
      "                                               ",
  };
  const Rows attrs = {
      ".FFFFFFFHHHHHHHHHHHHHHHHHHHHHHHHHHHHFFFFFFFFfff",
      ".FcccccccccccccccccccccccccccccccccccccccccFsss",
      ".FcbcccccccccccccccccccccccccccccccccccccccFss.",
      ".FcbcccccccccccccccccccccccccccccccccccccccFss.",
      ".FcbcccccccccccccccccccccccccccccccccccccccFss.",
      ".FcbcccccccccccccccccccccccccccccccccccccccFss.",
      ".FcbccccccccccccccccccccccccccccccbccccccccFss.",
      ".FcbccccccccccccccccccccccccccccccbccccccccFss.",
      ".FcbcbbcccccccccccccccccccccccccccbccccccccFss.",
      ".FcbcbbcccccccccccccccccccccccccccbccccccccFss.",
      ".FcccccccccccccccccccccccccccccccccccccccccFss.",
      ".FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFss.",
      "...sssssssssssssssssssssssssssssssssssssssssss.",
      "...............................................",
  };
  // clang-format on
  constexpr platform::Rect Shown{7, 11, 53, 24};
  Show([&] { ExpectPicture(Video().cells, Shown, text, Legend, attrs); }, OnBlue);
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
  ShowResults(stats, alphabet, /*errorBell=*/false);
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
