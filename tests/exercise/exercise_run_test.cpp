/*
 * Plays whole exercises through a scripted keyboard and clock, and checks the screen at chosen
 * moments and the figures left behind. A test writes an exercise file, builds a list of keys and
 * checkpoints, and hands both to Run, which calls RunExercise and then compares the screen with
 * what it was before. The exercise shows a line, waits for its characters in order, echoes and
 * counts errors, adds up the time of each line, and ends with a results window if more than one
 * character was presented. The fixture's settings must be changed before Run, while its figures
 * are carried from one run to the next within a test.
 */
#include "exercise/exercise_run.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exercise/exercise_files.h"
#include "exercise_fixture.h"
#include "platform/cp866.h"
#include "platform/present.h"
#include "platform/screen.h"
#include "platform/terminal/screen_writer.h"
#include "support/busy_screen.h"
#include "support/input_script.h"
#include "support/keys.h"
#include "support/print_case.h"
#include "support/script_names.h"
#include "support/virtual_terminal.h"
#include "toolkit/window.h"

namespace vedo::exercise {
namespace {

using vedo::testing::PrintTo;
using namespace platform::literals;
using namespace vedo::testing::script_names;
using vedo::testing::Check;

// Screen places of the exercise windows' interiors.
constexpr int SampleLeft = 11, SampleTop = 7;
// Screen places count from 1. The sample pane shows five lines from row 7 on and the typing pane
// six from row 16 on, which is why the two scroll at different moments.
constexpr int TypingLeft = 11, TypingTop = 16;

// Adds the run itself and a few ready-made checks to the fixture. The script steps are executed
// while RunExercise waits for input, so whatever a checkpoint captures by reference has to live
// until Run returns.
class ExerciseRunTest : public ExerciseTest {
 protected:
  // Runs the exercise through the script, which it must use up, into the
  // fixture's figures; the screen beneath must come back afterwards.
  void Run(std::string_view name, std::vector<Step> steps, std::uint16_t linesSkipped = 0) {
    // Fills the screen with a pattern first, since an exercise that failed to restore an already
    // blank screen might go unnoticed.
    const auto busy = vedo::testing::FillBusyScreen();
    RunScripted(console, std::move(steps), [&] {
      RunExercise(name, linesSkipped, settings, stats);
      return 0;
    });
    EXPECT_EQ(vedo::testing::Snapshot(), busy) << "the exercise screen is gone";
    // A window left open would still be on the stack even if the screen happened to look right, so
    // both are checked.
    EXPECT_EQ(toolkit::TopWindow(), nullptr);
  }

  // Lets the clock run on until the tick count has grown by this many.
  Check TicksPass(std::uint32_t ticks) {
    return Checkpoint("ticks pass", [this, ticks] {
      // Worked out when the script reaches this step, not when the step is built. The unsigned sum
      // may wrap, so the loop tests for equality instead of order; going on by 1 ms, far less than
      // a tick of about 55 ms, it cannot step over the target. With 0 ticks the clock does not
      // move.
      const std::uint32_t target = console.Ticks() + ticks;
      while (console.Ticks() != target) console.AdvanceMilliseconds(1);
    });
  }

  static bool ResultsShown() { return TextAt(43, 5, 12) == " Результаты "; }
  // The count is set right in five places: for 10 that is three blanks and "10", fourteen columns
  // with the label. It must have at most five digits, or the unsigned width would wrap.
  static Check ResultsShownWith(int chars) {
    return Checkpoint("results", [chars] {
      EXPECT_TRUE(ResultsShown());
      EXPECT_EQ(
          TextAt(35, 6, 14),
          "символов " + std::string(5 - std::to_string(chars).size(), ' ') + std::to_string(chars));
    });
  }
};

// Nine words of four letters and one of five: 50 characters, 10 words.
const std::string TenWords = "abcd abcd abcd abcd abcd abcd abcd abcd abcd abcde";

// Ten lines of 50 characters and 10 words give 500 characters and 100 words. A hundred seconds for
// them is 60 words a minute. The lines carry no characters for their ends: nothing is typed
// between one line and the next.
TEST_F(ExerciseRunTest, TheWorkedExampleGives60WordsAMinuteAnd500Points) {
  WriteLines("job1a.eng", std::vector<std::string>(10, TenWords));
  std::vector<Step> steps;
  for (int line = 0; line < 10; ++line) {
    // A wrong key does not move on, so both keys are errors on the same awaited character, and the
    // whole line still has to be typed after them.
    if (line == 3) steps.push_back(T("xx"));  // two errors on the first "a"
    if (line == 9) {
      // The first 49 characters, leaving the final "e" awaited for the errors and the pause below.
      steps.push_back(T(TenWords.substr(0, 49)));
      steps.push_back(T("$$"));  // two on the last "e"
      // The pause has to come before the last key, because the time of a line ends with that key;
      // after it, the results would already be up and the wait would not count.
      steps.push_back(
          Checkpoint("a hundred seconds", [this] { console.AdvanceMilliseconds(100000); }));
      steps.push_back(T("e"));
    } else {
      steps.push_back(T(TenWords));
    }
  }
  steps.push_back(Checkpoint("results", [] {
    EXPECT_EQ(TextAt(35, 6, 14), "символов   500");
    EXPECT_EQ(TextAt(35, 7, 14), "ошибок       4");
    EXPECT_EQ(TextAt(35, 8, 18), "время    100.0 сек");
    EXPECT_EQ(TextAt(35, 9, 23), "скорость    60 слов/мин");
    EXPECT_EQ(TextAt(35, 10, 14), "очков      500");
    // The chart starts at column 10 with A, so E, four letters on, is at column 14. Both have two
    // errors, the highest count, and reach the top at row 13; B at column 11 has none and is blank
    // even in the lowest row, 20.
    EXPECT_EQ(TextAt(10, 21, 5), "ABCDE") << "the chart in English letters";
    EXPECT_EQ(CharAt(10, 13), 0xB1) << "A's bar is full";
    EXPECT_EQ(CharAt(14, 13), 0xB1) << "so is E's";
    EXPECT_EQ(CharAt(11, 20), ' ');
  }));
  steps.push_back(K(keys::Enter));
  settings.RussianText = false;
  Run("job1a.eng", std::move(steps));
  EXPECT_EQ(stats.TypedChars, 500);
  EXPECT_EQ(stats.WordCount, 100);
  EXPECT_EQ(stats.ErrorCount, 4);
  // The clock is read in whole ticks, and a hundred seconds is 1820.7 of them: 1820 ticks give
  // 99.96 seconds and 1821 give 100.02, both within the tolerance.
  EXPECT_NEAR(stats.ElapsedSeconds, 100.0F, 0.055F) << "a hundred seconds to the tick";
  EXPECT_EQ(stats.WordsPerMinute, 60);
  EXPECT_EQ(stats.Points, 500);
  // Errors are tallied under the letter that was awaited, not the key that was hit: index 0 is A
  // and 4 is E, while the x and $ typed leave no trace here.
  EXPECT_EQ(stats.ErrorTally[0], 2);
  EXPECT_EQ(stats.ErrorTally[4], 2);
  EXPECT_TRUE(stats.ResultAvailable);
}

TEST_F(ExerciseRunTest, TheExerciseScreenShowsTheSampleTheMarkerAndTheEcho) {
  // The blanks at both ends and the doubled one in the middle test the tidying of a line: nine
  // characters, "фыва олдж", are to be shown and typed.
  WriteLines("job1a.rus",
             {platform::Utf8ToCp866("  фыва  олдж "), platform::Utf8ToCp866("второй")});
  Run("job1a.rus",
      {T("ф"_cp), T("x"),
       Checkpoint("one right, one wrong",
                  [] {
                    EXPECT_EQ(TextAt(35, 6, 16), " Файл JOB1A.RUS ");
                    EXPECT_EQ(AttrAt(35, 6), 0x74);
                    EXPECT_EQ(TextAt(SampleLeft, SampleTop, 10), "фыва олдж ");
                    EXPECT_EQ(AttrAt(SampleLeft, SampleTop), 0x30) << "typed, unmarked";
                    // The wrong "x" leaves the marker where it was and is echoed at the place of
                    // the awaited "ы", with the colour 0x40 instead of 0x71.
                    EXPECT_EQ(AttrAt(SampleLeft + 1, SampleTop), 0x71) << "the marker on ы";
                    EXPECT_EQ(AttrAt(SampleLeft + 2, SampleTop), 0x30);
                    EXPECT_EQ(AttrAt(SampleLeft + 9, SampleTop), 0x37) << "after the text";
                    EXPECT_EQ(TextAt(TypingLeft, TypingTop, 3), "фx ");
                    EXPECT_EQ(AttrAt(TypingLeft, TypingTop), 0x71);
                    EXPECT_EQ(AttrAt(TypingLeft + 1, TypingTop), 0x40);
                    EXPECT_EQ(TextAt(31, 15, 23), " Окно вводимого текста ");
                    EXPECT_EQ(TextAt(47, 3, 22), " Ф Ы В А П Р О Л Д Ж Э") << "Russian keyboard";
                    EXPECT_EQ(TextAt(45, 1, 1), "╔");
                    EXPECT_EQ(AttrAt(60, 6), 0x30)
                        << "the sample's frame over the keyboard's shadow";
                  }),
       T("ыва олдж"_cp),
       Checkpoint("the second line",
                  [] {
                    EXPECT_EQ(TextAt(SampleLeft, SampleTop + 1, 6), "второй");
                    EXPECT_EQ(AttrAt(SampleLeft, SampleTop + 1), 0x71);
                    // Covers the nine characters of the finished line; the marker must be taken
                    // off the last one too before the next line gets it.
                    for (int column = SampleLeft; column < SampleLeft + 9; ++column)
                      EXPECT_EQ(AttrAt(column, SampleTop), 0x30) << "no marker left behind";
                    EXPECT_EQ(TextAt(TypingLeft, TypingTop + 1, 1), " ") << "echo row 2";
                  }),
       K(keys::Esc), ResultsShownWith(10), K(keys::Enter)});
}

// With LowerCaseText off, the line is changed and not just its look: "ab{c}" becomes "AB[C]", so
// the brackets go along with the letters, and a typed lower-case "a" is an error against "A".
TEST_F(ExerciseRunTest, WithoutTheKeyboardPictureAndInCapitals) {
  settings.ShowKeyboard = false;
  settings.LowerCaseText = false;
  settings.RussianText = false;
  WriteLines("job3c.eng", {"ab{c}"});
  Run("job3c.eng", {T("a"),
                    Checkpoint("capitals expected",
                               [this] {
                                 EXPECT_EQ(TextAt(SampleLeft, SampleTop, 5), "AB[C]");
                                 // The place where the picture would be shows the background of
                                 // the busy screen's exercise view instead of a frame.
                                 EXPECT_EQ(AttrAt(50, 2), 0x50 | 0) << "no picture";
                                 EXPECT_EQ(stats.ErrorCount, 1);
                               }),
                    T("AB[C]"), ResultsShownWith(5), K(keys::Enter)});
  // The tally has one counter for a letter in this test's language, so the capital "A" is counted
  // at index 0 just as "a" is elsewhere.
  EXPECT_EQ(stats.ErrorTally[0], 1);
}

struct PictureLanguageCase {
  const char* name;
  bool russian;
  const char* file;
  const char* middleRow;  // interior row 2 of the picture
};

class KeyboardPictureRunTest : public ExerciseRunTest,
                               public ::testing::WithParamInterface<PictureLanguageCase> {};

// The picture is drawn once, in the language of the text, and no key
// typed changes it: letters shown in it, wrong or right, two-part keys.
TEST_P(KeyboardPictureRunTest, ThePictureStaysAsDrawnWhateverIsTyped) {
  const PictureLanguageCase& c = GetParam();
  settings.RussianText = c.russian;
  WriteLines(c.file, {"ab", "cd"});
  // Takes whole cells, 27 columns by 6 rows, so a change of colour alone would be noticed as well
  // as a changed letter.
  auto picture = [] {
    std::vector<platform::Cell> cells;
    for (int row = 1; row <= 6; ++row)
      for (int column = 45; column <= 71; ++column)
        cells.push_back(platform::Video().at(column, row));
    return cells;
  };
  // Filled by the first checkpoint and read by the second, so it is declared outside the script.
  std::vector<platform::Cell> before;
  // Mixes right keys, wrong letters of both alphabets and keys that are no characters, on both
  // lines, since any of them might be thought to light up a key in the picture.
  Run(c.file, {Checkpoint("drawn",
                          [&] {
                            EXPECT_EQ(TextAt(47, 3, 22), c.middleRow);
                            before = picture();
                          }),
               T("a"), T("Q"), T("Й"_cp), K(keys::Left), K(keys::F1), K(keys::Enter), T("b"),
               T("ФЫВА"_cp), T("c"),
               Checkpoint("typed", [&] { EXPECT_EQ(picture(), before) << "the picture changed"; }),
               K(keys::Esc), ResultsShownWith(4), K(keys::Enter)});
  // Left and F1 arrive as two parts and count as two errors each. With Q, Й and Enter that makes 7
  // on the "b", and the four letters ФЫВА on the "c" bring it to 11. Esc on the "d" is no error.
  EXPECT_EQ(stats.ErrorCount, 11);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, KeyboardPictureRunTest,
    ::testing::Values(PictureLanguageCase{"Russian", true, "job1a.rus", " Ф Ы В А П Р О Л Д Ж Э"},
                      PictureLanguageCase{"Latin", false, "job1a.eng", "  A S D F G H J K L   "}),
    [](const auto& info) { return std::string(info.param.name); });

// The number presented is the smaller of the file's lines and the limit plus one: 100 lines with
// limit 50 give 51, 10 lines with the same limit give 10.
struct LineLimitCase {
  int fileLines;
  int linesPerExercise;
  int presented;
};

// Google Test finds this by the type of its argument and uses it in failure messages; without it
// the parameter would be shown as raw bytes.
void PrintTo(const LineLimitCase& c, std::ostream* os) {
  *os << c.fileLines << " lines, limit " << c.linesPerExercise;
}

class LineLimitTest : public ExerciseRunTest,
                      public ::testing::WithParamInterface<LineLimitCase> {};

// Each line is one letter, so lines, characters and words have the same count. The script holds
// exactly as many keys as lines expected: one line too many would leave the results check waiting
// at an exercise still running, one too few would let a key fall into the results.
TEST_P(LineLimitTest, PresentsUpToTheLimitPlusOneLines) {
  const LineLimitCase& c = GetParam();
  settings.LinesPerExercise = static_cast<std::int16_t>(c.linesPerExercise);
  WriteLines("job1b.rus", std::vector<std::string>(c.fileLines, "w"));
  Run("job1b.rus",
      {T(std::string(c.presented, 'w')), ResultsShownWith(c.presented), K(keys::Enter)});
  EXPECT_EQ(stats.TypedChars, c.presented);
  EXPECT_EQ(stats.WordCount, c.presented);
}

INSTANTIATE_TEST_SUITE_P(Limits, LineLimitTest,
                         ::testing::Values(LineLimitCase{100, 50, 51}, LineLimitCase{100, 1, 2},
                                           LineLimitCase{10, 50, 10},
                                           LineLimitCase{5000, 5000, 5000}));

TEST_F(ExerciseRunTest, TheSampleShowsTheLatestLineInItsLastRowFromTheSixthOn) {
  WriteLines("job1c.rus", {"1", "2", "3", "4", "5", "6", "7", "8"});
  Run("job1c.rus", {T("123456"),
                    Checkpoint("sixth line typed, seventh shown",
                               [] {
                                 for (int row = 0; row < 5; ++row)
                                   EXPECT_EQ(CharAt(SampleLeft, SampleTop + row), '3' + row);
                                 // The typing pane has moved on to a blank last row.
                                 for (int row = 0; row < 5; ++row)
                                   EXPECT_EQ(CharAt(TypingLeft, TypingTop + row), '2' + row);
                                 EXPECT_EQ(CharAt(TypingLeft, TypingTop + 5), ' ');
                               }),
                    T("7"),
                    Checkpoint("typing pane scrolled",
                               [] {
                                 EXPECT_EQ(CharAt(TypingLeft, TypingTop), '3');
                                 EXPECT_EQ(CharAt(TypingLeft, TypingTop + 4), '7');
                               }),
                    T("8"), ResultsShownWith(8), K(keys::Enter)});
}

// The character awaited when Esc is hit counts as presented, so Esc at once gives 1 and Esc after
// one key gives 2. The results need more than one. The three runs share one stats record, so the
// third starts with the flag set by the second.
TEST_F(ExerciseRunTest, EscOnTheFirstCharacterShowsNothingOnTheSecondShowsTheResult) {
  WriteLines("job2a.rus", {"abc", "def"});
  Run("job2a.rus", {K(keys::Esc)});
  EXPECT_EQ(stats.TypedChars, 1);
  EXPECT_FALSE(stats.ResultAvailable);
  EXPECT_TRUE(stats.StopRequested);

  Run("job2a.rus", {T("a"), K(keys::Esc), ResultsShownWith(2), K(keys::Enter)});
  EXPECT_EQ(stats.TypedChars, 2);
  EXPECT_TRUE(stats.ResultAvailable);

  Run("job2a.rus", {K(keys::Esc)});
  EXPECT_TRUE(stats.ResultAvailable) << "a short run leaves the flag as it was";
  EXPECT_EQ(stats.TypedChars, 1) << "but its figures are the short run's";
}

// With Esc, presented is the length of typed plus one, for the character Esc was hit on; without
// it, it is the length of both lines, 14.
struct StoppedRunCase {
  const char* name;
  std::string typed;  // before the minute that passes; then Esc, or the rest
  bool esc;
  int presented;
  int words;
};

class StoppedRunTest : public ExerciseRunTest,
                       public ::testing::WithParamInterface<StoppedRunCase> {};

// A minute of typing in all: the speed shown is the number of words typed.
TEST_P(StoppedRunTest, TheSpeedCountsOnlyTheWordsTyped) {
  const StoppedRunCase& c = GetParam();
  // Four words, as the comma separates two of them. The lines have 9 and 5 characters, so a case
  // with more than 9 typed has reached the second line.
  const std::string lines[] = {"abcd efgh", "ij,kl"};
  WriteLines("job1a.eng", {lines[0], lines[1]});
  const std::string speed = std::to_string(c.words);
  // The speed is set right in six places after the label, which makes 23 columns with the unit.
  const std::string shown = "скорость" + std::string(6 - speed.size(), ' ') + speed + " слов/мин";
  // The lines are joined without anything between them, because no key is asked for at a line's
  // end.
  const std::string whole = lines[0] + lines[1];
  // 1092 ticks are 59.98 seconds, so close to a minute that the speed comes out as the word count
  // itself. They pass before the last key or Esc, since the time up to that key belongs to the
  // line.
  Run("job1a.eng",
      {T(c.typed), TicksPass(1092), c.esc ? K(keys::Esc) : T(whole.substr(c.typed.size())),
       ResultsShownWith(c.presented),
       Checkpoint("the speed", [&shown] { EXPECT_EQ(TextAt(35, 9, 23), shown); }), K(keys::Enter)});
  EXPECT_EQ(stats.TypedChars, c.presented);
  EXPECT_EQ(stats.WordCount, c.words);
  EXPECT_EQ(stats.WordsPerMinute, c.words);
}

// A word counts once its last character is typed, not when it is begun: Esc on the "d" of "abcd"
// gives no word, Esc on the blank after it gives one. A typed comma or the end of a line closes a
// word no differently.
INSTANTIATE_TEST_SUITE_P(
    Stops, StoppedRunTest,
    ::testing::Values(StoppedRunCase{"OnTheFirstLineInAWord", "ab", true, 3, 0},
                      StoppedRunCase{"OnTheLastCharacterOfAWord", "abc", true, 4, 0},
                      StoppedRunCase{"OnTheBlankAfterAWord", "abcd", true, 5, 1},
                      StoppedRunCase{"OnTheNextWordsFirstCharacter", "abcd ", true, 6, 1},
                      StoppedRunCase{"OnTheLastCharacterOfALine", "abcd efg", true, 9, 1},
                      StoppedRunCase{"AtALineEnd", "abcd efgh", true, 10, 2},
                      StoppedRunCase{"OnALaterLineInAWord", "abcd efghi", true, 11, 2},
                      StoppedRunCase{"OnALaterLineAfterAComma", "abcd efghij,", true, 13, 3},
                      StoppedRunCase{"NotStoppedEveryWordCounts", "abcd efghij,k", false, 14, 4}),
    [](const auto& info) { return std::string(info.param.name); });

// Ctrl-Z as the first byte leaves no line at all. The empty script shows that such an exercise
// ends by itself without waiting for a key, and the figures set here tell what is reset from what
// is kept.
TEST_F(ExerciseRunTest, AnEmptyFileShowsTheWindowsAndNoResult) {
  stats.ResultAvailable = true;
  stats.TypedChars = 77;
  files.WriteFile("jobtext.rus",
                  "\x1A"
                  "ignored\r\n");
  Run("jobtext.rus", {});
  EXPECT_EQ(stats.TypedChars, 0);
  EXPECT_TRUE(stats.ResultAvailable);
}

// The old figures must survive, so the file has to be opened before anything is reset; an empty
// file, by contrast, opens and does clear them.
TEST_F(ExerciseRunTest, AMissingFileShowsProblemBox0AndChangesNoFigure) {
  stats.TypedChars = 77;
  stats.ErrorTally[5] = 3;
  stats.StopRequested = true;
  const results::ExerciseStatsRecord before = stats;
  Run("job9z.rus", {Checkpoint("problem box",
                               [] {
                                 EXPECT_EQ(TextAt(9, 19, 25), " Проблемы с файлом урока ");
                                 // The box starts at row 18, so finding it on top means it is the
                                 // problem box; the script's single Enter then closes it and ends
                                 // the run.
                                 EXPECT_EQ(toolkit::TopWindow()->rect.top, 18)
                                     << "no exercise window";
                               }),
                    K(keys::Enter)});
  EXPECT_EQ(stats.TypedChars, before.TypedChars);
  EXPECT_EQ(stats.ErrorTally, before.ErrorTally);
  EXPECT_TRUE(stats.StopRequested);
}

// The words equal the length of typed, as each line presented is one character and even a
// punctuation mark by itself makes a word.
struct SkipCase {
  menu::CommandCode command;
  std::string typed;  // the lines presented, each one character
  std::int32_t words;
};

// Names the failing command in place of a dump of the structure.
void PrintTo(const SkipCase& c, std::ostream* os) {
  *os << "command " << c.command;
}

class LineSkipTest : public ExerciseRunTest, public ::testing::WithParamInterface<SkipCase> {};

// Sixty lines of one character each, '!' first: the skip runs before every
// line, and a skip that runs into the end of the file gives an empty line.
TEST_P(LineSkipTest, TheSkipOfTheCommandRunsBeforeEveryLine) {
  const SkipCase& c = GetParam();
  std::vector<std::string> lines;
  for (int i = 0; i < 60; ++i) lines.push_back(std::string(1, static_cast<char>('!' + i)));
  WriteLines("job2b.rus", lines);
  // Allows four lines, which limits the cases without a skip; the others come to the end of the
  // sixty lines first.
  settings.LinesPerExercise = 3;
  std::vector<Step> steps = {T(c.typed)};
  // A single character presented brings up no results window, so an Enter in the script would be
  // left over and Run would fail.
  if (c.typed.size() > 1) {
    steps.push_back(ResultsShownWith(static_cast<int>(c.typed.size())));
    steps.push_back(K(keys::Enter));
  }
  // The skip is looked up from the command as in the program. Command 14 has no row and gives 0,
  // so it reads the same four lines as 122.
  Run("job2b.rus", std::move(steps), LinesSkippedFor(c.command));
  EXPECT_EQ(stats.TypedChars, static_cast<std::int32_t>(c.typed.size()));
  EXPECT_EQ(stats.WordCount, c.words);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, LineSkipTest,
    ::testing::Values(SkipCase{122, "!\"#$", 4},  // lines 1 to 4: the limit plus one
                      SkipCase{123, ":T", 2},       // lines 26 and 52, then an empty one
                      SkipCase{124, "L", 1},        // line 44, then an empty one
                      SkipCase{133, "I", 1},        // line 41, then an empty one
                      SkipCase{14, "!\"#$", 4}),
    [](const auto& info) { return std::to_string(info.param.command); });

// Each figure is given a value other than its reset one, so that a forgotten field shows. Both
// values of ResultAvailable are tried because one alone could not tell keeping it from setting it.
TEST_F(ExerciseRunTest, EveryFigureIsResetAtTheStartAndResultAvailableKeepsItsValue) {
  for (const bool available : {false, true}) {
    stats.TypedChars = 7;
    stats.ErrorCount = 3;
    stats.WordCount = 4;
    stats.ElapsedSeconds = 2.5F;
    stats.WordsPerMinute = 9;
    stats.Points = 11;
    stats.ErrorTally.fill(5);
    stats.ResultAvailable = available;
    stats.StopRequested = true;
    files.WriteFile("job1a.rus", "");
    Run("job1a.rus", {});
    EXPECT_EQ(stats.TypedChars, 0);
    EXPECT_EQ(stats.ErrorCount, 0);
    EXPECT_EQ(stats.WordCount, 0);
    EXPECT_EQ(stats.ElapsedSeconds, 0.0F);
    EXPECT_EQ(stats.WordsPerMinute, 0);
    EXPECT_EQ(stats.Points, 0);
    EXPECT_EQ(stats.ErrorTally, results::ErrorTallyCounters{});
    EXPECT_FALSE(stats.StopRequested);
    EXPECT_EQ(stats.ResultAvailable, available);
  }
}

// One entry for a line; the line's single letter is typed after that many ticks, so the entries
// are the times of the lines.
struct TimingCase {
  const char* name;
  std::vector<std::uint32_t> ticks;  // before the key of each one-letter line
};

class LineTimingTest : public ExerciseRunTest, public ::testing::WithParamInterface<TimingCase> {};

// A line's time runs from before its first key to after its last: its
// ticks × 0.054925 in extended precision, made single; the sum is stored
// back in single precision after every line.
TEST_P(LineTimingTest, EachLineIsTimedInTicksAndTheSumIsKeptInSingle) {
  const TimingCase& c = GetParam();
  // Eight letters, so a case can have at most eight entries.
  const std::string letters = "abcdefgh";
  std::vector<std::string> lines;
  std::vector<Step> steps;
  float expected = 0.0F;
  for (std::size_t i = 0; i < c.ticks.size(); ++i) {
    lines.emplace_back(1, letters[i]);
    steps.push_back(TicksPass(c.ticks[i]));
    steps.push_back(T(lines.back()));
    // Follows the rounding exactly: the product is formed in long double, made single, and added
    // to a single sum. Moving the cast outside the sum or using a double constant can change the
    // last bit, and the comparison at the end allows no difference.
    expected += static_cast<float>(c.ticks[i] * 0.054925L);
  }
  // A case with one entry presents one character, which brings up no results, so no Enter is
  // needed to close them.
  if (c.ticks.size() > 1) steps.push_back(K(keys::Enter));  // the results
  WriteLines("job1a.rus", lines);
  Run("job1a.rus", std::move(steps));
  EXPECT_EQ(stats.ElapsedSeconds, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Ticks, LineTimingTest,
    ::testing::Values(
        // 9 × 0.054925 made single differs from the product in single.
        TimingCase{"NineTicks", {9}},
        // Single sums of 1 and 8, or 1 and 10, ticks differ from the single of
        // 9 or 11 ticks: the time is summed line by line, not tick by tick.
        TimingCase{"OneThenEight", {1, 8}}, TimingCase{"OneThenTen", {1, 10}},
        // Summed in double and made single only at the end, 1, 2 and 5 ticks
        // would give another value: the sum is made single after each line.
        TimingCase{"OneTwoFive", {1, 2, 5}},
        // A line beyond 16 bits of ticks, and one within a single tick.
        TimingCase{"LongPauses", {18207, 3, 0, 65536}}),
    [](const auto& info) { return std::string(info.param.name); });

// Five ticks pass on the "b" before Esc, and they count although the line is not finished: 5 ×
// 0.054925, about 0.27 seconds. The "b" itself is the second character presented.
TEST_F(ExerciseRunTest, EscAddsTheTimeOfTheLineSoFarAndReadsNoFurtherLine) {
  WriteLines("job1a.eng", {"ab", "cd ef gh"});
  Run("job1a.eng", {T("a"), TicksPass(5), K(keys::Esc),
                    Checkpoint("results",
                               [] {
                                 EXPECT_TRUE(ResultsShown());
                                 EXPECT_EQ(TextAt(SampleLeft, SampleTop + 1, 2), "  ")
                                     << "no second line shown";
                               }),
                    K(keys::Enter)});
  EXPECT_EQ(stats.TypedChars, 2);
  EXPECT_EQ(stats.WordCount, 0) << "the word Esc broke off does not count";
  EXPECT_EQ(stats.ElapsedSeconds, static_cast<float>(5 * 0.054925L));
}

// The 80 characters are cut to 63 for showing and typing: fifteen times "abc " and a last "abc",
// so 16 words are seen. The words are counted on the whole line, giving 20.
TEST_F(ExerciseRunTest, ALongLineIsShownAndTypedToColumn63ButAllItsWordsCount) {
  std::string raw;
  for (int i = 0; i < 20; ++i) raw += "abc ";  // 80 characters, 20 words
  WriteLines("job1a.eng", {raw});
  const std::string shown = raw.substr(0, 63);
  Run("job1a.eng", {Checkpoint("the line shown",
                               [&shown] {
                                 EXPECT_EQ(TextAt(SampleLeft, SampleTop, 64), shown + " ");
                                 // Column 62 from the left edge, counted from 0, is the last
                                 // character and has the text's colour; the next has the colour of
                                 // an empty pane.
                                 EXPECT_EQ(AttrAt(SampleLeft + 62, SampleTop), 0x30);
                                 EXPECT_EQ(AttrAt(SampleLeft + 63, SampleTop), 0x37)
                                     << "the last interior column stays empty";
                               }),
                    T(shown), ResultsShownWith(63), K(keys::Enter)});
  EXPECT_EQ(stats.TypedChars, 63);
  EXPECT_EQ(stats.WordCount, 20);
}

TEST_F(ExerciseRunTest, ABlankLineIsPresentedAsAnEmptyRowAndCountsAgainstTheLimit) {
  WriteLines("job1a.eng", {"ab", " \t  \t", "cd", "ef"});
  // The limit of 2 allows three lines, "ab", the blank one and "cd", so "ef" is never shown. A
  // blank line asks for no key, and typing goes straight on to "cd".
  settings.LinesPerExercise = 2;  // three lines: the blank one among them
  Run("job1a.eng", {T("ab"),
                    Checkpoint("after the blank line",
                               [] {
                                 EXPECT_EQ(TextAt(SampleLeft, SampleTop + 1, 4), "    ");
                                 // 0x37 is the colour of the empty pane, 0x30 that of text: the
                                 // row holds no character, not even a blank one to be typed.
                                 EXPECT_EQ(AttrAt(SampleLeft, SampleTop + 1), 0x37);
                                 EXPECT_EQ(TextAt(SampleLeft, SampleTop + 2, 2), "cd");
                                 EXPECT_EQ(AttrAt(SampleLeft, SampleTop + 2), 0x71);
                               }),
                    T("cd"), ResultsShownWith(4), K(keys::Enter)});
  EXPECT_EQ(stats.WordCount, 2);
}

TEST_F(ExerciseRunTest, ALineTypedAcrossTheTickCountsWrapIsTimedRight) {
  // Ten ticks before the 32-bit tick count starts again from zero.
  console.AdvanceMilliseconds(static_cast<std::uint64_t>((4294967296.0 - 10) * 54.925));
  WriteLines("job1a.rus", {"ab"});
  Run("job1a.rus", {T("a"), Checkpoint("a second", [this] { console.AdvanceMilliseconds(1000); }),
                    T("b"), ResultsShownWith(2), K(keys::Enter)});
  // A second is about 18 ticks, so the count passes zero between the two keys. Starting at 2^32 -
  // 10 and ending at 8, the unsigned difference is 18 ticks, 0.99 seconds; a signed or widened one
  // would be hugely wrong. The tolerance covers a tick more or less.
  EXPECT_NEAR(stats.ElapsedSeconds, 1.0F, 0.06F);
}

TEST_F(ExerciseRunTest, KeysTypedWithinOneTickGiveNoSpeedAndNoPoints) {
  WriteLines("job1a.rus", {"abc"});
  // Puts the keys into the queue before the exercise starts, so they are read without the clock
  // moving on in between.
  console.Keys({'a', 'b', 'c'});
  Run("job1a.rus", {Checkpoint("results",
                               [] {
                                 EXPECT_EQ(TextAt(35, 8, 18), "время      0.0 сек");
                                 // The time is zero here, so the speed cannot be words divided by
                                 // time; it has to be shown as 0, without a unit behind it within
                                 // these columns.
                                 EXPECT_EQ(TextAt(35, 9, 14), "скорость     0");
                                 EXPECT_EQ(TextAt(35, 10, 14), "очков        0");
                               }),
                    K(keys::Enter)});
  EXPECT_EQ(stats.ElapsedSeconds, 0.0F);
}

TEST_F(ExerciseRunTest, ControlBytesOfAFileReachTheTerminalOnlyAsGlyphs) {
  // The length is given because the text holds a zero byte, and the literal is split so that the
  // "1" is not taken as part of the hexadecimal escape before it. The CR inside ends the line
  // after six bytes, so the sample's first line is "x" and those six.
  const std::string hostile(
      "\x1B[2J\x07\x00\x0D\x9B"
      "1m\x08",
      10);
  files.WriteFile("job1a.rus", "x" + hostile + "\r\n");
  Run("job1a.rus",
      {Checkpoint("the line shown",
                  [] {
                    // Renders the current screen frame into the bytes a terminal would get, and
                    // feeds them to a model of a terminal, so the check covers the way out and not
                    // just the cells in memory.
                    platform::terminal::ScreenWriter writer(
                        platform::terminal::ColourDepth::Sixteen);
                    std::string bytes;
                    writer.Render(platform::ScreenFrame(), bytes);
                    vedo::testing::VirtualTerminal terminal(80, 25);
                    terminal.Feed(bytes);  // fails on any sequence the writer may not send
                    // The six bytes after the "x", from ESC to the zero byte. The terminal counts
                    // its places from 0 and the screen from 1, hence one less in both column and
                    // row.
                    for (int i = 0; i < 6; ++i) {
                      const std::uint8_t byte = CharAt(SampleLeft + 1 + i, SampleTop);
                      EXPECT_EQ(terminal.at(SampleLeft + i, SampleTop - 1).glyph,
                                platform::GlyphUtf8(byte))
                          << i;
                    }
                  }),
       K(keys::Esc)});
}

}  // namespace
}  // namespace vedo::exercise
