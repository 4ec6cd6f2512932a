/*
 * Runs RegisterResult against a scripted console and checks what it leaves on the screen, in the
 * register file vedo.res and in the run state. The fixture supplies a result of 300 points, 45
 * words per minute and 2 errors. A test passes its key presses and screen checkpoints as steps,
 * then compares the file's bytes with records built by hand. The run state carries the confirmed
 * name from one registration to the next, so tests that register twice depend on the order of
 * their calls.
 */
#include "results/register_result.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/cp866.h"
#include "platform/halt.h"
#include "platform/io_codes.h"
#include "platform/mouse.h"
#include "results/register_screen_test.h"
#include "results/register_test_records.h"
#include "support/input_script.h"
#include "support/keys.h"
#include "support/print_case.h"
#include "support/script_names.h"

namespace vedo::results {
namespace {

using platform::Utf8ToCp866;
using platform::Video;
using testing::NumberedRecords;
using testing::RecordBytesOf;
using namespace vedo::testing::script_names;
using vedo::testing::PrintTo;

class RegisterResultTest : public testing::RegisterScreenTest {
 protected:
  void SetUp() override {
    // The base set-up comes first: it makes a temporary directory the current one, which is why
    // the tests can use the bare name vedo.res.
    RegisterScreenTest::SetUp();
    stats.ResultAvailable = true;
    stats.Points = 300;
    stats.WordsPerMinute = 45;
    stats.ErrorCount = 2;
  }
  void Register(std::vector<Step> steps) {
    RunScripted(console, std::move(steps), [this] {
      RegisterResult(run, stats);
      return 0;
    });
  }
  // The current figures under this name, as the file holds them.
  static std::string Filed(std::string_view name) { return RecordBytesOf(name, 300, 45, 2); }
  // Without an argument this reads the file back, while Register({}) is the other overload and
  // runs a registration with an empty script.
  std::string Register() const { return files.ReadFile("vedo.res"); }
};

// The prompt at row 25 from column 50, the field of 11 cells after it.
void ExpectPrompt(std::string_view shown) {
  EXPECT_EQ(TextAt(50, 25, 11), "Ваше имя : ");
  // The padding is counted in CP866, one byte to a cell. "Петя" takes 8 bytes in UTF-8 but 4 here,
  // so 7 blanks fill the field. A name longer than 11 cells would make the subtraction wrap
  // around.
  const std::string cp866 = Utf8ToCp866(shown);
  const std::string field = std::string(shown) + std::string(11 - cp866.size(), ' ');
  EXPECT_EQ(TextAt(61, 25, 11), field);
  for (int column = 50; column <= 71; ++column) EXPECT_EQ(AttrAt(column, 25), 0x30) << column;
  // The cells on either side keep the fixture's screen colour, so the prompt may not spill past
  // its 22 columns.
  EXPECT_EQ(AttrAt(49, 25), 0x17);
  EXPECT_EQ(AttrAt(72, 25), 0x17);
}

TEST_F(RegisterResultTest, WithoutAResultOnlyTheProblemBoxShows) {
  // This flag alone selects the problem box; the figures set by the fixture stay in place.
  stats.ResultAvailable = false;
  Register({Checkpoint("problem box",
                       [] {
                         EXPECT_EQ(TextAt(9, 19, 24), " Результаты не получены ");
                         EXPECT_EQ(RowText(25), std::string(80, ' '));
                       }),
            K(keys::Enter)});
  EXPECT_FALSE(std::filesystem::exists("vedo.res"));
  EXPECT_FALSE(run.NameEntered);
}

TEST_F(RegisterResultTest, TheFirstRegistrationAsksForTheNameAndCreatesTheFile) {
  Register({Checkpoint("prompt",
                       [] {
                         ExpectPrompt("Man");
                         // The field starts at column 61 and "Man" fills three cells, which puts
                         // the cursor at 64.
                         EXPECT_EQ(Video().cursorColumn, 64);
                         EXPECT_EQ(Video().cursorRow, 25);
                       }),
            T(Utf8ToCp866("Петя")), Checkpoint("typed", [] { ExpectPrompt("Петя"); }),
            K(keys::Enter)});
  EXPECT_EQ(Register(), Filed(Utf8ToCp866("Петя")));
  EXPECT_EQ(run.UserName, Utf8ToCp866("Петя"));
  EXPECT_TRUE(run.NameEntered);
  ExpectPrompt("Петя");  // the prompt line stays
}

struct NameCase {
  const char* what;
  std::vector<std::uint16_t> keys;
  const char* filed;
};

class NameEntryTest : public RegisterResultTest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(NameEntryTest, FilesTheAcceptedName) {
  Register({Keys(GetParam().keys)});
  EXPECT_EQ(Register(), Filed(GetParam().filed));
  EXPECT_EQ(run.UserName, GetParam().filed);
}

// The first key decides the fate of the offered "Man": Backspace edits it to "Ma", and x then
// gives "Max", whereas a printable key starts afresh. Blanks count as printable, so blanks alone
// end as an empty name and not as "Man". Of twelve letters, K and L are dropped.
INSTANTIATE_TEST_SUITE_P(
    Keys, NameEntryTest,
    ::testing::Values(
        NameCase{"Enter at once keeps Man", KeyScript({keys::Enter}), "Man"},
        NameCase{"the first printable key replaces Man", KeyScript({"Bob", keys::Enter}), "Bob"},
        NameCase{"an editing key first keeps it", KeyScript({keys::Backspace, "x", keys::Enter}),
                 "Max"},
        NameCase{"blanks are trimmed", KeyScript({"  Ann  ", keys::Enter}), "Ann"},
        NameCase{"only blanks give the empty name", KeyScript({"   ", keys::Enter}), ""},
        NameCase{"at most ten characters", KeyScript({"ABCDEFGHIJKL", keys::Enter}),
                 "ABCDEFGHIJ"}));

TEST_F(RegisterResultTest, AControlCharacterInTheNameShowsAsItsLetterInLightRed) {
  // Ctrl-P lets the following Ctrl-B into the name as the byte 2, which the screen shows as B in
  // its own colour.
  Register({T("A"), K(keys::CtrlP), K(keys::CtrlChar('B')), T("c"),
            Checkpoint("typed",
                       [] {
                         EXPECT_EQ(TextAt(61, 25, 3), "ABc");
                         EXPECT_EQ(AttrAt(61, 25), 0x30);
                         EXPECT_EQ(AttrAt(62, 25), 0x7C);
                         EXPECT_EQ(AttrAt(63, 25), 0x30);
                       }),
            K(keys::Enter)});
  // The literal is split because c is a hexadecimal digit: "\x02c" would be read as one character.
  EXPECT_EQ(Register(), Filed("A\x02"
                              "c"));
}

TEST_F(RegisterResultTest, EscRegistersNothingAndTheNextRegistrationAsksAgain) {
  Register({T("Bob"), K(keys::Esc)});
  EXPECT_FALSE(std::filesystem::exists("vedo.res"));
  EXPECT_FALSE(run.NameEntered);
  EXPECT_EQ(run.UserName, "Man");
  ExpectPrompt("Man");

  Register({Checkpoint("asked again", [] { ExpectPrompt("Man"); }), T("Ann"), K(keys::Enter)});
  EXPECT_EQ(Register(), Filed("Ann"));
}

TEST_F(RegisterResultTest, AConfirmedNameIsNotAskedForAgain) {
  Register({T("Ann"), K(keys::Enter)});
  // Wipes the prompt line left by the first registration, so that a blank row 25 proves the second
  // drew none.
  platform::ClearScreen();
  Register({});
  // An identical result is appended as a second record, not merged with the first.
  EXPECT_EQ(Register(), Filed("Ann") + Filed("Ann"));
  EXPECT_EQ(RowText(25), std::string(80, ' ')) << "no prompt";
}

TEST_F(RegisterResultTest, TheMouseHasNoEffectAtThePrompt) {
  platform::EnableMouseEvents();
  // The first click lands inside the field before any letter. Had it counted as an editing key,
  // the name filed would be "ManAl".
  Register({C(62, 25), T("Al"), C(70, 25, platform::RightButton), K(keys::Enter)});
  EXPECT_EQ(Register(), Filed("Al")) << "a click is not a first key that keeps Man";
  EXPECT_FALSE(platform::MouseButtonHeld());
}

TEST_F(RegisterResultTest, TheFullRegisterRuleAppliesToTheRegisteredResult) {
  files.WriteFile("vedo.res", NumberedRecords(1, 10, 299));
  // Marking the name as entered skips the prompt, so the empty script is enough.
  run.NameEntered = true;
  run.UserName = "Top";
  Register({});
  // With ten records held, 300 points beat the 299 of record 1, so the new result takes its place.
  // It also goes in at the end as the newest, pushing out record 2: 1 + 8 + 1 records remain.
  EXPECT_EQ(Register(), Filed("Top") + NumberedRecords(3, 10, 299) + Filed("Top"));
}

// Another copy of the program holds the register past the wait: the
// prompt line says so in place of the prompt, with the spinner after it,
// until a key; nothing is registered, and the name stays confirmed.
TEST_F(RegisterResultTest, ARegisterHeldByAnotherCopyIsLeftAloneAndThePromptLineSaysSo) {
  files.WriteFile("vedo.res", NumberedRecords(1, 2));
  // An flock lock belongs to the open file description, so this separate open conflicts with the
  // registration even within one process.
  const int holder = ::open("vedo.res", O_RDONLY | O_CLOEXEC);
  ASSERT_EQ(::flock(holder, LOCK_EX), 0);
  // Shows that the checkpoint was reached; otherwise its expectations could be skipped unnoticed.
  bool seen = false;
  Register({T("Ann"), K(keys::Enter), Checkpoint("busy", [&] {
              seen = true;
              EXPECT_EQ(TextAt(50, 25, 22), "Файл VEDO.RES занят   ");
              for (int column = 50; column <= 71; ++column)
                EXPECT_EQ(AttrAt(column, 25), 0x30) << column;
              EXPECT_EQ(AttrAt(72, 25), 0x17);
            }),
            K(keys::Enter)});
  ::close(holder);
  EXPECT_TRUE(seen);
  EXPECT_EQ(TextAt(50, 25, 22), "Файл VEDO.RES занят   ") << "it stays, the spinner gone";
  EXPECT_EQ(Register(), NumberedRecords(1, 2));
  EXPECT_TRUE(run.NameEntered);
}

TEST_F(RegisterResultTest, AFileFailureEndsWithTheRunTimeErrorOfItsCode) {
  // A directory under the register's name makes the file access fail.
  std::filesystem::create_directory("vedo.res");
  run.NameEntered = true;
  try {
    RegisterResult(run, stats);
    // Reached only if RegisterResult returns instead of throwing the halt request.
    FAIL() << "the program went on";
  } catch (const platform::HaltRequest& halt) {
    EXPECT_EQ(halt.exitCode, platform::IoAccessDenied);
  }
}

}  // namespace
}  // namespace vedo::results
