#include "exercise/keystroke_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exercise_fixture.h"
#include "platform/cp866.h"
#include "support/keys.h"

namespace vedo::exercise {
namespace {

using namespace platform::literals;
using results::ExerciseStats;
using vedo::testing::AttrAt;
using vedo::testing::CharAt;
namespace keys = vedo::testing::keys;

struct Echo {
  std::uint8_t ch;
  std::uint8_t attr;
};

struct KeystrokeCase {
  const char* name;
  std::uint8_t expected;
  std::vector<std::uint16_t> typed;
  bool showWrongChars;
  bool errorBell;
  int errors;
  int tallyIndex;  // -1: no entry changes
  std::vector<Echo> echo;
  bool stopped = false;
};

class KeystrokeCheckTest : public ExerciseTest,
                           public ::testing::WithParamInterface<KeystrokeCase> {};

constexpr std::uint8_t Cp(std::string_view oneLetter) {
  return static_cast<std::uint8_t>(oneLetter[0]);
}

TEST_P(KeystrokeCheckTest, CountsTalliesSoundsAndEchoes) {
  const KeystrokeCase& c = GetParam();
  app::Settings.ShowWrongChars = c.showWrongChars;
  app::Settings.ErrorBell = c.errorBell;
  TextPane pane;
  pane.Open(10, 15, 75, 22, "");
  for (const std::uint16_t word : c.typed) console.Key(word);

  CheckKeystroke(c.expected, pane);

  EXPECT_EQ(console.Pending(), 0u) << "every key typed was taken";
  EXPECT_EQ(ExerciseStats.ErrorCount, c.errors);
  EXPECT_EQ(ExerciseStats.StopRequested, c.stopped);
  for (int i = 0; i < results::ErrorTallySize; ++i)
    EXPECT_EQ(ExerciseStats.ErrorTally[i], i == c.tallyIndex ? c.errors : 0) << "entry " << i;
  EXPECT_EQ(console.BeepCount(), c.errorBell ? static_cast<std::size_t>(c.errors) : 0u);
  for (const auto& tone : console.Tones()) {
    EXPECT_EQ(tone.hertz, 150u);
    EXPECT_EQ(tone.durationMs, 7u);
  }
  for (std::size_t i = 0; i < c.echo.size(); ++i) {
    EXPECT_EQ(CharAt(11 + static_cast<int>(i), 16), c.echo[i].ch) << "echo " << i;
    EXPECT_EQ(AttrAt(11 + static_cast<int>(i), 16), c.echo[i].attr) << "echo " << i;
  }
  EXPECT_EQ(pane.Column(), 1 + static_cast<int>(c.echo.size()));
  EXPECT_EQ(AttrAt(11 + static_cast<int>(c.echo.size()), 16), 0x37) << "nothing more echoed";
  pane.Close();
}

const std::uint8_t kYe = Cp("е"_cp), kYeCapital = Cp("Е"_cp), kYo = Cp("ё"_cp);

INSTANTIATE_TEST_SUITE_P(
    Keys, KeystrokeCheckTest,
    ::testing::Values(
        KeystrokeCase{"RightAtOnce", 'a', {'a'}, true, false, 0, -1, {{'a', 0x71}}},
        KeystrokeCase{"CapitalForSmall",
                      kYe,
                      {kYeCapital, kYe},
                      true,
                      false,
                      1,
                      5,
                      {{kYeCapital, 0x40}, {kYe, 0x71}}},
        KeystrokeCase{"SmallForCapitalTalliesTheSameLetter",
                      'A',
                      {'a', 's', 'A'},
                      true,
                      false,
                      2,
                      0,
                      {{'a', 0x40}, {'s', 0x40}, {'A', 0x71}}},
        KeystrokeCase{"LastCyrillicLetter",
                      Cp("я"_cp),
                      {'z', Cp("я"_cp)},
                      true,
                      false,
                      1,
                      31,
                      {{'z', 0x40}, {Cp("я"_cp), 0x71}}},
        KeystrokeCase{
            "YoIsNotTallied", kYo, {kYe, kYo}, true, false, 1, -1, {{kYe, 0x40}, {kYo, 0x71}}},
        KeystrokeCase{
            "BlankIsNotTallied", ' ', {'x', ' '}, true, false, 1, -1, {{'x', 0x40}, {' ', 0x71}}},
        KeystrokeCase{
            "DigitIsNotTallied", '7', {'8', '7'}, true, false, 1, -1, {{'8', 0x40}, {'7', 0x71}}},
        KeystrokeCase{"CursorKeyIsTwoErrors",
                      'x',
                      {keys::Left, 'x'},
                      true,
                      false,
                      2,
                      23,
                      {{0, 0x40}, {0x4B, 0x40}, {'x', 0x71}}},
        KeystrokeCase{"F1HalfMatchesASemicolon",
                      ';',
                      {keys::F1},
                      true,
                      false,
                      1,
                      -1,
                      {{0, 0x40}, {';', 0x71}}},
        KeystrokeCase{
            "WrongKeysNotShown", 'k', {'j', 'l', 'k'}, false, false, 2, 10, {{'k', 0x71}}},
        KeystrokeCase{"BellOnEveryWrongKey",
                      'k',
                      {'j', 'l', 'k'},
                      true,
                      true,
                      2,
                      10,
                      {{'j', 0x40}, {'l', 0x40}, {'k', 0x71}}},
        KeystrokeCase{
            "EscFirstStopsWithNothingCounted", 'a', {keys::Esc}, true, true, 0, -1, {}, true},
        KeystrokeCase{
            "EscAfterAnError", 'a', {'b', keys::Esc}, true, false, 1, 0, {{'b', 0x40}}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ExerciseTest, ATallyCounterWrapsPast65535) {
  ExerciseStats.ErrorTally[3] = 65535;
  CountError('d');
  EXPECT_EQ(ExerciseStats.ErrorTally[3], 0);
  EXPECT_EQ(ExerciseStats.ErrorCount, 1);
}

TEST(TallyIndexTest, LatinAndCyrillicShareTheCounters) {
  EXPECT_EQ(TallyIndex('a'), 0);
  EXPECT_EQ(TallyIndex(Cp("а"_cp)), 0);
  EXPECT_EQ(TallyIndex('Z'), 25);
  EXPECT_EQ(TallyIndex(Cp("Ъ"_cp)), 26);
  EXPECT_EQ(TallyIndex(Cp("р"_cp)), 16);
  EXPECT_EQ(TallyIndex('{'), -1) << "its capital [ is no letter";
  EXPECT_EQ(TallyIndex(Cp("Ё"_cp)), -1);
  EXPECT_EQ(TallyIndex(0xB1), -1);
}

}  // namespace
}  // namespace vedo::exercise
