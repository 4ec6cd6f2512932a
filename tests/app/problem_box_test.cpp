/*
 * Checks the problem box and the wait for input by reading cells back from the screen of a
 * scripted console. Both calls block until input arrives, so a test either queues a key beforehand
 * or acts from a script or hook that runs while the call is waiting. What must hold while the box
 * is up is therefore checked inside that callback, and what must remain afterwards is checked once
 * the call returns. Times come from the console's own clock, which lets the spinner's steps be
 * compared to the millisecond.
 */
#include "app/problem_box.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/wait_for_user.h"
#include "platform/cp866.h"
#include "platform/input.h"
#include "platform/mouse.h"
#include "platform/screen.h"
#include "support/busy_screen.h"
#include "support/console_fixture.h"
#include "support/input_script.h"
#include "support/keys.h"
#include "support/print_case.h"
#include "support/script_names.h"
#include "toolkit/window.h"

namespace vedo::app {
namespace {

using platform::Cp866ToUtf8;
using platform::Video;
using namespace vedo::testing::script_names;
using vedo::testing::InputScript;
using vedo::testing::PrintTo;

using ProblemBoxTest = vedo::testing::ConsoleTest;

struct BoxGeometry {
  int code;
  const char* message;
  // Six columns past the message length counted from column 8: the 25 cells of code 0 give 8 + 25
  // + 6 = 39.
  int rightColumn;
  // Centres the ten-cell header, rounding down: code 2 has a box 31 wide (8 to 38), so the header
  // starts at 8 + (31 - 10) / 2 = 18.
  int headerColumn;
};

// GoogleTest finds this by argument type, so a failure names the code instead of dumping the
// struct's bytes.
void PrintTo(const BoxGeometry& c, std::ostream* os) {
  *os << "code " << c.code;
}

class ProblemBoxGeometryTest : public ProblemBoxTest,
                               public ::testing::WithParamInterface<BoxGeometry> {};

TEST_P(ProblemBoxGeometryTest, DrawsTheRedBoxAtRowsEighteenToTwenty) {
  const BoxGeometry& box = GetParam();
  // Counted on the program's own string, one byte to a cell. The size of box.message would be too
  // large, since a Cyrillic letter takes two bytes in UTF-8.
  const int length = static_cast<int>(ProblemMessage(box.code).size());
  // Runs as the script's first step, while the box is still on the screen; after Enter there would
  // be nothing left to look at.
  const auto check = [&] {
    EXPECT_EQ(TextAt(9, 19, length), box.message);
    EXPECT_EQ(TextAt(box.headerColumn, 18, 10), " Проблема ");
    for (int column = box.headerColumn; column < box.headerColumn + 10; ++column)
      EXPECT_EQ(AttrAt(column, 18), 0x40) << column;
    for (int row = 18; row <= 20; ++row) {
      for (int column = 8; column <= box.rightColumn; ++column) {
        const bool header =
            row == 18 && column >= box.headerColumn && column < box.headerColumn + 10;
        if (!header) {
          EXPECT_EQ(AttrAt(column, row), 0x4F) << column << "," << row;
        }
      }
      EXPECT_EQ(CharAt(8, row), ' ');
      EXPECT_EQ(CharAt(box.rightColumn, row), ' ');
    }
    // The shadow is set one row down and two columns right: beside the box it starts at row 19,
    // and under it at column 10, so column 9 of row 21 keeps the background.
    EXPECT_EQ(AttrAt(box.rightColumn + 1, 18), 0x17) << "no shadow beside the top row";
    for (int row = 19; row <= 20; ++row) {
      EXPECT_EQ(AttrAt(box.rightColumn + 1, row), 0x07);
      EXPECT_EQ(AttrAt(box.rightColumn + 2, row), 0x07);
    }
    EXPECT_EQ(AttrAt(9, 21), 0x17);
    for (int column = 10; column <= box.rightColumn + 2; ++column)
      EXPECT_EQ(AttrAt(column, 21), 0x07);
    EXPECT_EQ(AttrAt(box.rightColumn + 3, 21), 0x17);
  };
  // Gives the screen an attribute that neither box nor shadow uses, so an untouched cell can be
  // told from a darkened one.
  Video().textAttr = 0x17;
  platform::ClearScreen();
  InputScript script(console, {check, K(keys::Enter)});
  ProblemBox(static_cast<std::uint8_t>(box.code), false);
  // Without this the test could pass with the checks never run, had the box returned before its
  // first wait.
  EXPECT_TRUE(script.Done());
}

// The message goes through the window's text output, so the spinner turns
// one blank after it, at interior column L + 2, whatever the cursor was.
TEST_P(ProblemBoxGeometryTest, SpinnerTurnsOneBlankAfterTheMessage) {
  const BoxGeometry& box = GetParam();
  const int length = static_cast<int>(ProblemMessage(box.code).size());
  const int spinner = 9 + length + 1;
  // Puts the cursor far from the box, so a spinner placed by the old cursor would miss the
  // expected cell.
  toolkit::GotoXY(60, 3);
  int waits = 0;
  bool seen = false;
  console.OnWait([&](platform::ScriptedConsole& c) {
    if (CharAt(spinner, 19) == '/') {
      seen = true;
      EXPECT_EQ(TextAt(9, 19, length + 1), std::string(box.message) + " ");
      EXPECT_EQ(AttrAt(spinner, 19), 0x4F);
      // Four cells remain, right edge included: for code 0 the spinner is at 9 + 25 + 1 = 35 and
      // the box ends at 39.
      EXPECT_EQ(TextAt(spinner + 1, 19, box.rightColumn - spinner),
                std::string(static_cast<std::size_t>(box.rightColumn - spinner), ' '));
    }
    // The limit of 100 waits ends the box even if the spinner never shows; the test then fails on
    // seen instead of hanging.
    if (seen || ++waits == 100) c.Key(keys::Enter);
  });
  ProblemBox(static_cast<std::uint8_t>(box.code), false);
  EXPECT_TRUE(seen);
}

// Code 255 stands for values beyond the known ones and must give the same text and box as code 5.
INSTANTIATE_TEST_SUITE_P(
    Codes, ProblemBoxGeometryTest,
    ::testing::Values(BoxGeometry{0, " Проблемы с файлом урока ", 39, 19},
                      BoxGeometry{1, " Файл регистрации результатов VEDO.RES не найден ", 63, 31},
                      BoxGeometry{2, " Результаты не получены ", 38, 18},
                      BoxGeometry{3, " Проблемы с HELP-файлом ", 38, 18},
                      BoxGeometry{4, " Проблемы с показом HELP-текста ", 46, 22},
                      BoxGeometry{5, " Неизвестная ошибка ", 34, 16},
                      BoxGeometry{255, " Неизвестная ошибка ", 34, 16}));

// Cyrillic capitals that look like E, O, H or P have other codes, so a message typed with them
// would look right but not be found here.
TEST_F(ProblemBoxTest, LatinLettersInTheMessagesAreLatin) {
  EXPECT_NE(ProblemMessage(1).find("VEDO.RES"), std::string_view::npos);
  EXPECT_NE(ProblemMessage(3).find("HELP"), std::string_view::npos);
}

// The box for code 1 reaches column 63 and the window below ends at column 50, so both window
// cells and bare screen cells have to come back.
TEST_F(ProblemBoxTest, ClosingGivesBackTheScreenWithItsWindows) {
  std::unique_ptr<toolkit::FramedWindow> below;
  ASSERT_TRUE(toolkit::WindowCreate(below, {5, 15, 50, 22}, toolkit::WindowAllFlags, 0x1E, 0x1F,
                                    0x1A, "x"));
  vedo::testing::FillBusyScreen();
  ASSERT_TRUE(toolkit::WindowShow(*below));
  // Moves off the (1, 1) a newly shown window starts with, so a cursor merely reset there would be
  // noticed.
  toolkit::GotoXY(3, 2);
  const platform::VideoBuffer before = Video();
  // Queued before the call, so the box has its answer as soon as it looks for one.
  console.Key('q');
  ProblemBox(1, false);
  EXPECT_EQ(Video().cells, before.cells);
  EXPECT_EQ(toolkit::CurrentWindow(), below.get());
  EXPECT_EQ(Video().cursorColumn, before.cursorColumn);
  EXPECT_EQ(Video().cursorRow, before.cursorRow);
  EXPECT_EQ(Video().textAttr, before.textAttr);
  toolkit::WindowClose(below);
}

TEST_F(ProblemBoxTest, BellSoundsOnceBeforeTheBoxOnlyWhenErrorBellIsOn) {
  for (const bool bell : {false, true}) {
    // The console keeps its tones across both passes, so only the difference belongs to this one.
    const std::size_t tonesBefore = console.Tones().size();
    std::size_t tonesWhileShown = 0;
    // Sampled at the first step, with the box waiting: the bell must have sounded by then, and the
    // total after closing shows that no second one followed.
    InputScript script(console,
                       {[&] { tonesWhileShown = console.Tones().size() - tonesBefore; }, T(" ")});
    ProblemBox(0, bell);
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(tonesWhileShown, bell ? 1u : 0u);
    EXPECT_EQ(console.Tones().size() - tonesBefore, bell ? 1u : 0u);
    if (bell) {
      EXPECT_EQ(console.Tones().back().hertz, 150u);
      EXPECT_EQ(console.Tones().back().durationMs, 7u);
    }
  }
}

class WaitForUserTest : public ProblemBoxTest {};

TEST_F(WaitForUserTest, SpinnerTurnsThroughItsFourCharactersThenIsBlanked) {
  toolkit::GotoXY(10, 5);
  std::string drawn;
  console.OnWait([&](platform::ScriptedConsole& c) {
    const char now = static_cast<char>(CharAt(11, 5));
    // Records changes only, skipping the blank before the first step. A blank between two pictures
    // would be recorded too and spoil the expected string.
    if (drawn.empty() ? now != ' ' : now != drawn.back()) drawn += now;
    // Six pictures run past the four of one turn, which shows that the cycle starts over with '/'.
    if (drawn.size() == 6) c.Key('x');
  });
  WaitForUser();
  EXPECT_EQ(drawn, "/-\\|/-");
  EXPECT_EQ(CharAt(11, 5), ' ');
  EXPECT_EQ(Video().cursorShape, platform::CursorShape::Normal);
  EXPECT_FALSE(platform::KeyPressed());
}

// The wait sleeps from one step of the spinner to the next: each wait
// begins on a new picture, and the pictures come at the moments the polls
// put them, a step every 124 ms from 93 ms on.
TEST_F(WaitForUserTest, EachWaitLastsUntilTheNextStep) {
  toolkit::GotoXY(10, 5);
  const std::uint64_t start = console.Milliseconds();
  std::vector<std::pair<std::uint64_t, char>> seen;  // at each wait: when, and the cell
  console.OnWait([&](platform::ScriptedConsole& c) {
    seen.emplace_back(c.Milliseconds() - start, static_cast<char>(CharAt(11, 5)));
    if (seen.size() == 6) c.Key('x');
  });
  WaitForUser();
  const std::vector<std::pair<std::uint64_t, char>> expected = {
      {0, ' '}, {93, '/'}, {217, '-'}, {341, '\\'}, {465, '|'}, {589, '/'}};
  EXPECT_EQ(seen, expected);
}

// Input that is no answer (the pointer moving, with the mouse handler on)
// does not hold the spinner back: the next step comes when it is due.
TEST_F(WaitForUserTest, PointerMovesDoNotDelayTheSpinner) {
  platform::EnableMouseEvents();
  toolkit::GotoXY(10, 5);
  const std::uint64_t start = console.Milliseconds();
  std::vector<std::pair<std::uint64_t, char>> seen;
  console.OnWait([&](platform::ScriptedConsole& c) {
    seen.emplace_back(c.Milliseconds() - start, static_cast<char>(CharAt(11, 5)));
    // The move at 50 ms ends the first wait early with the cell still blank. The second wait must
    // last only the remaining 43 ms, to 93; a count restarted by the move would end later.
    if (seen.size() == 1) {
      c.AdvanceMilliseconds(50);
      c.Mouse(0, 30, 10);
    } else if (seen.size() == 3) {
      c.Key('x');
    }
  });
  WaitForUser();
  const std::vector<std::pair<std::uint64_t, char>> expected = {{0, ' '}, {50, ' '}, {93, '/'}};
  EXPECT_EQ(seen, expected);
}

TEST_F(WaitForUserTest, KeyWaitingBeforehandEndsAtOnceAndTheCellIsBlanked) {
  // Puts 'B' in the spinner's cell, one right of the cursor. It must be blanked although the
  // spinner never turned, while 'A' under the cursor stays.
  platform::PutText("AB", 4, 3, 0x17);
  toolkit::GotoXY(4, 3);
  console.Key('k');
  WaitForUser();
  EXPECT_EQ(CharAt(5, 3), ' ');
  EXPECT_EQ(CharAt(4, 3), 'A');
  EXPECT_EQ(console.WaitCount(), 0) << "the first poll found the key";
}

// These key words have a zero low byte, which DOS-style reading delivers as a zero and then a
// second code. If the wait took only the first half, KeyPressed would still report the rest.
TEST_F(WaitForUserTest, FunctionKeyIsConsumedWhole) {
  for (const std::uint16_t key : {0x3B00, 0x4800, 0x5300}) {
    console.Key(key);
    WaitForUser();
    EXPECT_FALSE(platform::KeyPressed()) << std::hex << key;
  }
}

// A held button is a state and not a queued key, so ending the wait must neither clear it nor
// leave a key behind.
TEST_F(WaitForUserTest, HeldMouseButtonEndsTheWaitAndStaysDown) {
  platform::EnableMouseEvents();
  console.Mouse(platform::LeftButton, 30, 10);
  WaitForUser();
  EXPECT_TRUE(platform::MouseButtonHeld());
  EXPECT_FALSE(platform::KeyPressed());
}

TEST_F(WaitForUserTest, ButtonIsIgnoredWithoutTheMouseEventHandler) {
  console.Mouse(platform::LeftButton, 30, 10);
  int waits = 0;
  console.OnWait([&](platform::ScriptedConsole& c) {
    // The button is down from the start, so a count of exactly 20 shows that only the key ended
    // the wait.
    if (++waits == 20) c.Key('z');
  });
  WaitForUser();
  EXPECT_EQ(waits, 20);
}

TEST_F(WaitForUserTest, SpinnerStandsInTheCurrentWindow) {
  std::unique_ptr<toolkit::FramedWindow> window;
  ASSERT_TRUE(toolkit::WindowCreate(window, {20, 5, 40, 10}, toolkit::WindowAllFlags, 0x2E, 0x2F,
                                    0x2A, ""));
  ASSERT_TRUE(toolkit::WindowShow(*window));
  // The interior starts at column 21, row 6, so "abc" leaves the cursor at column 24 and the
  // spinner belongs at 25, in the window's own attribute.
  toolkit::WriteText("abc");
  bool spun = false;
  console.OnWait([&](platform::ScriptedConsole& c) {
    if (CharAt(25, 6) == '/') {
      spun = true;
      EXPECT_EQ(AttrAt(25, 6), 0x2E);
      c.Key('x');
    }
  });
  WaitForUser();
  EXPECT_TRUE(spun);
  toolkit::WindowClose(window);
}

}  // namespace
}  // namespace vedo::app
