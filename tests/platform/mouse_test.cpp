/*
 * Checks the mouse services from both ends: reports go in through the scripted console, and
 * pointer position, held state and button words come out. With events enabled, a report that is
 * taken in becomes a word or part of one, depending on the button mode, and the word keeps its own
 * position. Keys and button words are read through the same call, ReadKeyOrButton. Several tests
 * call PumpInput between a report and a change of mode or handler, so that the report is taken in
 * under the old rules.
 */
#include "platform/mouse.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/input.h"
#include "platform/screen.h"
#include "support/console_fixture.h"
#include "support/input_script.h"
#include "support/keys.h"
#include "support/mouse_queries.h"
#include "support/print_case.h"

namespace vedo::platform {
namespace {

using vedo::testing::PrintTo;
using MouseTest = vedo::testing::ConsoleTest;

struct Report {
  // The whole set of buttons held at that moment, not the change since the last report; 0 means
  // all are up.
  std::uint8_t buttons;
  int column, row;
};

struct ButtonWord {
  std::uint16_t word;
  int column, row;
  // The test compares whole vectors of words, which needs equality of the elements.
  bool operator==(const ButtonWord&) const = default;
};

// GoogleTest finds this by the argument's type and uses it in failure messages. The switch back to
// std::dec keeps the coordinates, and whatever is written next, out of hexadecimal.
void PrintTo(const ButtonWord& w, std::ostream* os) {
  *os << std::hex << "0x" << w.word << std::dec << " at (" << w.column << "," << w.row << ")";
}

struct ChordCase {
  const char* name;
  MouseButtonMode mode;
  std::vector<Report> reports;
  std::vector<ButtonWord> words;
};

class MouseButtonWordTest : public vedo::testing::ConsoleTest,
                            public ::testing::WithParamInterface<ChordCase> {};

// Every report is taken in on its own, as a driver would see it, and then
// every button word is read with the position it carries.
TEST_P(MouseButtonWordTest, TurnsReportsIntoWords) {
  const ChordCase& c = GetParam();
  SetMouseButtonMode(c.mode);
  EnableMouseEvents();
  for (const Report& r : c.reports) {
    console.Mouse(r.buttons, r.column, r.row);
    PumpInput(0);
  }
  std::vector<ButtonWord> words;
  while (KeyOrButtonPressed()) {
    const std::uint16_t word = ReadKeyOrButton();
    // The position belongs to the button word read last, so it has to be fetched before the next
    // read replaces it.
    words.push_back({word, MouseLastColumn(), MouseLastRow()});
  }
  EXPECT_EQ(words, c.words);
}

constexpr auto Immediate = MouseButtonMode::Immediate;
constexpr auto Combine = MouseButtonMode::CombineUntilRelease;
constexpr std::uint8_t L = LeftButton, R = RightButton, M = MiddleButton;

// Immediate gives a word at each press, for the whole set then held: adding right to a held left
// gives 0xED00, and letting one go gives nothing. Combine waits until all buttons are up and gives
// one word for the largest set seen, at the position of the release. In the last but one case the
// set grows to three and shrinks to right alone, yet 0xE900 comes out at (5,2). Left followed by
// right alone is a tie of one button each, so left stays.
INSTANTIATE_TEST_SUITE_P(
    Reports, MouseButtonWordTest,
    ::testing::Values(
        ChordCase{"ImmediateLeftClick", Immediate, {{L, 10, 5}, {0, 11, 6}}, {{0xEF00, 10, 5}}},
        ChordCase{"ImmediateRightClick", Immediate, {{R, 3, 4}, {0, 3, 4}}, {{0xEE00, 3, 4}}},
        ChordCase{"ImmediateMiddleClick", Immediate, {{M, 3, 4}, {0, 3, 4}}, {{0xEC00, 3, 4}}},
        ChordCase{"ImmediateEveryPressCounts",
                  Immediate,
                  {{L, 1, 1}, {L | R, 2, 1}, {L, 3, 1}, {0, 4, 1}},
                  {{0xEF00, 1, 1}, {0xED00, 2, 1}}},
        ChordCase{"ImmediateMovesAreNoPresses", Immediate, {{0, 5, 5}, {0, 6, 6}}, {}},
        ChordCase{"CombineLeftClick", Combine, {{L, 10, 5}, {0, 12, 7}}, {{0xEF00, 12, 7}}},
        ChordCase{"CombineLeftThenAlsoRight",
                  Combine,
                  {{L, 5, 5}, {L | R, 6, 5}, {L, 7, 5}, {0, 8, 6}},
                  {{0xED00, 8, 6}}},
        ChordCase{"CombineNothingUntilRelease", Combine, {{L, 5, 5}, {L | R, 6, 5}}, {}},
        ChordCase{"CombineEarlierChordWinsATie",
                  Combine,
                  {{L, 1, 1}, {R, 2, 1}, {0, 3, 1}},
                  {{0xEF00, 3, 1}}},
        ChordCase{"CombineLargestChord",
                  Combine,
                  {{L, 1, 1}, {L | M, 2, 1}, {L | R | M, 3, 1}, {R, 4, 1}, {0, 5, 2}},
                  {{0xE900, 5, 2}}},
        ChordCase{"CombineTwoClicks",
                  Combine,
                  {{R, 1, 1}, {0, 2, 2}, {L, 3, 3}, {0, 4, 4}},
                  {{0xEE00, 2, 2}, {0xEF00, 4, 4}}}),
    [](const auto& info) { return info.param.name; });

// The click is pasted ahead of the key, so order of arrival alone would give the button first.
TEST_F(MouseTest, AWaitingKeyComesBeforeAButton) {
  EnableMouseEvents();
  console.Paste(
      {InputEvent::Mouse(LeftButton, 5, 5), InputEvent::Mouse(0, 5, 5), InputEvent::Key(0x011B)});
  EXPECT_EQ(ReadKeyOrButton(), 0x011B);
  EXPECT_EQ(ReadKeyOrButton(), keys::MouseLeft);
}

TEST_F(MouseTest, PastedClicksAreBoundedLikeKeys) {
  EnableMouseEvents();
  for (int i = 0; i < 40; ++i)
    console.Paste({InputEvent::Mouse(LeftButton, 5, 5), InputEvent::Mouse(0, 5, 5)});
  std::size_t presses = 0;
  while (KeyOrButtonPressed() && ReadKeyOrButton() == keys::MouseLeft) ++presses;
  // Forty clicks leave only as many words as the key buffer would hold; the loop ends when nothing
  // waits or some other word comes.
  EXPECT_EQ(presses, KeyBufferSize);
}

TEST_F(MouseTest, ReadKeyOrButtonWaitsForAPress) {
  EnableMouseEvents();
  testing::InputScript script(console, {testing::C(7, 8, RightButton)});
  EXPECT_EQ(ReadKeyOrButton(), keys::MouseRight);
  EXPECT_TRUE(script.Done()) << "the click came at a wait";
  EXPECT_EQ(MouseLastColumn(), 7);
  EXPECT_EQ(MouseLastRow(), 8);
}

// EnableMouseEvents is not called here. The held state follows the reports all the same, and
// ReadKeyOrButton still serves keys.
TEST_F(MouseTest, WithEventsOffButtonsGiveNoWordsButStillShowAsHeld) {
  console.Mouse(LeftButton, 4, 4);
  EXPECT_TRUE(MouseButtonDown());
  EXPECT_FALSE(KeyOrButtonPressed());
  console.Mouse(0, 4, 4);
  EXPECT_FALSE(MouseButtonDown());
  console.Key(0x1E61);
  EXPECT_EQ(ReadKeyOrButton(), 0x1E61);
  EXPECT_FALSE(KeyOrButtonPressed());
}

TEST_F(MouseTest, TurningEventsOffDropsWaitingPresses) {
  EnableMouseEvents();
  console.Click(4, 4);
  // Turns the click into a waiting word first, so that it is the word that gets dropped and not a
  // report still unread.
  PumpInput(0);
  DisableMouseEvents();
  EXPECT_FALSE(KeyOrButtonPressed());
}

TEST_F(MouseTest, ButtonDownIsHeldStateInEveryMode) {
  EnableMouseEvents();
  SetMouseButtonMode(MouseButtonMode::CombineUntilRelease);
  console.Mouse(RightButton, 4, 4);
  // In this mode no word exists until the release, so the held state cannot be derived from the
  // words.
  EXPECT_TRUE(MouseButtonDown());
  console.Mouse(0, 4, 4);
  EXPECT_FALSE(MouseButtonDown());
}

TEST_F(MouseTest, NoDriverNoButtons) {
  console.SetMousePresent(false);
  console.Mouse(LeftButton, 4, 4);
  EXPECT_FALSE(MousePresent());
  EXPECT_FALSE(MouseButtonDown());
  // Without a mouse the request to show the pointer has no effect.
  ShowMouse();
  EXPECT_FALSE(CurrentMousePointer().visible);
}

// A press that began under other rules, or before the handler was
// installed, must not come out later as a phantom button.
TEST_F(MouseTest, AChordDoesNotOutliveAModeChange) {
  EnableMouseEvents();
  SetMouseButtonMode(MouseButtonMode::CombineUntilRelease);
  console.Mouse(LeftButton, 1, 1);
  PumpInput(0);
  // The left press must be forgotten here. Its release passes under Immediate, which gives no word
  // for it, so a chord kept open would meet the right click below as a tie, and the earlier left
  // would win: the read would give MouseLeft.
  SetMouseButtonMode(MouseButtonMode::Immediate);
  console.Mouse(0, 1, 1);
  PumpInput(0);
  SetMouseButtonMode(MouseButtonMode::CombineUntilRelease);
  console.Click(2, 2, RightButton);
  EXPECT_EQ(ReadKeyOrButton(), keys::MouseRight);
  EXPECT_FALSE(KeyOrButtonPressed());
}

TEST_F(MouseTest, AChordDoesNotOutliveTheEventHandler) {
  SetMouseButtonMode(MouseButtonMode::CombineUntilRelease);
  EnableMouseEvents();
  console.Mouse(LeftButton, 1, 1);
  PumpInput(0);
  DisableMouseEvents();
  EnableMouseEvents();
  // Were the press remembered from before the handler was removed, this release would complete it
  // and give a left button word at (1,1).
  console.Mouse(0, 1, 1);
  PumpInput(0);
  EXPECT_FALSE(KeyOrButtonPressed());
}

TEST_F(MouseTest, MouseWindowConfinesThePointer) {
  MouseGotoXY(1, 1);
  // Setting the window moves a pointer that lies outside it at once, without waiting for a report:
  // (1,1) becomes (10,5).
  MouseWindow({10, 5, 20, 15});
  EXPECT_EQ(MouseColumn(), 10);
  EXPECT_EQ(MouseRow(), 5);

  // Column and row are confined separately, so (1,25) goes to (10,15). The same limits hold for a
  // pointer set by the program and for one reported by the console.
  const struct {
    int column, row, expectColumn, expectRow;
  } cases[] = {{30, 20, 20, 15}, {15, 10, 15, 10}, {1, 25, 10, 15}, {80, 1, 20, 5}};
  for (const auto& c : cases) {
    MouseGotoXY(c.column, c.row);
    EXPECT_EQ(MouseColumn(), c.expectColumn) << "goto " << c.column << "," << c.row;
    EXPECT_EQ(MouseRow(), c.expectRow) << "goto " << c.column << "," << c.row;
    console.Mouse(0, c.column, c.row);
    PumpInput(0);
    EXPECT_EQ(MouseColumn(), c.expectColumn) << "report " << c.column << "," << c.row;
    EXPECT_EQ(MouseRow(), c.expectRow) << "report " << c.column << "," << c.row;
  }
}

// The click at (2,2) lies outside the window, and its word carries the corner (10,5), the same
// place MouseColumn and MouseRow would show.
TEST_F(MouseTest, ButtonWordsCarryTheConfinedPosition) {
  EnableMouseEvents();
  MouseWindow({10, 5, 20, 15});
  console.Click(2, 2);
  EXPECT_EQ(ReadKeyOrButton(), keys::MouseLeft);
  EXPECT_EQ(MouseLastColumn(), 10);
  EXPECT_EQ(MouseLastRow(), 5);
}

TEST_F(MouseTest, MouseWindowStaysOnTheScreen) {
  // The window itself is cut to the screen, so its edges become 1 and ScreenWidth, 1 and
  // ScreenHeight.
  MouseWindow({-5, 0, 200, 99});
  MouseGotoXY(200, 99);
  EXPECT_EQ(MouseColumn(), ScreenWidth);
  EXPECT_EQ(MouseRow(), ScreenHeight);
  MouseGotoXY(-3, -3);
  EXPECT_EQ(MouseColumn(), 1);
  EXPECT_EQ(MouseRow(), 1);
}

TEST_F(MouseTest, ButtonKeyWords) {
  EXPECT_EQ(keys::MouseLeft, 0xEF00);
  EXPECT_EQ(keys::MouseRight, 0xEE00);
  EXPECT_EQ(keys::MouseBoth, 0xED00);
  // The high bytes fit 0xF0 less the button set, with left 1, right 2 and middle 4: both is 0xF0 -
  // 3 = 0xED, all three 0xE9. The refused words below are the neighbours on either side, 0xF0 for
  // no button and 0xE8 for a set of eight, then a word with a nonzero low byte and an ordinary
  // key.
  for (std::uint8_t buttons = 1; buttons <= 7; ++buttons) {
    EXPECT_TRUE(keys::IsMouseButton(keys::MouseButton(buttons))) << int{buttons};
  }
  EXPECT_FALSE(keys::IsMouseButton(0xF000));
  EXPECT_FALSE(keys::IsMouseButton(0xE800));
  EXPECT_FALSE(keys::IsMouseButton(0xEF01));
  EXPECT_FALSE(keys::IsMouseButton(0x3B00));
}

}  // namespace
}  // namespace vedo::platform

namespace vedo::platform {
namespace {

// Both consoles report a button let go beyond the screen through this: at
// the nearest cell of the edge, corners included; a cell on the screen
// stays where it is.
TEST(MouseOnScreenTest, ACellOffTheScreenIsTheNearestCellOfItsEdge) {
  // Each axis is brought into range by itself, columns to 1..80 and rows to 1..25, so (-1,30)
  // becomes (1,25). The buttons pass through unchanged.
  const struct {
    int column, row;
    int shownColumn, shownRow;
  } cases[] = {{1, 1, 1, 1},   {80, 25, 80, 25}, {40, 12, 40, 12}, {0, 12, 1, 12},
               {81, 12, 80, 12}, {40, 0, 40, 1},  {40, 26, 40, 25}, {-7, -3, 1, 1},
               {200, 90, 80, 25}, {-1, 30, 1, 25}};
  for (const auto& c : cases) {
    const InputEvent event = MouseOnScreen(LeftButton, c.column, c.row);
    EXPECT_EQ(event.kind, InputEvent::Kind::Mouse);
    EXPECT_EQ(event.buttons, LeftButton);
    EXPECT_EQ(event.column, c.shownColumn) << c.column << "," << c.row;
    EXPECT_EQ(event.row, c.shownRow) << c.column << "," << c.row;
  }
}

}  // namespace
}  // namespace vedo::platform
