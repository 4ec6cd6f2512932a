/*
 * Drives the whole program with scripted keys on a test console and checks the screen, the
 * settings, the beeps and the exit code. The fixture first fills a temporary directory with
 * exercise files and makes it current; Run then passes the script and the shared state to the
 * program. Checkpoints execute between keys while the program is running, so they can both read
 * that state and change it. Start-up resets the settings, so a test that needs other values must
 * set them from a checkpoint after the menu is up. Without a help file, a script has to answer the
 * problem box before the menu takes its keys.
 */
#include "shell/program.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <ostream>
#include <tuple>

#include "app/run_state.h"
#include "exercise/exercise_files.h"
#include "help/help_mouse.h"
#include "help/help_search.h"
#include "help/help_test_file.h"
#include "menu/menu_tree.h"
#include "platform/cp866.h"
#include "platform/mouse.h"
#include "platform/screen.h"
#include "support/console_fixture.h"
#include "support/input_script.h"
#include "support/keys.h"
#include "support/print_case.h"
#include "support/temp_dir.h"
#include "toolkit/window.h"

namespace vedo::shell {
namespace {

using vedo::testing::PrintTo;
using namespace vedo::testing::keys;
using namespace platform::literals;
using platform::Video;
using vedo::testing::AttrAt;
using vedo::testing::Check;
using vedo::testing::Checkpoint;
using vedo::testing::K;
using vedo::testing::Keys;
using vedo::testing::RowText;
using vedo::testing::RunScripted;
using vedo::testing::Step;
using vedo::testing::T;
using vedo::testing::TextAt;

class ProgramTest : public vedo::testing::ConsoleTest {
 protected:
  // One test calls this again in a loop, so it must stand being repeated. The files are written
  // anew each time, which undoes what a test put in their place.
  void SetUp() override {
    ConsoleTest::SetUp();
    WriteExerciseFiles();
  }

  // Every exercise file, in the current directory, as fifty lines "fg", so
  // that the skips of the wider exercises also find a line.
  void WriteExerciseFiles() {
    std::string lines;
    for (int i = 0; i < 50; ++i) lines += "fg\r\n";
    // The names come from the program's own table, so an exercise file added there is also written
    // here.
    for (const std::string_view name : exercise::ExerciseFileTable) files.WriteFile(name, lines);
    files.WriteFile(exercise::FreeTextFile, lines);
    files.WriteFile(exercise::LanguageTermsFile, lines);
    // The program is given a directory that does not exist, so the exercise files are found
    // through the current directory. Without this step the exercises would have nothing to read.
    files.Enter();
  }

  // One line an exercise, so a test types little.
  Check OneLineExercises() {
    // Zero is below the 1 to 5000 that the line-count editor accepts, so it is set directly. It
    // has to be a checkpoint placed after start-up, because start-up puts 50 back. With it an
    // exercise ends once the single line "fg" is typed.
    return Checkpoint("one line", [this] { state.run.Settings.LinesPerExercise = 0; });
  }

  // Is the current directory once SetUp has run. Tests may replace single files in it before they
  // call Run.
  vedo::testing::TempDir files;
  // The run's state, which the checks look into while the program runs.
  ProgramState state;

  // Runs the whole program through the script, which it must use up.
  // No help file beside the program: these tests run without help.
  int Run(std::vector<Step> steps) {
    // Returns the program's exit code. The state belongs to the fixture and is handed over for the
    // run, so it can still be examined afterwards.
    return RunScripted(console, std::move(steps),
                       [this] { return RunProgram("/nonexistent", state); });
  }

  // Looks at sample cells, not at the whole screen. The bar's shadow on row 3 is shifted to the
  // right: column 4 still has the background 0x17, while columns 5 and 76 have 0x0F. It does not
  // say which entry is selected, so callers check that themselves.
  static void ExpectOnlyTopBar() {
    EXPECT_EQ(TextAt(5, 2, 12), " Знакомство ");
    EXPECT_EQ(TextAt(3, 3, 72), std::string(72, ' '));
    EXPECT_EQ(AttrAt(4, 3), 0x17);
    EXPECT_EQ(AttrAt(5, 3), 0x0F) << "bar shadow";
    EXPECT_EQ(AttrAt(76, 3), 0x0F);
    EXPECT_EQ(AttrAt(40, 6), 0x17) << "no submenu below the bar";
  }

  // The problem box of the missing help file, which Enter answers.
  static Check HelpProblemShown() {
    // Looks but presses nothing, so the script must add the Enter itself. Row 2, where the bar
    // will stand, is still blank in the background colour, which proves that the box comes before
    // the menu is drawn.
    return Checkpoint("help problem box", [] {
      EXPECT_EQ(TextAt(9, 19, 24), " Проблемы с HELP-файлом ");
      EXPECT_EQ(AttrAt(9, 19), 0x4F);
      EXPECT_EQ(TextAt(1, 2, 80), std::string(80, ' ')) << "no menu yet";
      EXPECT_EQ(AttrAt(40, 2), 0x17);
    });
  }
};

TEST_F(ProgramTest, StartsWithTheHelpProblemThenTheBarAndLeavesByEscOnExit) {
  // Fixes the attribute that the program finds at its start, because the final loop expects every
  // cell to be cleared in it.
  Video().textAttr = 0x07;
  EXPECT_EQ(
      Run({HelpProblemShown(), K(Enter),
           Checkpoint("top bar",
                      [] {
                        ExpectOnlyTopBar();
                        EXPECT_EQ(AttrAt(5, 2), 0x4F);
                        // The entry's text has 12 cells from column 5, so 5 + 12 - 1 = 16 is its
                        // last cell, and the selection covers the blanks at both ends.
                        EXPECT_EQ(AttrAt(16, 2), 0x4F);
                        EXPECT_EQ(TextAt(18, 2, 12), " Упражнения ");
                        EXPECT_EQ(AttrAt(18, 2), 0x78);
                        // Column 18 is the entry's leading blank, so its letter stands at column
                        // 19.
                        EXPECT_EQ(AttrAt(19, 2), 0x7C) << "select letter У";
                        EXPECT_EQ(TextAt(1, 25, 43), " Познакомит с программой VEDO. F1-подскажет");
                        EXPECT_EQ(AttrAt(1, 25), 0x70);
                        EXPECT_EQ(AttrAt(80, 25), 0x70);
                      }),
           K(Left), Checkpoint("exit selected", [] { EXPECT_EQ(AttrAt(68, 2), 0x4F); }), K(Esc)}),
      0);
  EXPECT_EQ(Video().cursorShape, platform::CursorShape::Normal);
  for (const auto& cell : Video().cells) ASSERT_EQ(cell, (platform::Cell{' ', 0x07}));
}

// Whatever an earlier run left in the state, every run starts from the
// built-in values.
TEST_F(ProgramTest, StartUpGivesTheSettingsAndGlobalsTheirBuiltInValues) {
  // Each value here, and each one set below, differs from the built-in one, so a field that
  // start-up failed to reset would show up in the checkpoint.
  state.run.Settings = {.LinesPerExercise = 7,
                        .RussianText = false,
                        .ShowWrongChars = false,
                        .LowerCaseText = false,
                        .ShowKeyboard = false,
                        .ErrorBell = true};
  state.run.UserName = "Bob";
  state.run.NameEntered = true;
  state.ExerciseStats.ResultAvailable = true;
  EXPECT_EQ(Run({HelpProblemShown(), K(Enter),
                 Checkpoint("menu",
                            [this] {
                              EXPECT_EQ(state.run.Settings.LinesPerExercise, 50);
                              EXPECT_TRUE(state.run.Settings.RussianText);
                              EXPECT_TRUE(state.run.Settings.ShowWrongChars);
                              EXPECT_TRUE(state.run.Settings.LowerCaseText);
                              EXPECT_TRUE(state.run.Settings.ShowKeyboard);
                              EXPECT_FALSE(state.run.Settings.ErrorBell);
                              EXPECT_EQ(state.run.UserName, "Man");
                              EXPECT_FALSE(state.run.NameEntered);
                              EXPECT_FALSE(state.ExerciseStats.ResultAvailable);
                            }),
                 T("В"_cp)}),
            0);
  // The bell was switched on before the run. Silence at the problem box therefore shows that the
  // built-in values are in force before the box appears, not just by the time the menu is up.
  EXPECT_EQ(console.Tones().size(), 0u) << "the help problem box of a run without the bell";
}

// The screen is left cleared in the attribute found at the start, whatever
// that was.
TEST_F(ProgramTest, ShutdownClearsInTheAttributeFoundAtTheStart) {
  // Differs from the 0x07 used by the first test, so a fixed clearing colour could not pass both.
  Video().textAttr = 0x2E;
  EXPECT_EQ(Run({HelpProblemShown(), K(Enter), T("В"_cp)}), 0);
  EXPECT_EQ(Video().textAttr, 0x2E);
  for (const auto& cell : Video().cells) ASSERT_EQ(cell, (platform::Cell{' ', 0x2E}));
}

// What the line-count editor keeps of what is typed over the 50: 1 to 5000
// are taken and close the parameters submenu; anything else beeps, the
// editor stays, and Esc then leaves the 50.
struct LineCountCase {
  // Kept as text because leading zeros, a sign and stray letters are part of what is tested.
  const char* typed;
  bool taken;
  // The setting after the submenu is left: the number taken, or the old 50 when the text was
  // rejected.
  std::int16_t value;
};

// The test framework finds this overload through the type's namespace and uses it to show the
// parameter in failure messages.
void PrintTo(const LineCountCase& c, std::ostream* out) {
  *out << '"' << c.typed << '"';
}

class LineCountTest : public ProgramTest, public ::testing::WithParamInterface<LineCountCase> {};

TEST_P(LineCountTest, TakesOneToFiveThousandOnly) {
  const LineCountCase& c = GetParam();
  // П opens the parameters and Ч the line count. The first character typed replaces the 50 shown
  // there.
  std::vector<Step> steps = {HelpProblemShown(), K(Enter), T("ПЧ"_cp), T(c.typed), K(Enter)};
  // A number that is taken closes the submenu by itself. After a rejected one the editor is still
  // open, so this branch adds the Esc that brings both kinds of case to the same final state.
  if (!c.taken) {
    steps.push_back(Checkpoint("rejected", [this, &c] {
      EXPECT_EQ(console.BeepCount(), 1u);
      // The text starts at column 61 and is padded to six cells: "5001" is expected with two
      // blanks after it. A rejected text must not be longer than six characters, or the unsigned
      // subtraction would wrap round.
      EXPECT_EQ(TextAt(61, 7, 6), std::string(c.typed).append(6 - std::string(c.typed).size(), ' '))
          << "the editor stays, with the text typed";
      EXPECT_EQ(state.run.Settings.LinesPerExercise, 50);
    }));
    steps.push_back(K(Esc));
  }
  steps.push_back(Checkpoint("left", [this, &c] {
    EXPECT_EQ(state.run.Settings.LinesPerExercise, c.value);
    ExpectOnlyTopBar();
    EXPECT_EQ(AttrAt(32, 2), 0x4F) << "Параметры selected";
  }));
  steps.push_back(T("В"_cp));
  EXPECT_EQ(Run(std::move(steps)), 0);
  // Counted over the whole run, so Esc out of the editor and the exit add no beep of their own.
  EXPECT_EQ(console.BeepCount(), c.taken ? 0u : 1u);
}

// 1 and 5000 are the ends of the range, 0 and 5001 their neighbours outside it. "000012" gives 1
// because the sixth character is not kept: "00001" is what gets read.
INSTANTIATE_TEST_SUITE_P(
    Texts, LineCountTest,
    ::testing::Values(LineCountCase{"1", true, 1}, LineCountCase{"5000", true, 5000},
                      LineCountCase{"0050", true, 50}, LineCountCase{"000012", true, 1},
                      LineCountCase{"0", false, 50}, LineCountCase{"5001", false, 50},
                      LineCountCase{"-3", false, 50}, LineCountCase{"32767", false, 50},
                      LineCountCase{"1x", false, 50}),
    [](const auto& info) {
      std::string name = info.param.typed;
      // Test names may hold just letters, digits and underscores, so "-3" becomes "Typed_3". The
      // cast is needed because isalnum is undefined for negative values. Names must also stay
      // unique within the suite, so a new text must not turn into an existing name.
      for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return "Typed" + name;
    });

TEST_F(ProgramTest, TogglesChangeSettingAndTextAndKeepTheParametersOpen) {
  // The line count stands on row 7, so one Down reaches the language toggle on row 8. The later
  // keys go down to rows 11 and 12 and back up to row 9. At the end Esc closes the submenu and
  // three Rights lead from the parameters to the exit entry.
  EXPECT_EQ(Run({HelpProblemShown(), K(Enter), Keys({"П"_cp, Down, Enter}),
                 Checkpoint("first toggle taken once",
                            [this] {
                              EXPECT_FALSE(state.run.Settings.RussianText);
                              // The 33 cells include the trailing blanks, so when the shorter
                              // РУССКИЙ replaces АНГЛИЙСКИЙ the check also proves that no letters
                              // of the longer word remain.
                              EXPECT_EQ(TextAt(34, 8, 33), " Предлагаемый текст АНГЛИЙСКИЙ   ");
                              EXPECT_EQ(AttrAt(34, 8), 0x1F) << "still selected";
                              EXPECT_EQ(AttrAt(40, 13), 0x78) << "parameters submenu still open";
                            }),
                 K(Enter),
                 Checkpoint("taken twice",
                            [this] {
                              EXPECT_TRUE(state.run.Settings.RussianText);
                              EXPECT_EQ(TextAt(34, 8, 33), " Предлагаемый текст РУССКИЙ      ");
                            }),
                 Keys({Down, Down, Down, Enter}),
                 Checkpoint("keyboard toggled",
                            [this] {
                              EXPECT_FALSE(state.run.Settings.ShowKeyboard);
                              EXPECT_EQ(TextAt(34, 11, 33), " Клавиатуры на экране НЕТ        ");
                            }),
                 Keys({Down, Blank}),
                 Checkpoint("blank on a toggle takes it too",
                            [this] { EXPECT_TRUE(state.run.Settings.ErrorBell); }),
                 Keys({Up, Up, Up, "О"_cp}),
                 Checkpoint("letter О takes the wrong-characters toggle",
                            [this] {
                              EXPECT_FALSE(state.run.Settings.ShowWrongChars);
                              EXPECT_EQ(TextAt(34, 9, 33), " Ошибочные символы НЕ печатаются ");
                            }),
                 Keys({Esc, Right, Right, Right, Esc})}),
            0);
}

TEST_F(ProgramTest, LineCountIsEditedInTheSubmenuThenTheSubmenuCloses) {
  // A rejected text stays in the editor and typing goes on at its end. So Backspace removes the 0
  // before 5001 is typed, and a second Backspace turns 5001 into 500, which is taken. The beep
  // count is a running total: 1, then 2.
  EXPECT_EQ(
      Run({HelpProblemShown(), K(Enter), T("ПЧ"_cp),
           Checkpoint("editor shows the value",
                      [] {
                        EXPECT_EQ(TextAt(60, 7, 7), " 50    ");
                        EXPECT_EQ(AttrAt(60, 7), 0x70);
                        EXPECT_EQ(AttrAt(66, 7), 0x70);
                        EXPECT_EQ(AttrAt(67, 7), 0x78) << "the submenu's frame beside the field";
                      }),
           Keys({"0", Enter}),
           Checkpoint("zero rejected with a beep", [this] { EXPECT_EQ(console.BeepCount(), 1u); }),
           Keys({Backspace, "5001", Enter}),
           Checkpoint("5001 rejected", [this] { EXPECT_EQ(console.BeepCount(), 2u); }),
           Keys({Backspace, Enter}),
           Checkpoint("500 accepted; only the bar remains",
                      [this] {
                        EXPECT_EQ(state.run.Settings.LinesPerExercise, 500);
                        ExpectOnlyTopBar();
                        EXPECT_EQ(AttrAt(32, 2), 0x4F) << "Параметры selected";
                      }),
           Keys({Down, "Ч"_cp, "7", Esc}),
           Checkpoint("still 500 after Esc",
                      [this] {
                        // The 7 typed before Esc is thrown away: the setting changes when Enter
                        // accepts a number, not while it is being typed.
                        EXPECT_EQ(state.run.Settings.LinesPerExercise, 500);
                        ExpectOnlyTopBar();
                      }),
           T("В"_cp)}),
      0);
}

TEST_F(ProgramTest, SourcesScreenComesAndGoesOverTheMenu) {
  // The letter И opens the screen straight from the bar. After Esc its entry is selected, and the
  // background is visible again at column 40 of row 16, below where the title stood.
  EXPECT_EQ(Run({HelpProblemShown(), K(Enter), T("И"_cp),
                 Checkpoint("sources shown",
                            [] { EXPECT_EQ(TextAt(32, 14, 27), " Использованная литература "); }),
                 K(Esc),
                 Checkpoint("back in the menu",
                            [] {
                              EXPECT_EQ(AttrAt(57, 2), 0x4F);
                              EXPECT_EQ(AttrAt(40, 16), 0x17);
                            }),
                 T("В"_cp)}),
            0);
}

// The first Enter answers the start-up box and the second chooses the introduction. The new box
// stands in the same place, so its title is what tells the two apart.
TEST_F(ProgramTest, IntroductionWithoutHelpFileShowsTheHelpTextProblem) {
  // F1 then opens no help index: the menu takes the next key.
  EXPECT_EQ(
      Run({HelpProblemShown(), K(Enter), K(Enter),
           Checkpoint("help text problem",
                      [] { EXPECT_EQ(TextAt(9, 19, 32), " Проблемы с показом HELP-текста "); }),
           Keys({Esc, F1, "В"_cp})}),
      0);
}

// An index none of whose entries names a topic is told, not skipped.
TEST_F(ProgramTest, AHelpIndexThatNamesNoTopicShowsTheHelpTextProblem) {
  // Topics count from 1 and there is a single one, so 0 lies below the range and 9 above it. The
  // file goes into the current directory, where the program finds it, so this script starts
  // without the start-up problem box.
  files.WriteFile("vedo.HLP", help::testing::BuildHelpFile({{"Intro", "Hello"}}, {0, 9}));
  EXPECT_EQ(
      Run({K(F1),
           Checkpoint("help text problem",
                      [] { EXPECT_EQ(TextAt(9, 19, 32), " Проблемы с показом HELP-текста "); }),
           Keys({Esc, "В"_cp})}),
      0);
}

TEST_F(ProgramTest, ChoosingAnExerciseSetsTheTextLanguage) {
  // Start-up sets Russian text, so the terms come first to show a change to English, and the free
  // text then has to change it back. Of the last Escs one leaves the exercise and one closes the
  // submenu; the third does nothing on the bar.
  EXPECT_EQ(Run({HelpProblemShown(), K(Enter), T("УЯ"_cp),
                 Checkpoint("English terms",
                            [this] {
                              EXPECT_FALSE(state.run.Settings.RussianText);
                              EXPECT_EQ(TextAt(33, 6, 19), " Файл JOBLANGU.ENG ");
                              EXPECT_EQ(TextAt(47, 2, 8), " Q W E R");
                            }),
                 K(Esc), T("П"_cp),
                 Checkpoint("Russian free text",
                            [this] {
                              EXPECT_TRUE(state.run.Settings.RussianText);
                              EXPECT_EQ(TextAt(34, 6, 18), " Файл JOBTEXT.RUS ");
                              EXPECT_EQ(TextAt(47, 2, 8), "Й Ц У К ");
                            }),
                 K(Esc), Keys({Esc, Esc, "В"_cp})}),
            0);
}

TEST_F(ProgramTest, EscOnTheBarActsOnTheSelectedEntry) {
  // Right from the first entry reaches the exercises, which have a submenu, and three more Rights
  // reach the sources, which have none. Enter closes the sources screen, and the last Right and
  // Esc leave through the exit entry.
  EXPECT_EQ(Run({HelpProblemShown(), K(Enter), Keys({Right, Esc}),
                 Checkpoint("Esc on an entry with a submenu does nothing",
                            [this] {
                              EXPECT_EQ(state.run.CurrentCommand, 10);
                              ExpectOnlyTopBar();
                              EXPECT_EQ(AttrAt(18, 2), 0x4F);
                            }),
                 Keys({Right, Right, Right, Esc}),
                 Checkpoint("Esc on the sources entry shows them",
                            [] { EXPECT_EQ(TextAt(32, 14, 27), " Использованная литература "); }),
                 Keys({Enter, Right, Esc})}),
            0);
}

// What a terminal sends as Esc and a letter together is that letter with
// Alt, a key the menu does not use: it neither leaves, nor closes, nor beeps.
TEST_F(ProgramTest, AltChordsAreNotEsc) {
  // Such keys carry the scan code in the high byte and zero in the low byte, so they hold no
  // character that the menu could match.
  constexpr std::uint16_t AltF = 0x2100, AltX = 0x2D00, AltB = 0x3000;  // Alt-И is Alt-B
  // The first two chords are pressed on the exit entry, where a real Esc would end the program and
  // leave the rest of the script unused. The third is pressed with a submenu open, which a real
  // Esc would close.
  EXPECT_EQ(
      Run({HelpProblemShown(), K(Enter), K(Left), K(AltF), K(AltB),
           Checkpoint("the exit entry stays selected on the bar",
                      [this] {
                        ExpectOnlyTopBar();
                        EXPECT_EQ(AttrAt(68, 2), 0x4F);
                        EXPECT_EQ(state.run.CurrentCommand, 0);
                      }),
           Keys({Right, Right, Enter, AltX}),
           Checkpoint("the exercises column stays open", [] { EXPECT_EQ(AttrAt(16, 6), 0x38); }),
           K(Esc), Checkpoint("Esc still closes it", [] { ExpectOnlyTopBar(); }),
           Keys({Left, Left, Esc})}),
      0);
  EXPECT_EQ(console.BeepCount(), 0u);
}

TEST_F(ProgramTest, FreeTextAndTermsLeaveTheExercisesSubmenuOpen) {
  // Leaving the terms returns to the submenu they were chosen from, not to the bar. The closing
  // keys rely on that: one Esc closes the submenu, the second has no effect, and В exits.
  EXPECT_EQ(Run({HelpProblemShown(), K(Enter), T("УЯ"_cp), K(Esc),
                 Checkpoint("terms taken",
                            [this] {
                              EXPECT_EQ(state.run.CurrentCommand, 15);
                              EXPECT_EQ(AttrAt(17, 11), 0x1F) << "Языковые термины still selected";
                              EXPECT_EQ(AttrAt(16, 6), 0x38) << "exercises box still drawn";
                            }),
                 Keys({Esc, Esc, "В"_cp})}),
            0);
}

TEST_F(ProgramTest, StartUpSetsTheHeartPointerAndHandsTheMouseToHelp) {
  // The framework has already called SetUp once and calls TearDown once more after the body, so
  // both run again here for each pass. The mouse must be set after SetUp, which readies the
  // console anew.
  for (const bool mouse : {true, false}) {
    SetUp();
    console.SetMousePresent(mouse);
    EXPECT_EQ(Run({HelpProblemShown(), K(Enter),
                   Checkpoint("menu",
                              [this, mouse] {
                                const platform::MousePointer pointer =
                                    platform::CurrentMousePointer();
                                // The masks are expected with and without a mouse; just the
                                // visibility and the link to help depend on one being present. The
                                // zero low byte of the screen mask drops the character underneath,
                                // and the 03 in the cursor mask puts the heart there.
                                EXPECT_EQ(pointer.screenMask, 0x7700);
                                EXPECT_EQ(pointer.cursorMask, 0x7703);
                                EXPECT_EQ(pointer.visible, mouse);
                                EXPECT_EQ(help::HelpMouseAttached(state.Help), mouse);
                              }),
                   T("В"_cp)}),
              0);
    TearDown();
  }
}

TEST_F(ProgramTest, SubmenusOpenWithTheAnimation) {
  std::uint64_t before = 0;
  EXPECT_EQ(Run({HelpProblemShown(), K(Enter),
                 Checkpoint("bar", [&] { before = console.Milliseconds(); }), T("П"_cp),
                 Checkpoint("parameters open",
                            [&] {
                              const std::uint64_t paused = console.Milliseconds() - before;
                              // Needed beside the remainder check, since a pause of 0 would also
                              // be a multiple of 15. The time is taken from the console's clock,
                              // so between the two checkpoints it may advance in steps of 15 ms
                              // alone.
                              EXPECT_GT(paused, 0u);
                              EXPECT_EQ(paused % 15, 0u) << "pauses of 15 ms";
                            }),
                 Keys({Esc, "В"_cp})}),
            0);
}

TEST_F(ProgramTest, MenuOutOfMemoryWhileRunningEndsTheProgram) {
  ::testing::internal::CaptureStderr();
  // The flag is raised while the menu waits for a key, and the Down that follows lets the program
  // notice it. The run ends with 203 although no exit entry was chosen.
  EXPECT_EQ(
      Run({HelpProblemShown(), K(Enter),
           Checkpoint("memory runs out", [this] { state.MainMenu->engine.MenuBuildFailed = true; }),
           K(Down)}),
      203);
  // Ends the capture begun at the top of the test, so it must come after the run.
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "vedo: not enough memory for the menu\n");
  for (const auto& cell : Video().cells) ASSERT_EQ(cell.attr, 0x07) << "screen given back";
}

// One entry of a row submenu: the keys that reach it and what must be seen once it runs. Several
// entries share a file and differ in the lines they skip, so the skip is what proves that the
// right command ran.
struct RowExercise {
  const char* name;
  const char* keys;  // UTF-8 letters of the row, then Down presses
  int downs;
  menu::CommandCode code;
  int exercisesRow;  // the row entry's screen row in the exercises submenu
  const char* file;  // without the language
  int skipped;       // lines passed over before each line typed
};

// Pairs each row entry with a language, so the same script runs once in English and once in
// Russian.
class RowExerciseTest : public ProgramTest,
                        public ::testing::WithParamInterface<std::tuple<RowExercise, bool>> {};

TEST_P(RowExerciseTest, RunsTheExerciseThenClosesTheRowSubmenuAndKeepsTheExercisesOpen) {
  // Named variables, not structured bindings: lambdas below capture them.
  const RowExercise& row = std::get<0>(GetParam());
  const bool russian = std::get<1>(GetParam());
  const std::string file = std::string(row.file) + (russian ? ".rus" : ".eng");
  // "fg" only where the command's skip lands: the run must pass over the
  // lines the chosen command calls for.
  std::string lines;
  // For a skip of 25 the line with index 25, the 26th, reads "fg" and the other 49 read "hk". A
  // wrong skip would show "hk" on the exercise screen. The skip must stay below 50, or no line
  // would read "fg".
  for (int i = 0; i < 50; ++i) lines += i == row.skipped ? "fg\r\n" : "hk\r\n";
  files.WriteFile(file, lines);
  std::string header = " Файл " + file + " ";
  // Raises the file name to capitals. The UTF-8 bytes of the Russian word pass through unchanged
  // in the default C locale, and the cast keeps them from reaching toupper as negative values.
  std::transform(header.begin(), header.end(), header.begin(), [](char c) {
    return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  });
  // The line count and the language are set by checkpoints because start-up would overwrite
  // earlier values. У then opens the exercises and the row's letter opens its submenu, with the
  // first entry selected.
  std::vector<Step> steps = {
      HelpProblemShown(),
      K(Enter),
      OneLineExercises(),
      Checkpoint("language", [this, russian] { state.run.Settings.RussianText = russian; }),
      T("У"_cp),
      T(platform::Utf8ToCp866(row.keys))};
  for (int i = 0; i < row.downs; ++i) steps.push_back(K(Down));
  steps.push_back(K(Enter));
  // A wrong key comes first on purpose: the marker must stay on the f, and the results must later
  // count one error beside the two characters.
  steps.push_back(T("x"));
  // Holds the header by reference, which works because the whole script runs inside this test
  // body.
  steps.push_back(Checkpoint("exercise screen", [&header, russian] {
    EXPECT_EQ(TextAt(35, 6, 16), header);
    EXPECT_EQ(TextAt(47, 2, 8), russian ? "Й Ц У К " : " Q W E R") << "keyboard picture";
    EXPECT_EQ(TextAt(11, 7, 2), "fg");
    EXPECT_EQ(AttrAt(11, 7), 0x71) << "marker on the next character";
    EXPECT_EQ(TextAt(11, 16, 1), "x");
    EXPECT_EQ(AttrAt(11, 16), 0x40) << "wrong key echoed";
  }));
  steps.push_back(T("fg"));
  steps.push_back(Checkpoint("results and chart", [] {
    EXPECT_EQ(TextAt(35, 6, 14), "символов     2");
    EXPECT_EQ(TextAt(35, 7, 14), "ошибок       1");
    EXPECT_EQ(TextAt(15, 11, 28), " Частота ошибок по символам ");
  }));
  steps.push_back(K(Enter));
  steps.push_back(Checkpoint("row submenu closed", [this, &row] {
    EXPECT_EQ(state.run.CurrentCommand, row.code);
    EXPECT_EQ(AttrAt(17, row.exercisesRow), 0x1F) << "row entry selected";
    // Samples column 8, where the row submenu stood, to show that the background has been restored
    // there.
    for (int r = 8; r <= 15; ++r) EXPECT_EQ(AttrAt(8, r), 0x17) << "row " << r;
    EXPECT_EQ(AttrAt(16, 6), 0x38) << "exercises box still drawn";
  }));
  steps.push_back(Keys({Esc, Esc, "В"_cp}));
  EXPECT_EQ(Run(std::move(steps)), 0);
}

TEST_F(ProgramTest, TheCurrentResultCommandShowsTheLastFiguresOnceThereAreAny) {
  // Asks for the result twice. The first request finds none; then a one-line free text is typed,
  // and the second request shows its two characters. The Esc after each part closes the open
  // submenu, so that the next letters are taken by the bar.
  EXPECT_EQ(
      Run({HelpProblemShown(), K(Enter),
           Checkpoint("start-up", [this] { EXPECT_FALSE(state.ExerciseStats.ResultAvailable); }),
           T("РП"_cp),
           Checkpoint("no result yet",
                      [] { EXPECT_EQ(TextAt(9, 19, 24), " Результаты не получены "); }),
           K(Enter), OneLineExercises(), K(Esc), T("УП"_cp), T("fg"), K(Enter), K(Esc), T("РП"_cp),
           Checkpoint("the last figures", [] { EXPECT_EQ(TextAt(35, 6, 14), "символов     2"); }),
           Keys({Enter, Esc, Esc, "В"_cp})}),
      0);
}

// The console is told of the user's work at stake from the start of an
// exercise until its result is registered.
TEST_F(ProgramTest, TheConsoleHearsOfWorkAtStakeUntilTheResultIsRegistered) {
  // Builds a checkpoint for one moment of the script. The expected value is copied into the
  // lambda, since the check runs long after this call has returned.
  const auto stake = [this](const char* when, bool expected) {
    return Checkpoint(when, [this, expected] { EXPECT_EQ(console.WorkAtStake(), expected); });
  };
  // Closing the result and going back to the bar does not end the stake. It ends when РР asks for
  // the name and Enter confirms Ann.
  EXPECT_EQ(Run({HelpProblemShown(), K(Enter), OneLineExercises(), stake("in the menu", false),
                 T("УП"_cp), stake("during the exercise", true), T("fg"), K(Enter),
                 stake("its result shown", true), K(Esc), stake("not registered", true), T("РР"_cp),
                 T("Ann"), K(Enter), stake("registered", false), Keys({Esc, Esc, "В"_cp})}),
            0);
}

// The three results entries and how the user answers what each one shows
// when there is neither a result nor a register yet.
struct ResultsEntry {
  const char* name;
  const char* letter;  // UTF-8
  const char* shown;   // UTF-8, at column 9 of row 19 or column 50 of row 25
  // Also selects the kind of case: 19 means a box at column 9, while 25 means the name prompt at
  // column 50 and makes the test supply a result.
  int shownRow;
  // Enter closes a box, while Esc gives up the name prompt without registering anything.
  std::uint16_t answer;
  int row;  // of the entry in the submenu
};

void PrintTo(const ResultsEntry& entry, std::ostream* out) {
  *out << entry.name;
}

class ResultsEntryTest : public ProgramTest, public ::testing::WithParamInterface<ResultsEntry> {};

TEST_P(ResultsEntryTest, KeepsTheResultsSubmenuOpenWithTheEntrySelected) {
  const ResultsEntry& entry = GetParam();
  // Only the register entry is given a result, so that it asks for the name.
  const bool withResult = entry.shownRow == 25;
  // The result flag is set after start-up, which clears it. Without a result the register entry
  // would not get as far as asking for the name.
  EXPECT_EQ(Run({HelpProblemShown(), K(Enter),
                 Checkpoint(
                     "after start-up",
                     [this, withResult] { state.ExerciseStats.ResultAvailable = withResult; }),
                 T("Р"_cp), T(platform::Utf8ToCp866(entry.letter)),
                 Checkpoint("shown",
                            [&entry] {
                              const int column = entry.shownRow == 25 ? 50 : 9;
                              const std::string text = entry.shown;
                              // The width is measured in CP866, where one byte is one screen cell.
                              // "Ваше имя : Man" has 14 cells but 21 bytes in UTF-8, so the UTF-8
                              // length would read too far.
                              EXPECT_EQ(
                                  TextAt(column, entry.shownRow,
                                         static_cast<int>(platform::Utf8ToCp866(text).size())),
                                  text);
                            }),
                 K(entry.answer),
                 Checkpoint("back in the submenu",
                            [&entry] {
                              EXPECT_EQ(TextAt(47, 7, 25), "Покажет текущий результат");
                              EXPECT_EQ(TextAt(47, 9, 28), "Увидите последние результаты");
                              // Compares two truth values, so it fails both when the entry is not
                              // highlighted and when another row is.
                              for (int row = 7; row <= 9; ++row)
                                EXPECT_EQ(AttrAt(47, row) == 0x1F, row == entry.row) << row;
                            }),
                 Keys({Esc, Esc, "В"_cp})}),
            0);
}

// Man is the built-in user name, shown because none has been entered. The register file is not
// found because the fixture does not write one.
INSTANTIATE_TEST_SUITE_P(
    Entries, ResultsEntryTest,
    ::testing::Values(ResultsEntry{"CurrentResult", "П", " Результаты не получены ", 19, Enter, 7},
                      ResultsEntry{"RegisterResult", "Р", "Ваше имя : Man", 25, Esc, 8},
                      ResultsEntry{"LastResults", "У",
                                   " Файл регистрации результатов VEDO.RES не найден ", 19, Enter,
                                   9}),
    [](const auto& info) { return std::string(info.param.name); });

// The codes follow the position in the menu: the tens digit is the row's place among the exercises
// and the last digit is the number of Downs plus one. UpperPlusFour is on screen row 8, the
// second, and needs two Downs, so its code is 123.
INSTANTIATE_TEST_SUITE_P(
    Codes, RowExerciseTest,
    ::testing::Combine(::testing::Values(RowExercise{"MiddleEight", "С", 0, 111, 7, "job1a", 0},
                                         RowExercise{"MiddleWhole", "С", 1, 112, 7, "job1b", 0},
                                         RowExercise{"MiddleTest", "С", 2, 113, 7, "job1c", 0},
                                         RowExercise{"UpperCentre", "В", 0, 121, 8, "job2a", 0},
                                         RowExercise{"UpperPlusTwo", "В", 1, 122, 8, "job2b", 0},
                                         RowExercise{"UpperPlusFour", "В", 2, 123, 8, "job2b", 25},
                                         RowExercise{"UpperAll", "В", 3, 124, 8, "job2b", 43},
                                         RowExercise{"UpperTest", "В", 4, 125, 8, "job2c", 0},
                                         RowExercise{"LowerCentre", "Н", 0, 131, 9, "job3a", 0},
                                         RowExercise{"LowerPlusFour", "Н", 1, 132, 9, "job3b", 0},
                                         RowExercise{"LowerAll", "Н", 2, 133, 9, "job3b", 40},
                                         RowExercise{"LowerTest", "Н", 3, 134, 9, "job3c", 0}),
                       ::testing::Bool()),
    [](const auto& info) {
      // The language is added to the name because each row entry occurs twice and test names must
      // differ.
      return std::string(std::get<0>(info.param).name) +
             (std::get<1>(info.param) ? "Russian" : "English");
    });

}  // namespace
}  // namespace vedo::shell
