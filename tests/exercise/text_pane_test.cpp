#include "exercise/text_pane.h"

#include <gtest/gtest.h>

#include "platform/cp866.h"
#include "platform/screen.h"
#include "support/busy_screen.h"
#include "support/console_fixture.h"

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
    platform::Video().textAttr = 0x17;
    platform::ClearScreen();
    pane.Open(10, 15, 75, 22, " Окно вводимого текста "_cp);
  }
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
  EXPECT_EQ(pane.InteriorWidth(), 64);
  EXPECT_EQ(pane.InteriorHeight(), 6);
  EXPECT_EQ(pane.Column(), 1);
  EXPECT_EQ(pane.Row(), 1);
  EXPECT_EQ(TextAt(31, 15, 23), " Окно вводимого текста ");
  EXPECT_EQ(AttrAt(31, 15), 0x74) << "header";
  EXPECT_EQ(CharAt(10, 15), ' ') << "blank frame";
  EXPECT_EQ(AttrAt(10, 15), 0x30);
  EXPECT_EQ(AttrAt(75, 22), 0x30);
  EXPECT_EQ(AttrAt(11, 16), 0x37) << "interior";
  EXPECT_EQ(AttrAt(74, 21), 0x37);
  EXPECT_EQ(AttrAt(76, 16), 0x07) << "shadow";
  EXPECT_EQ(AttrAt(12, 23), 0x07);
}

TEST_F(TextPaneTest, The65thCharacterGoesToColumn1OfRow2) {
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
  Put(std::string(65, 'w'));
  EXPECT_EQ(pane.Row(), 6);
  EXPECT_EQ(CharAt(11, 15 + 5), 'w') << "the full row moved up";
  EXPECT_EQ(CharAt(11, 16), '3');
  EXPECT_EQ(CharAt(11, 21), 'w');
  EXPECT_EQ(CharAt(12, 21), ' ');
  EXPECT_EQ(TextAt(31, 15, 23), " Окно вводимого текста ") << "frame untouched";
}

TEST_F(TextPaneTest, TheMarkerMovesOnAndComesOffTheCellBefore) {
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

TEST_F(TextPaneTest, UnmarkingAtColumn1RecoloursColumn63OfTheRowAbove) {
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
  pane.Close();
  const auto busy = vedo::testing::FillBusyScreen();
  pane.Open(10, 6, 75, 12, " Файл JOB1A.RUS "_cp);
  Put("text");
  pane.MarkNext();
  pane.Close();
  EXPECT_EQ(vedo::testing::Snapshot(), busy);
  EXPECT_EQ(pane.Window(), nullptr);
}

}  // namespace
}  // namespace vedo::exercise
