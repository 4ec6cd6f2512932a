/*
 * Pins the rounding and the limits of the speed and point figures: a table of worked runs for
 * ordinary values, then the upper limit, then a time of zero. NearestFigure is also called
 * directly, to place values exactly around a tie at the limit.
 */
#include "exercise/figures.h"

#include <gtest/gtest.h>

#include <limits>

namespace vedo::exercise {
namespace {

struct FigureCase {
  std::int32_t chars, words, errors;
  float seconds;
  std::uint16_t wordsPerMinute, points;
};

TEST(FiguresTest, WordsPerMinuteAndPointsRoundToNearestTiesToEven) {
  // Points are chars / seconds × chars / (errors + 1): the first row gives 500/100 × 500/5 = 500,
  // and its speed is 100 × 60 / 100 = 60.
  const FigureCase cases[] = {
      {500, 100, 4, 100.0F, 60, 500},  // the worked example
      {10, 1, 0, 120.0F, 0, 1},        // 0.5 words a minute: to 0; 10²/120 = 0.83
      {10, 3, 0, 120.0F, 2, 1},        // 1.5 to 2
      {5, 0, 0, 10.0F, 0, 2},          // (5/10) × 5 = 2.5 to 2
      {5, 5, 4, 120.0F, 2, 0},         // 2.5 to 2; 5/120 × 1 = 0.04
      {3, 7, 2, 2.0F, 210, 2},         // (3/2) × (3/3) = 1.5 to 2
      {7, 0, 6, 2.0F, 0, 4},           // (7/2) × 1 = 3.5 to 4
      {2, 1, 0, 0.054925F, 1092, 73},  // one tick
  };
  for (const FigureCase& c : cases) {
    EXPECT_EQ(WordsPerMinuteOf(c.words, c.seconds), c.wordsPerMinute)
        << c.words << " words in " << c.seconds;
    EXPECT_EQ(PointsOf(c.chars, c.errors, c.seconds), c.points)
        << c.chars << " chars, " << c.errors << " errors in " << c.seconds;
  }
}

TEST(FiguresTest, AFigureBeyondItsFieldIsHeldAt65535) {
  EXPECT_EQ(PointsOf(20000, 0, 60.0F), 65535) << "6.7 million points";
  EXPECT_EQ(WordsPerMinuteOf(2000000, 1.0F), 65535);
  EXPECT_EQ(NearestFigure(65534.5L), 65534) << "a tie goes to the even neighbour";
  EXPECT_EQ(NearestFigure(65534.6L), 65535);
  EXPECT_EQ(NearestFigure(1e30L), 65535);
  // Here errors + 1 is 2^31, one more than std::int32_t holds; a sum wrapped to a negative divisor
  // would make the points negative instead of huge.
  EXPECT_EQ(PointsOf(std::numeric_limits<std::int32_t>::max(),
                     std::numeric_limits<std::int32_t>::max(), 1.0F),
            65535)
      << "errors + 1 does not overflow";
}

TEST(FiguresTest, NoTimeMeasuredGivesNoSpeedAndNoPoints) {
  // A plain division would give infinity here, which the upper limit would turn into 65535, and
  // NaN for 0 words.
  EXPECT_EQ(WordsPerMinuteOf(10, 0.0F), 0);
  EXPECT_EQ(PointsOf(10, 0, 0.0F), 0);
  EXPECT_EQ(WordsPerMinuteOf(0, 0.0F), 0);
  EXPECT_EQ(NearestFigure(std::numeric_limits<long double>::quiet_NaN()), 0);
}

}  // namespace
}  // namespace vedo::exercise
