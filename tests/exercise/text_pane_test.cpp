/*
 * Checks TextPane through the screen cells it leaves: framing, writing with wrap and scroll, the
 * marker that steps over sample text, and closing. Pane positions count from 1 inside the frame,
 * while AttrAt and CharAt take screen columns and rows, so column 1, row 1 of the single pane is
 * cell 11,16. A second fixture opens two panes to show that marking, writing and scrolling stay in
 * their own pane. toolkit::WindowWrite, by contrast, goes to the current window, so tests that use
 * it depend on which pane was opened or activated last.
 */
#include "exercise/text_pane.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/cp866.h"
#include "platform/screen.h"
#include "support/busy_screen.h"
#include "support/console_fixture.h"
#include "toolkit/window.h"

namespace vedo::exercise {
namespace {

using namespace platform::literals;
using vedo::testing::AttrAt;
using vedo::testing::CharAt;
using vedo::testing::RowText;
using vedo::testing::TextAt;

class TextPaneTest : public vedo::testing::ConsoleTest {
 protected:
  void SetUp() override {
    ConsoleTest::SetUp();
    // The background 0x17 differs from every attribute the tests expect of the pane and its
    // shadow, so a cell the pane failed to colour shows up.
    platform::Video().textAttr = 0x17;
    platform::ClearScreen();
    pane.Open(10, 15, 75, 22, " Окно вводимого текста "_cp);
  }
  // Also runs after a test that has closed the pane itself, so Close must accept a pane that is
  // already closed.
  void TearDown() override {
    pane.Close();
    ConsoleTest::TearDown();
  }
  void Put(std::string_view text, std::uint8_t attr = 0x71) {
    for (const char c : text) pane.PutChar(static_cast<std::uint8_t>(c), attr);
  }

  TextPane pane;
};

TEST_F(TextPaneTest, OpensABlankFramedCyanWindowWithItsInteriorAtColumn11Row16) {
  // Both frame lines are taken off: 75 - 10 - 1 = 64 columns and 22 - 15 - 1 = 6 rows.
  EXPECT_EQ(pane.InteriorWidth(), 64);
  EXPECT_EQ(pane.InteriorHeight(), 6);
  EXPECT_EQ(pane.Column(), 1);
  EXPECT_EQ(pane.Row(), 1);
  // The 23 characters are centred on the 66 columns of the frame: (66 - 23) / 2 = 21, and 10 + 21
  // = 31.
  EXPECT_EQ(TextAt(31, 15, 23), " Окно вводимого текста ");
  EXPECT_EQ(AttrAt(31, 15), 0x74) << "header";
  EXPECT_EQ(CharAt(10, 15), ' ') << "blank frame";
  EXPECT_EQ(AttrAt(10, 15), 0x30);
  EXPECT_EQ(AttrAt(75, 22), 0x30);
  EXPECT_EQ(AttrAt(11, 16), 0x37) << "interior";
  EXPECT_EQ(AttrAt(74, 21), 0x37);
  EXPECT_EQ(AttrAt(76, 16), 0x07) << "shadow";
  EXPECT_EQ(AttrAt(12, 23), 0x07);
  // The whole border is blank cells in the frame attribute, bar the header.
  for (int column = 10; column <= 75; ++column) {
    const bool header = column >= 31 && column < 31 + 23;
    if (!header) {
      EXPECT_EQ(CharAt(column, 15), ' ') << "top, column " << column;
    }
    EXPECT_EQ(AttrAt(column, 15), header ? 0x74 : 0x30) << "top, column " << column;
    EXPECT_EQ(CharAt(column, 22), ' ') << "bottom, column " << column;
    EXPECT_EQ(AttrAt(column, 22), 0x30) << "bottom, column " << column;
  }
  for (int row = 16; row <= 21; ++row)
    for (const int column : {10, 75}) {
      EXPECT_EQ(CharAt(column, row), ' ') << column << "," << row;
      EXPECT_EQ(AttrAt(column, row), 0x30) << column << "," << row;
    }
}

TEST_F(TextPaneTest, The65thCharacterGoesToColumn1OfRow2) {
  // Filling a row does not wrap yet; the wrap waits for the next character, so text that ends
  // exactly at the edge of the last row causes no scroll.
  Put(std::string(64, 'a'));
  EXPECT_EQ(pane.Column(), 65) << "one past the width until the next write";
  EXPECT_EQ(pane.Row(), 1);
  Put("b", 0x40);
  EXPECT_EQ(CharAt(74, 16), 'a');
  EXPECT_EQ(CharAt(11, 17), 'b');
  EXPECT_EQ(AttrAt(11, 17), 0x40);
  EXPECT_EQ(pane.Column(), 2);
  EXPECT_EQ(pane.Row(), 2);
}

TEST_F(TextPaneTest, AtTheLastRowAWrapOrANewLineScrollsTheInteriorUp) {
  for (char row = '1'; row <= '6'; ++row) {
    Put(std::string(1, row));
    if (row < '6') pane.NewLine();
  }
  EXPECT_EQ(pane.Row(), 6);
  pane.NewLine();
  EXPECT_EQ(pane.Row(), 6);
  EXPECT_EQ(CharAt(11, 16), '2') << "the top row is lost";
  EXPECT_EQ(CharAt(11, 20), '6');
  EXPECT_EQ(CharAt(11, 21), ' ');
  EXPECT_EQ(AttrAt(11, 21), 0x37) << "new row in the window attribute";
  // 64 of these fill row 6 and the 65th scrolls: the full row goes up to screen row 20, the digit
  // 3 reaches the top and a single w stands on the new row.
  Put(std::string(65, 'w'));
  EXPECT_EQ(pane.Row(), 6);
  EXPECT_EQ(CharAt(11, 15 + 5), 'w') << "the full row moved up";
  EXPECT_EQ(CharAt(11, 16), '3');
  EXPECT_EQ(CharAt(11, 21), 'w');
  EXPECT_EQ(CharAt(12, 21), ' ');
  EXPECT_EQ(TextAt(31, 15, 23), " Окно вводимого текста ") << "frame untouched";
}

TEST_F(TextPaneTest, TheMarkerMovesOnAndComesOffTheCellBefore) {
  // WindowWrite puts the text in without moving the pane's Column, so marking starts on the a. Its
  // 0x30 is the colour that unmarking gives back.
  toolkit::WindowWrite("abc", 1, 1, 0x30);
  pane.MarkNext();
  EXPECT_EQ(AttrAt(11, 16), 0x71);
  EXPECT_EQ(CharAt(11, 16), 'a') << "the character stays";
  pane.MarkNext();
  EXPECT_EQ(AttrAt(11, 16), 0x30);
  EXPECT_EQ(AttrAt(12, 16), 0x71);
  pane.UnmarkPrevious();
  EXPECT_EQ(AttrAt(12, 16), 0x30);
  EXPECT_EQ(pane.Column(), 3);
}

TEST_F(TextPaneTest, TheMarkerWrapsPastTheRightEdgeAndScrollsBelowTheLastRow) {
  toolkit::WindowWrite(std::string(64, 'a'), 1, 1, 0x30);
  toolkit::WindowWrite("b", 1, 2, 0x30);
  for (int i = 0; i < 64; ++i) pane.MarkNext();
  ASSERT_EQ(pane.Column(), 65);
  // The 65th step wraps first, so taking off the old marker starts from column 1 of row 2 and
  // lands on column 63 of row 1, not on column 64, which was marked last.
  pane.MarkNext();
  EXPECT_EQ(pane.Row(), 2);
  EXPECT_EQ(pane.Column(), 2);
  EXPECT_EQ(AttrAt(11, 17), 0x71) << "the marker on column 1 of row 2";
  EXPECT_EQ(CharAt(11, 17), 'b');
  EXPECT_EQ(AttrAt(11 + 62, 16), 0x30) << "column 63 of row 1 unmarked";
  EXPECT_EQ(AttrAt(11 + 63, 16), 0x71) << "column 64 keeps the marker it had";

  for (int row = 2; row < 6; ++row) pane.NewLine();
  toolkit::WindowWrite(std::string(64, 'c'), 1, 6, 0x30);
  for (int i = 0; i < 64; ++i) pane.MarkNext();
  pane.MarkNext();
  EXPECT_EQ(pane.Row(), 6) << "the last row stays the last";
  EXPECT_EQ(pane.Column(), 2);
  EXPECT_EQ(CharAt(11, 20), 'c') << "the full row moved up";
  EXPECT_EQ(CharAt(11, 16), 'b') << "row 1 lost";
  EXPECT_EQ(AttrAt(11, 21), 0x71) << "the marker on the new blank row";
  EXPECT_EQ(CharAt(11, 21), ' ');
  EXPECT_EQ(AttrAt(12, 21), 0x37);
  EXPECT_EQ(AttrAt(11 + 62, 20), 0x30) << "column 63 of the row above unmarked";
}

TEST_F(TextPaneTest, UnmarkingAtColumn1RecoloursColumn63OfTheRowAbove) {
  // Everything starts in the marker colour, so each cell that is recoloured to 0x30 can be
  // counted, wherever it lies.
  for (auto& cell : platform::Video().cells) cell.attr = 0x71;
  pane.NewLine();
  pane.NewLine();  // Column 1, Row 3
  pane.UnmarkPrevious();
  EXPECT_EQ(AttrAt(11 + 62, 17), 0x30) << "column 63 of row 2";
  EXPECT_EQ(AttrAt(11 + 63, 17), 0x71) << "column 64 stays";
  int recoloured = 0;
  for (const auto& cell : platform::Video().cells) recoloured += cell.attr == 0x30;
  EXPECT_EQ(recoloured, 1);
}

TEST_F(TextPaneTest, UnmarkingAtTheFirstCellChangesNothing) {
  const auto before = vedo::testing::Snapshot();
  pane.UnmarkPrevious();
  EXPECT_EQ(vedo::testing::Snapshot(), before);
}

TEST_F(TextPaneTest, ClosingGivesBackTheScreen) {
  // The fixture's pane goes first, so that the busy screen is what the reopened pane covers and
  // must restore.
  pane.Close();
  const auto busy = vedo::testing::FillBusyScreen();
  pane.Open(10, 6, 75, 12, " Файл JOB1A.RUS "_cp);
  Put("text");
  pane.MarkNext();
  pane.Close();
  EXPECT_EQ(vedo::testing::Snapshot(), busy);
  EXPECT_EQ(pane.Window(), nullptr);
}

// The two panes of the exercise screen: the marker and the scroll of the
// sample pane while the typing pane is the current window.
class TwoPanesTest : public vedo::testing::ConsoleTest {
 protected:
  void SetUp() override {
    ConsoleTest::SetUp();
    platform::Video().textAttr = 0x17;
    platform::ClearScreen();
    // The order matters: the sample, opened last, is the current window, which the WindowWrite
    // calls at the start of the tests rely on. Its interior has 5 rows, screen rows 7 to 11; the
    // typing pane has 6, rows 16 to 21.
    typing.Open(10, 15, 75, 22, " Окно вводимого текста "_cp);
    sample.Open(10, 6, 75, 12, " Файл JOB1A.RUS "_cp);
  }
  void TearDown() override {
    sample.Close();
    typing.Close();
    ConsoleTest::TearDown();
  }

  TextPane typing;
  TextPane sample;
};

TEST_F(TwoPanesTest, TheMarkerIsOnTheSampleWhicheverWindowIsCurrent) {
  toolkit::WindowWrite("abc", 1, 1, 0x30);
  typing.Activate();
  typing.PutChar('x', 0x40);
  sample.MarkNext();
  sample.MarkNext();
  EXPECT_EQ(AttrAt(11, 7), 0x30);
  EXPECT_EQ(AttrAt(12, 7), 0x71) << "the sample's second cell";
  EXPECT_EQ(AttrAt(12, 16), 0x37) << "not the typing pane's";
  EXPECT_EQ(AttrAt(11, 16), 0x40);
  sample.UnmarkPrevious();
  EXPECT_EQ(AttrAt(12, 7), 0x30);
  EXPECT_EQ(toolkit::CurrentWindow(), typing.Window()) << "recolouring selects no window";
}

TEST_F(TwoPanesTest, ANewLineBelowTheLastRowScrollsItsOwnPane) {
  for (int row = 1; row <= 5; ++row) {
    sample.Activate();
    toolkit::WindowWrite(std::string(1, static_cast<char>('0' + row)), 1, sample.Row(), 0x30);
    typing.Activate();
    typing.PutChar(static_cast<std::uint8_t>('0' + row), 0x71);
    // No new line follows the fifth digit: the sample then stands on its last row, while the
    // typing pane still has one row free.
    if (row < 5) {
      sample.NewLine();
      typing.NewLine();
    }
  }
  ASSERT_EQ(toolkit::CurrentWindow(), typing.Window());
  sample.NewLine();
  EXPECT_EQ(sample.Row(), 5);
  EXPECT_EQ(toolkit::CurrentWindow(), sample.Window()) << "the pane that scrolls is activated";
  for (int row = 0; row < 4; ++row) EXPECT_EQ(CharAt(11, 7 + row), '2' + row);
  EXPECT_EQ(CharAt(11, 11), ' ');
  EXPECT_EQ(AttrAt(11, 11), 0x37) << "a new row in the pane's window attribute";
  for (int row = 0; row < 5; ++row) EXPECT_EQ(CharAt(11, 16 + row), '1' + row) << "typing pane";
  EXPECT_EQ(TextAt(35, 6, 16), " Файл JOB1A.RUS ") << "frame untouched";
}

// The typing pane is written to the end of its last row and on while the
// sample pane is the current window: every character and the scroll go to
// the typing pane, and the sample pane keeps its text.
TEST_F(TwoPanesTest, PutCharWritesAndScrollsItsOwnPaneWhicheverWindowIsCurrent) {
  toolkit::WindowWrite("sample", 1, 1, 0x30);
  const auto samplePane = [] {
    std::string rows;
    for (int row = 6; row <= 12; ++row) rows += RowText(row) + "\n";
    return rows;
  };
  const std::string sampleBefore = samplePane();
  for (int row = 1; row <= 6; ++row)
    for (int column = 1; column <= 64; ++column) {
      // Selecting the sample before every character makes each PutChar find the other window
      // current, not just the first.
      sample.Activate();
      typing.PutChar(static_cast<std::uint8_t>('0' + row), 0x71);
    }
  sample.Activate();
  // 6 x 64 characters have filled the pane without a scroll; this one wraps, pushes the row of 1s
  // out and lands in column 1 of the blank row.
  typing.PutChar('z', 0x40);
  EXPECT_EQ(typing.Row(), 6);
  EXPECT_EQ(typing.Column(), 2);
  for (int row = 0; row < 5; ++row)
    EXPECT_EQ(TextAt(11, 16 + row, 64), std::string(64, static_cast<char>('2' + row)))
        << "typing row " << row + 1 << " after the scroll";
  EXPECT_EQ(TextAt(11, 21, 2), "z ");
  EXPECT_EQ(AttrAt(11, 21), 0x40);
  EXPECT_EQ(AttrAt(12, 21), 0x37) << "the new row in the typing pane's window attribute";
  EXPECT_EQ(samplePane(), sampleBefore) << "the sample pane is untouched";
}

TEST_F(TwoPanesTest, AWindowThatCannotBeShownOrSelectedEndsTheProgramWithCode0) {
  struct Failure {
    const char* what;
    std::function<void()> call;
  };
  TextPane offScreen;
  TextPane neverOpened;
  // 81 and 26 lie one past the last column and row of an 80 by 25 screen. The end of the program
  // arrives here as a HaltRequest exception, so one test can go through all the cases.
  const Failure failures[] = {
      {"open past the right edge", [&] { offScreen.Open(70, 6, 81, 12, ""); }},
      {"open below the bottom", [&] { offScreen.Open(10, 20, 75, 26, ""); }},
      {"activate a pane never opened", [&] { neverOpened.Activate(); }},
      {"activate a closed pane",
       [&] {
         typing.Close();
         typing.Activate();
       }},
  };
  for (const Failure& failure : failures) {
    try {
      failure.call();
      ADD_FAILURE() << failure.what << ": the program went on";
    } catch (const platform::HaltRequest& halt) {
      EXPECT_EQ(halt.exitCode, 0) << failure.what;
    }
  }
}

}  // namespace
}  // namespace vedo::exercise
