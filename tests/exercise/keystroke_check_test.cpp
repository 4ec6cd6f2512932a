/*
 * Feeds queued keys to the keystroke check and compares the error count, the tally per letter, the
 * beeps and the cells echoed in a text pane. Keys must be queued before the call, since the check
 * keeps taking them until the expected character, Esc or Ctrl-Break ends it. Further tests cover
 * the mapping from a byte to its tally entry, the wrap of a full counter and the wrap of the echo
 * to the next row.
 */
#include "exercise/keystroke_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exercise_fixture.h"
#include "platform/cp866.h"
#include "support/keys.h"
#include "support/print_case.h"

namespace vedo::exercise {
namespace {

using vedo::testing::PrintTo;
using namespace platform::literals;
using vedo::testing::AttrAt;
using vedo::testing::CharAt;
namespace keys = vedo::testing::keys;

// One echoed cell: the CP866 byte and its colour, 0x40 for a wrong key and 0x71 for the right one.
struct Echo {
  std::uint8_t ch;
  std::uint8_t attr;
};

// One run of the check. The errors all belong to the expected character, so a single tallyIndex is
// enough however many different wrong keys are typed.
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

// Takes the first byte, so the argument must be non-empty and already in CP866; a Cyrillic letter
// in UTF-8 would give only its lead byte.
constexpr std::uint8_t Cp(std::string_view oneLetter) {
  return static_cast<std::uint8_t>(oneLetter[0]);
}

TEST_P(KeystrokeCheckTest, CountsTalliesSoundsAndEchoes) {
  const KeystrokeCase& c = GetParam();
  settings.ShowWrongChars = c.showWrongChars;
  settings.ErrorBell = c.errorBell;
  TextPane pane;
  pane.Open(10, 15, 75, 22, "");
  for (const std::uint16_t word : c.typed) console.Key(word);

  CheckKeystroke(c.expected, pane, settings, stats, keys);

  // An empty queue shows that the check read up to the ending key; the other expectations show how
  // each key was judged.
  EXPECT_EQ(console.Pending(), 0u) << "every key typed was taken";
  EXPECT_EQ(stats.ErrorCount, c.errors);
  EXPECT_EQ(stats.StopRequested, c.stopped);
  // Going over the whole table also catches an error booked under the typed key. With 'A' expected
  // and 'a', 's' typed, entry 0 must hold 2 and the entry of 's' must stay 0.
  for (int i = 0; i < results::ErrorTallySize; ++i)
    EXPECT_EQ(stats.ErrorTally[i], i == c.tallyIndex ? c.errors : 0) << "entry " << i;
  // One beep per error, none for the right key or Esc, and none at all with the bell off.
  EXPECT_EQ(console.BeepCount(), c.errorBell ? static_cast<std::size_t>(c.errors) : 0u);
  for (const auto& tone : console.Tones()) {
    EXPECT_EQ(tone.hertz, 150u);
    EXPECT_EQ(tone.durationMs, 7u);
  }
  // The pane's corner is at column 10, row 15 and its frame takes one cell, so the first echo
  // lands at column 11, row 16.
  for (std::size_t i = 0; i < c.echo.size(); ++i) {
    EXPECT_EQ(CharAt(11 + static_cast<int>(i), 16), c.echo[i].ch) << "echo " << i;
    EXPECT_EQ(AttrAt(11 + static_cast<int>(i), 16), c.echo[i].attr) << "echo " << i;
  }
  // The pane counts columns from 1, so after n echoed cells the cursor stands at 1 + n. The cell
  // there must still have the pane's own colour, 0x37.
  EXPECT_EQ(pane.Column(), 1 + static_cast<int>(c.echo.size()));
  EXPECT_EQ(AttrAt(11 + static_cast<int>(c.echo.size()), 16), 0x37) << "nothing more echoed";
  pane.Close();
}

const std::uint8_t Ye = Cp("е"_cp), YeCapital = Cp("Е"_cp), Yo = Cp("ё"_cp);

// The tally entry is the expected letter's place in its alphabet: 'x' gives 23, 'u' 20, 'я' 31. A
// cursor key arrives as two bytes, 0 and 0x4B, and each is judged alone, hence two errors. F1
// arrives as 0 and 0x3B, and 0x3B is the semicolon, so its second half counts as the right key.
// Esc ends the run without being counted, echoed or sounded, and leaves earlier errors standing.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeystrokeCheckTest,
    ::testing::Values(
        KeystrokeCase{"RightAtOnce", 'a', {'a'}, true, false, 0, -1, {{'a', 0x71}}},
        KeystrokeCase{"CapitalForSmall",
                      Ye,
                      {YeCapital, Ye},
                      true,
                      false,
                      1,
                      5,
                      {{YeCapital, 0x40}, {Ye, 0x71}}},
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
            "YoIsNotTallied", Yo, {Ye, Yo}, true, false, 1, -1, {{Ye, 0x40}, {Yo, 0x71}}},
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
            "EscAfterAnError", 'a', {'b', keys::Esc}, true, false, 1, 0, {{'b', 0x40}}, true},
        // A typed character the code page lacks is one wrong key, echoed as
        // '?', even where a '?' is expected.
        KeystrokeCase{"UntypableIsOneWrongKey",
                      'u',
                      {keys::Untypable, 'u'},
                      true,
                      true,
                      1,
                      20,
                      {{'?', 0x40}, {'u', 0x71}}},
        KeystrokeCase{"UntypableIsNoQuestionMark",
                      '?',
                      {keys::Untypable, keys::Untypable, '?'},
                      true,
                      false,
                      2,
                      -1,
                      {{'?', 0x40}, {'?', 0x40}, {'?', 0x71}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The tally entries are 16 bits wide and start again at 0, while ErrorCount is kept apart from
// them and goes up by one as usual. 'd' belongs to entry 3.
TEST_F(ExerciseTest, ATallyCounterWrapsPast65535) {
  stats.ErrorTally[3] = 65535;
  CountError('d', stats);
  EXPECT_EQ(stats.ErrorTally[3], 0);
  EXPECT_EQ(stats.ErrorCount, 1);
}

struct TallyCase {
  std::uint8_t expected;
  int index;  // -1: no entry
  const char* why;
};

// Google Test finds this by the argument's type and uses it to name the case in a failure, instead
// of dumping the raw bytes of the struct.
void PrintTo(const TallyCase& c, std::ostream* os) {
  *os << "byte " << int{c.expected} << " (" << c.why << ")";
}

class TallyIndexTest : public ::testing::TestWithParam<TallyCase> {};

TEST_P(TallyIndexTest, LatinAndCyrillicShareTheCounters) {
  const TallyCase& c = GetParam();
  EXPECT_EQ(TallyIndex(c.expected), c.index) << "byte " << int{c.expected} << ": " << c.why;
}

// The bytes sit at the edges of each run of letters. In CP866 the small Cyrillic letters are
// split: 0xA0 to 0xAF give entries 0 to 15 and 0xE0 to 0xEF give 16 to 31, with box characters
// between them. The capitals run unbroken from 0x80 to 0x9F. Ё and ё lie outside these runs and
// have no entry.
INSTANTIATE_TEST_SUITE_P(
    Bytes, TallyIndexTest,
    ::testing::Values(TallyCase{'A', 0, "first Latin capital"}, TallyCase{'a', 0, "its small letter"},
                      TallyCase{'Z', 25, "last Latin capital"}, TallyCase{'z', 25, "its small letter"},
                      TallyCase{'@', -1, "just before A"}, TallyCase{'[', -1, "just after Z"},
                      TallyCase{'`', -1, "just before a"},
                      TallyCase{'{', -1, "its capital [ is no letter"},
                      TallyCase{0x7F, -1, "its capital _ is no letter"},
                      TallyCase{0x80, 0, "А"}, TallyCase{Cp("а"_cp), 0, "а"},
                      TallyCase{Cp("Ъ"_cp), 26, "Ъ, past the Latin letters"},
                      TallyCase{0x9F, 31, "Я"}, TallyCase{0xAF, 15, "п, last of the first run"},
                      TallyCase{0xE0, 16, "р, first of the second run"},
                      TallyCase{0xEF, 31, "я"}, TallyCase{0xB0, -1, "box character after п"},
                      TallyCase{0xB1, -1, "box character"}, TallyCase{0xDF, -1, "box character before р"},
                      TallyCase{Cp("Ё"_cp), -1, "Ё"}, TallyCase{Cp("ё"_cp), -1, "ё"},
                      TallyCase{0xFF, -1, "last byte"}, TallyCase{0x00, -1, "the 0 of a two-part key"},
                      TallyCase{' ', -1, "blank"}, TallyCase{'5', -1, "digit"}),
    [](const auto& info) {
      static constexpr char Hex[] = "0123456789ABCDEF";
      const std::uint8_t byte = info.param.expected;
      // Test names may hold only letters, digits and underscores and must be unique, so the byte
      // is spelled in hex: '@' becomes Byte40.
      return std::string("Byte") + Hex[byte >> 4] + Hex[byte & 15];
    });

// Ctrl-Break while a key is awaited ends the program there: nothing more is
// counted or echoed.
TEST_F(ExerciseTest, CtrlBreakWhileAKeyIsAwaitedEndsTheProgram) {
  TextPane pane;
  pane.Open(10, 15, 75, 22, "");
  // The wrong 'b' is handled before the break; the 'a' behind it would end the check normally if
  // the break were passed over.
  console.Keys({'b', keys::CtrlBreak, 'a'});
  try {
    CheckKeystroke('a', pane, settings, stats, keys);
    ADD_FAILURE() << "the check came back";
  } catch (const platform::HaltRequest&) {
  }
  EXPECT_EQ(stats.ErrorCount, 1);
  // Only Esc sets the stop flag. The break leaves by exception instead, so the caller gets no
  // return to test the flag after.
  EXPECT_FALSE(stats.StopRequested);
  EXPECT_EQ(CharAt(11, 16), 'b');
  EXPECT_EQ(AttrAt(12, 16), 0x37) << "nothing echoed for the break";
  pane.Close();
}

// Every wrong key takes a cell of the echo pane, so a run of them wraps to
// the next row and the right key follows them there.
TEST_F(ExerciseTest, ManyWrongKeysWrapInTheEchoPane) {
  TextPane pane;
  pane.Open(10, 15, 75, 22, "");
  // The pane spans columns 10 to 75, which leaves 64 cells inside the frame, so 65 wrong keys go
  // one past the row. Key i shows the digit i % 10: the 64th is '3' (i = 63) and the 65th is '4'.
  for (int i = 0; i < 65; ++i) console.Key('0' + i % 10);
  console.Key('q');
  CheckKeystroke('q', pane, settings, stats, keys);
  EXPECT_EQ(stats.ErrorCount, 65);
  EXPECT_EQ(stats.ErrorTally[16], 65);
  EXPECT_EQ(CharAt(74, 16), '3') << "the 64th wrong key ends row 1";
  EXPECT_EQ(CharAt(11, 17), '4') << "the 65th starts row 2";
  EXPECT_EQ(AttrAt(11, 17), 0x40);
  EXPECT_EQ(CharAt(12, 17), 'q');
  EXPECT_EQ(AttrAt(12, 17), 0x71);
  EXPECT_EQ(pane.Row(), 2);
  // Row 2 holds the last wrong key and the 'q', so the next free column is 3.
  EXPECT_EQ(pane.Column(), 3);
  pane.Close();
}

}  // namespace
}  // namespace vedo::exercise
