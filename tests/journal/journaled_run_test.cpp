// An exercise run remembered in the journal: the record of a run that has a
// result, with what each letter cost as the clock measured it, and the one
// line the results window carries where the journal cannot be written.
#include "shell/journaled_run.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "app/run_state.h"
#include "exercise/exercise_fixture.h"
#include "journal/journal_file.h"
#include "journal_fixture.h"
#include "platform/cp866.h"
#include "results/exercise_stats.h"
#include "support/busy_screen.h"
#include "support/input_script.h"
#include "support/keys.h"
#include "support/script_names.h"

namespace vedo::shell {
namespace {

using journal::JournalRecord;
using journal::ScopedEnv;
using namespace vedo::testing::script_names;

// Each test runs an exercise through Run() with scripted keys, then looks at the stats the run
// left and at the journal read back from disk by Records().
class JournaledRunTest : public exercise::ExerciseTest {
 protected:
  // Declared before journalEnv, whose initializer uses it: members are built in the order of their
  // declaration.
  std::string journal = files.Path("journal");
  ScopedEnv journalEnv{"VEDO_JOURNAL", journal};
  app::RunState runState;  // the program's run: its settings and the name registered

  // The milliseconds pass, then the key comes.
  Step After(std::uint64_t ms) {
    // The step presses no key; it moves the test clock when the script gets to it. By then After()
    // has returned, so ms is captured by value.
    return Checkpoint("time passes", [this, ms] { console.AdvanceMilliseconds(ms); });
  }

  void Run(std::string_view file, std::vector<Step> steps) {
    // The screen is filled with a known pattern first, so that a cell the run does not restore
    // shows up in the comparison at the end.
    const auto busy = vedo::testing::FillBusyScreen();
    vedo::testing::RunScripted(console, std::move(steps), [&] {
      RunJournaledExercise(runState, stats, file, 0);
      return 0;
    });
    EXPECT_EQ(vedo::testing::Snapshot(), busy) << "the screen, its help row included, is back";
  }

  std::vector<JournalRecord> Records() const { return journal::ReadJournal(journal); }
};

TEST_F(JournaledRunTest, ARunToItsEndIsOneRecordWithEachLettersKeysAndTimes) {
  WriteLines("job1a.eng", {"aB c"});
  runState.Settings.RussianText = false;
  // The clock starts anew at a wrong key: B comes 250 ms after a but 50 ms after x, and 50 is what
  // is recorded. The last Enter closes the results window.
  Run("job1a.eng", {After(100), T("a"), After(200), T("x"), After(50), T("B"), After(10), T(" "),
                    After(300), T("c"), K(keys::Enter)});
  const std::vector<JournalRecord> records = Records();
  ASSERT_EQ(records.size(), 1U);
  const JournalRecord& run = records[0];
  EXPECT_EQ(run.File, "job1a.eng");
  EXPECT_EQ(run.Lang, journal::Language::English);
  EXPECT_EQ(run.Name, "") << "nothing registered yet in this run of the program";
  EXPECT_FALSE(run.Capitals);
  EXPECT_EQ(run.Lines, 1);
  EXPECT_EQ(run.Chars, 4);
  EXPECT_EQ(run.Errors, 1);
  EXPECT_EQ(run.Seconds, stats.ElapsedSeconds);
  EXPECT_EQ(run.Points, stats.Points);
  ASSERT_EQ(run.Letters.size(), 3U) << "letters only: the blank is none";
  const auto& a = run.Letters.at('a');
  const auto& b = run.Letters.at('b');
  const auto& c = run.Letters.at('c');
  EXPECT_EQ((std::vector<std::uint64_t>{a.Presented, a.Wrong, a.Right, a.RightMilliseconds}),
            (std::vector<std::uint64_t>{1, 0, 1, 100}));
  EXPECT_EQ((std::vector<std::uint64_t>{b.Presented, b.Wrong, b.Right, b.RightMilliseconds}),
            (std::vector<std::uint64_t>{1, 1, 1, 50}))
      << "a capital counts as its letter, timed from the wrong key before it";
  EXPECT_EQ(c.RightMilliseconds, 300U);
  // Letter counts are folded to the small letter, but the wrong key keeps the character as it was
  // shown: 'B', not 'b'.
  EXPECT_EQ(run.WrongKeys,
            (std::map<std::pair<std::uint8_t, std::uint8_t>, std::uint32_t>{{{'B', 'x'}, 1}}));
  // A time such as 2027-01-04T15:47:00Z has 20 characters: ten for the date, the T, eight for the
  // time and the Z.
  EXPECT_EQ(run.Time.size(), 20U);
  EXPECT_EQ(run.Time.back(), 'Z');
}

TEST_F(JournaledRunTest, ARunStoppedWithEscIsRecordedAsFarAsItWent) {
  const std::string line = platform::Utf8ToCp866("фыва олдж");
  WriteLines("job1a.rus", {line, line});
  runState.Settings.LowerCaseText = false;
  runState.UserName = platform::Utf8ToCp866("Иван");
  runState.NameEntered = true;
  // With LowerCaseText off the small letters of the file are asked for as capitals, so ФЫ is typed
  // without an error. Esc then comes while В waits, which makes three characters presented and two
  // typed, all on the first of the two lines.
  Run("job1a.rus", {T(platform::Utf8ToCp866("ФЫ")), K(keys::Esc), K(keys::Enter)});
  const std::vector<JournalRecord> records = Records();
  ASSERT_EQ(records.size(), 1U);
  EXPECT_EQ(records[0].Lang, journal::Language::Russian);
  EXPECT_TRUE(records[0].Capitals);
  EXPECT_EQ(records[0].Name, platform::Utf8ToCp866("Иван"));
  EXPECT_EQ(records[0].Chars, 3) << "the one Esc was pressed on was presented";
  EXPECT_EQ(records[0].Lines, 1);
  // Letters is keyed by the single CP866 byte, so the converted string is reduced to its first
  // byte.
  const auto& stoppedOn = records[0].Letters.at(platform::Utf8ToCp866("в")[0]);
  EXPECT_EQ(stoppedOn.Presented, 1U);
  EXPECT_EQ(stoppedOn.Right, 0U);
  EXPECT_EQ(records[0].Letters.count(platform::Utf8ToCp866("ф")[0]), 1U)
      << "capitals are kept under their small letter";
}

TEST_F(JournaledRunTest, ARunWithoutAResultLeavesNoRecord) {
  WriteLines("job1a.eng", {"abc"});
  Run("job1a.eng", {K(keys::Esc)});
  EXPECT_FALSE(stats.ResultAvailable);
  // The directory listing shows more than an empty Records() could: a journal file created but
  // left without a line would appear here.
  EXPECT_EQ(files.Names(), std::vector<std::string>{"job1a.eng"}) << "not even an empty journal";
  EXPECT_TRUE(Records().empty());
}

TEST_F(JournaledRunTest, EachRunAddsItsOwnRecord) {
  WriteLines("job1a.eng", {"ab"});
  Run("job1a.eng", {T("ab"), K(keys::Enter)});
  // The x before ab is the one error that tells the second record from the first, and so proves
  // the order in the file.
  Run("job1a.eng", {T("xab"), K(keys::Enter)});
  const std::vector<JournalRecord> records = Records();
  ASSERT_EQ(records.size(), 2U);
  EXPECT_EQ(records[0].Errors, 0);
  EXPECT_EQ(records[1].Errors, 1);
}

TEST_F(JournaledRunTest, SwitchedOffNothingIsWrittenAnywhere) {
  // These values stand over the one the fixture set. HOME is turned to the test's own directory
  // and XDG_DATA_HOME is unset, so a journal put in a place under the home directory would land
  // where the test looks.
  const ScopedEnv off("VEDO_JOURNAL", "off"), home("HOME", files.Directory()),
      data("XDG_DATA_HOME", std::nullopt);
  WriteLines("job1a.eng", {"ab"});
  Run("job1a.eng", {T("ab"), K(keys::Enter)});
  EXPECT_TRUE(stats.ResultAvailable);
  EXPECT_EQ(files.Names(), std::vector<std::string>{"job1a.eng"});
}

TEST_F(JournaledRunTest, AJournalThatCannotBeWrittenCostsOneLineOnTheHelpRow) {
  // A directory with the journal's name makes the write fail while the exercise file beside it can
  // still be read.
  ASSERT_EQ(::mkdir(journal.c_str(), 0700), 0);
  WriteLines("job1a.eng", {"ab"});
  Run("job1a.eng",
      {T("ab"),
       Checkpoint("results with the note",
                  [] {
                    EXPECT_EQ(vedo::testing::TextAt(43, 5, 12), " Результаты ");
                    const std::string row = RowText(25);
                    // Position 0 is asked for, not merely a find: the note has to start in the
                    // first column of the row.
                    EXPECT_EQ(row.find(" Журнал занятий не записан: на его месте каталог"), 0U)
                        << row;
                    // The colour is checked in the last column because the note's text ends well
                    // before it; the row must be painted to its full width.
                    EXPECT_EQ(vedo::testing::AttrAt(80, 25), 0x30);
                  }),
       K(keys::Enter)});
  EXPECT_TRUE(stats.ResultAvailable) << "the run's figures are all there";
  EXPECT_EQ(stats.TypedChars, 2);
}

TEST_F(JournaledRunTest, AJournalThatIsWrittenLeavesTheHelpRowAlone) {
  WriteLines("job1a.eng", {"ab"});
  std::string before;
  // Run() returns after the script has ended, so both steps can hold before by reference: the
  // first fills it during the exercise, the second compares it while the results window is open.
  Run("job1a.eng",
      {Checkpoint("before", [&] { before = RowText(25); }), T("ab"),
       Checkpoint("results", [&] { EXPECT_EQ(RowText(25), before); }), K(keys::Enter)});
}

}  // namespace
}  // namespace vedo::shell
