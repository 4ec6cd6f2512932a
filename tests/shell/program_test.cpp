#include "shell/program.h"

#include <gtest/gtest.h>

#include "platform/mouse.h"
#include "platform/screen.h"
#include "platform/window.h"
#include "shell/settings.h"
#include "support/console_fixture.h"
#include "support/screen_script.h"

namespace vedo::shell {
namespace {

using platform::Video;
using vedo::testing::AttrAt;
using vedo::testing::CharAt;
using vedo::testing::RowText;
using vedo::testing::RunSteps;
using vedo::testing::ScreenStep;

constexpr std::uint16_t Enter = 0x1C0D, Esc = 0x011B, Up = 0x4800, Down = 0x5000,
                        Left = 0x4B00, Right = 0x4D00, Blank = 0x3920;
// Cyrillic capitals in CP866.
constexpr std::uint16_t CyrillicP = 0x8F, CyrillicI = 0x88, CyrillicCh = 0x97, CyrillicV = 0x82,
                        CyrillicU = 0x93, CyrillicS = 0x91, CyrillicO = 0x8E;

class ProgramTest : public vedo::testing::ConsoleTest {
 protected:
  void SetUp() override {
    ConsoleTest::SetUp();
    platform::ResetWindowsForTests();
    menu::ResetMenuEngineForTests();
    help::ResetHelpForTests();
    ResetSettings();
  }
  void TearDown() override {
    MainMenu = nullptr;
    ConsoleTest::TearDown();
  }

  static void ExpectOnlyTopBar() {
    EXPECT_EQ(RowText(2, 5, 12), " Знакомство ");
    EXPECT_EQ(RowText(3, 3, 72), std::string(72, ' '));
    EXPECT_EQ(AttrAt(4, 3), 0x17);
    EXPECT_EQ(AttrAt(5, 3), 0x0F) << "bar shadow";
    EXPECT_EQ(AttrAt(76, 3), 0x0F);
    EXPECT_EQ(AttrAt(40, 6), 0x17) << "no submenu below the bar";
  }

  // The step that answers the problem box of the missing help file.
  static ScreenStep AnswerHelpProblem() {
    return {"help problem box",
            [] {
              EXPECT_EQ(RowText(19, 9, 24), " Проблемы с HELP-файлом ");
              EXPECT_EQ(AttrAt(9, 19), 0x4F);
              EXPECT_EQ(RowText(2, 1, 80), std::string(80, ' ')) << "no menu yet";
              EXPECT_EQ(AttrAt(40, 2), 0x17);
            },
            {Enter}};
  }
};

TEST_F(ProgramTest, StartsWithTheHelpProblemThenTheBarAndLeavesByEscOnExit) {
  Video().textAttr = 0x07;
  auto taken = RunSteps(
      console,
      {AnswerHelpProblem(),
       {"top bar",
        [] {
          ExpectOnlyTopBar();
          EXPECT_EQ(AttrAt(5, 2), 0x4F);
          EXPECT_EQ(AttrAt(16, 2), 0x4F);
          EXPECT_EQ(RowText(2, 18, 12), " Упражнения ");
          EXPECT_EQ(AttrAt(18, 2), 0x78);
          EXPECT_EQ(AttrAt(19, 2), 0x7C) << "select letter У";
          EXPECT_EQ(RowText(25, 1, 43), " Познакомит с программой VEDO. F1-подскажет");
          EXPECT_EQ(AttrAt(1, 25), 0x70);
          EXPECT_EQ(AttrAt(80, 25), 0x70);
        },
        {Left}},
       {"exit selected", [] { EXPECT_EQ(AttrAt(68, 2), 0x4F); }, {Esc}}});
  EXPECT_EQ(RunProgram(), 0);
  EXPECT_EQ(*taken, 3u);
  EXPECT_EQ(Video().cursorShape, platform::CursorShape::Normal);
  for (const auto& cell : Video().cells) ASSERT_EQ(cell, (platform::Cell{' ', 0x07}));
}

TEST_F(ProgramTest, TogglesChangeSettingAndTextAndKeepTheParametersOpen) {
  auto taken = RunSteps(
      console,
      {AnswerHelpProblem(),
       {"bar", nullptr, {CyrillicP, Down, Enter}},
       {"first toggle taken once",
        [] {
          EXPECT_FALSE(Settings.RussianText);
          EXPECT_EQ(RowText(8, 34, 33), " Предлагаемый текст АНГЛИЙСКИЙ   ");
          EXPECT_EQ(AttrAt(34, 8), 0x1F) << "still selected";
          EXPECT_EQ(AttrAt(40, 13), 0x78) << "parameters submenu still open";
        },
        {Enter}},
       {"taken twice",
        [] {
          EXPECT_TRUE(Settings.RussianText);
          EXPECT_EQ(RowText(8, 34, 33), " Предлагаемый текст РУССКИЙ      ");
        },
        {Down, Down, Down, Enter}},
       {"keyboard toggled",
        [] {
          EXPECT_FALSE(Settings.ShowKeyboard);
          EXPECT_EQ(RowText(11, 34, 33), " Клавиатуры на экране НЕТ        ");
        },
        {Down, Blank}},
       {"blank on a toggle takes it too",
        [] { EXPECT_TRUE(Settings.ErrorBell); },
        {Up, Up, Up, CyrillicO}},
       {"letter О takes the wrong-characters toggle",
        [] {
          EXPECT_FALSE(Settings.ShowWrongChars);
          EXPECT_EQ(RowText(9, 34, 33), " Ошибочные символы НЕ печатаются ");
        },
        {Esc, Right, Right, Right, Esc}}});
  EXPECT_EQ(RunProgram(), 0);
  EXPECT_EQ(*taken, 7u);
}

TEST_F(ProgramTest, LineCountIsEditedInTheSubmenuThenTheSubmenuCloses) {
  auto taken = RunSteps(
      console,
      {AnswerHelpProblem(),
       {"bar", nullptr, {CyrillicP, CyrillicCh}},
       {"editor shows the value",
        [] {
          EXPECT_EQ(RowText(7, 60, 7), " 50    ");
          EXPECT_EQ(AttrAt(60, 7), 0x70);
          EXPECT_EQ(AttrAt(66, 7), 0x70);
        },
        {'0', Enter}},
       {"zero rejected with a beep", [this] { EXPECT_EQ(console.BeepCount(), 1u); },
        {0x0E08, '5', '0', '0', '1', Enter}},
       {"5001 rejected", [this] { EXPECT_EQ(console.BeepCount(), 2u); },
        {0x0E08, Enter}},
       {"500 accepted; only the bar remains",
        [] {
          EXPECT_EQ(Settings.LinesPerExercise, 500);
          ExpectOnlyTopBar();
          EXPECT_EQ(AttrAt(32, 2), 0x4F) << "Параметры selected";
        },
        {Down, CyrillicCh}},
       {"Esc keeps the value", nullptr, {'7', Esc}},
       {"still 500",
        [] {
          EXPECT_EQ(Settings.LinesPerExercise, 500);
          ExpectOnlyTopBar();
        },
        {CyrillicV, Esc}}});
  EXPECT_EQ(RunProgram(), 0);
  EXPECT_EQ(*taken, 8u);
}

TEST_F(ProgramTest, SourcesScreenComesAndGoesOverTheMenu) {
  auto taken = RunSteps(
      console,
      {AnswerHelpProblem(),
       {"bar", nullptr, {CyrillicI}},
       {"sources shown", [] { EXPECT_EQ(RowText(14, 32, 27), " Использованная литература "); },
        {Esc}},
       {"back in the menu",
        [] {
          EXPECT_EQ(AttrAt(57, 2), 0x4F);
          EXPECT_EQ(AttrAt(40, 16), 0x17);
        },
        {CyrillicV}}});
  EXPECT_EQ(RunProgram(), 0);
  EXPECT_EQ(*taken, 4u);
}

TEST_F(ProgramTest, IntroductionWithoutHelpFileShowsTheHelpTextProblem) {
  auto taken = RunSteps(
      console,
      {AnswerHelpProblem(),
       {"bar", nullptr, {Enter}},
       {"help text problem",
        [] { EXPECT_EQ(RowText(19, 9, 32), " Проблемы с показом HELP-текста "); },
        {Esc}},
       {"F1 opens no index", nullptr, {0x3B00, CyrillicV}}});
  EXPECT_EQ(RunProgram(), 0);
  EXPECT_EQ(*taken, 4u);
}

TEST_F(ProgramTest, RowExerciseClosesItsRowSubmenu) {
  auto taken = RunSteps(
      console,
      {AnswerHelpProblem(),
       {"bar", nullptr, {CyrillicU, CyrillicS, Enter}},
       {"middle row closed, exercises open",
        [] {
          EXPECT_EQ(CurrentCommand, 111);
          EXPECT_EQ(AttrAt(17, 7), 0x1F) << "Средний ряд selected in the exercises submenu";
          EXPECT_EQ(RowText(9, 8, 10), std::string(10, ' ')) << "row submenu gone";
        },
        {Esc, Esc, CyrillicV}}});
  EXPECT_EQ(RunProgram(), 0);
  EXPECT_EQ(*taken, 3u);
}

TEST_F(ProgramTest, ChoosingAnExerciseSetsTheTextLanguage) {
  RunSteps(console, {AnswerHelpProblem(),
                     {"bar", nullptr, {CyrillicU, 0x9F /* Я */}},
                     {"English", [] { EXPECT_FALSE(Settings.RussianText); }, {0x8F /* П */}},
                     {"Russian", [] { EXPECT_TRUE(Settings.RussianText); }, {Esc, Esc, CyrillicV}}});
  EXPECT_EQ(RunProgram(), 0);
}

}  // namespace
}  // namespace vedo::shell
