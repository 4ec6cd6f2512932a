/*
 * Checks NumberEditor: which entries it accepts as a number in range, and how it reports the
 * others, by a beep or by a message over the field. A rejected entry keeps the editor open, so
 * each script has to go on to a valid entry or Esc. NumberEditorEntries runs a table of key lists
 * in one range, NumberEditorText tries signs and 16-bit limits in several ranges, and
 * NumberEditorMessage reads the screen around a wide prompt and finds the width at which the beep
 * gives way to the message.
 */
#include "toolkit/number_editor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/screen.h"
#include "support/console_fixture.h"
#include "support/input_script.h"
#include "support/keys.h"
#include "support/print_case.h"

namespace vedo::toolkit {
namespace {

using vedo::testing::PrintTo;
using namespace platform;

using namespace vedo::testing::keys;
using vedo::testing::AttrAt;
using vedo::testing::CharAt;
using vedo::testing::InputScript;
using vedo::testing::K;
using vedo::testing::KeyScript;
using vedo::testing::RowText;
using vedo::testing::T;
using vedo::testing::TextAt;

// Lies inside 1 to 5000, so that Enter alone is accepted, and is what must remain in the number
// after Esc.
constexpr std::int16_t StartNumber = 50;

// One run of the editor from StartNumber: the keys to play, then the number, flag, count of beeps
// and field text expected at the end.
struct NumberCase {
  const char* name;
  std::vector<std::uint16_t> keys;  // every edit, to a valid entry or Esc
  std::int16_t number;
  bool escaped;
  std::size_t beeps;
  const char* field;  // what the field shows afterwards: the number as stored
};

void PrintTo(const NumberCase& c, std::ostream* os) {
  *os << c.name;
}

class NumberEditorEntries : public testing::ConsoleTest,
                            public ::testing::WithParamInterface<NumberCase> {};

// The line-count entry: a one-blank prompt, five characters, 1..5000.
TEST_P(NumberEditorEntries, AcceptsOnlyWholeNumbersInRange) {
  const NumberCase& c = GetParam();
  // The keys are all queued before the editor starts, so a list that did not end the editing would
  // leave it without input.
  for (const auto word : c.keys) console.Key(word);
  std::int16_t number = StartNumber;
  // Starts as the opposite of the expected value, so the editor has to set it.
  bool escaped = !c.escaped;
  NumberEditor({.prompt = " ",
                .column = 60,
                .row = 7,
                .width = 5,
                .promptAttr = 0x70,
                .textAttr = 0x70,
                .low = 1,
                .high = 5000},
               escaped, number);
  EXPECT_EQ(number, c.number);
  EXPECT_EQ(escaped, c.escaped);
  EXPECT_EQ(console.BeepCount(), c.beeps);
  // Each rejection must sound the same short tone, so its pitch and length are checked along with
  // the count.
  for (const auto& tone : console.Tones()) {
    EXPECT_EQ(tone.hertz, 150u);
    EXPECT_EQ(tone.durationMs, 7u);
  }
  // The field is one cell wider than the five characters it takes; after the one-blank prompt at
  // column 60 it covers columns 61 to 66.
  std::string field = c.field;
  field.resize(6, ' ');
  EXPECT_EQ(TextAt(61, 7, 6), field);
  EXPECT_EQ(console.Pending(), 0u) << "the editor ended before the script did";
}

// A rejected text returns as a start text does: typing replaces it, an editing key keeps it. So
// "abc", Enter, "12", Enter gives 12 after one beep, while "5001", Enter, Backspace, Enter
// shortens the rejected text to "500" and is accepted.
const NumberCase NumberCases[] = {
    {"Zero", KeyScript({"0", Enter, "7", Enter}), 7, false, 1, "7"},
    {"UpperBound", KeyScript({"5000", Enter}), 5000, false, 0, "5000"},
    {"LowerBound", KeyScript({"1", Enter}), 1, false, 0, "1"},
    {"AboveRange", KeyScript({"5001", Enter, Esc}), StartNumber, true, 1, "50"},
    {"NotANumber", KeyScript({"abc", Enter, "12", Enter}), 12, false, 1, "12"},
    {"Empty", KeyScript({CtrlChar('Y'), Enter, Esc}), StartNumber, true, 1, "50"},
    {"Negative", KeyScript({"-3", Enter, Esc}), StartNumber, true, 1, "50"},
    {"Esc", {Esc}, StartNumber, true, 0, "50"},
    {"StartNumberAccepted", {Enter}, StartNumber, false, 0, "50"},
    {"BlanksAround", KeyScript({" 42 ", Enter}), 42, false, 0, "42"},
    {"PlusSign", KeyScript({"+7", Enter}), 7, false, 0, "7"},
    {"LeadingZeros", KeyScript({"0042", Enter}), 42, false, 0, "42"},
    {"SignAlone", KeyScript({"-", Enter, Esc}), StartNumber, true, 1, "50"},
    {"DigitsThenLetter", KeyScript({"12x", Enter, Esc}), StartNumber, true, 1, "50"},
    {"BeyondSixteenBits", KeyScript({"99999", Enter, Esc}), StartNumber, true, 1, "50"},
    {"TwoRejections", KeyScript({"0", Enter, "abc", Enter, "9", Enter}), 9, false, 2, "9"},
    // The rejected text comes back for editing.
    {"RejectedTextEditedAgain", KeyScript({"5001", Enter, Backspace, Enter}), 500, false, 1, "500"},
};

INSTANTIATE_TEST_SUITE_P(LineCount, NumberEditorEntries, ::testing::ValuesIn(NumberCases),
                         [](const auto& info) { return std::string(info.param.name); });

using NumberEditorText = testing::ConsoleTest;

// What counts as a whole number, in ranges that take zero and the ends of
// the 16-bit range.
TEST_F(NumberEditorText, ReadsSignAndDigitsWithinSixteenBits) {
  struct Entry {
    std::int16_t low, high;
    const char* text;
    bool accepted;
    std::int16_t number;
  };
  // Values just past the 16-bit limits must be refused, not wrapped: 32768 may not come back as
  // -32768.
  const Entry entries[] = {
      {-10, 10, "0", true, 0},
      {-10, 10, "-0", true, 0},
      {-10, 10, "-10", true, -10},
      {-10, 10, "-11", false, 0},
      {-10, 10, "", false, 0},
      {-10, 10, "-", false, 0},
      {-10, 10, "+", false, 0},
      {-10, 10, "+-5", false, 0},
      {-10, 10, "-+5", false, 0},
      {-10, 10, "+5", true, 5},
      {-10, 10, "1 2", false, 0},
      {-32768, 32767, "-32768", true, -32768},
      {-32768, 32767, "32767", true, 32767},
      {-32768, 32767, "32768", false, 0},
      {-32768, 32767, "-32769", false, 0},
  };
  for (const Entry& e : entries) {
    SCOPED_TRACE(e.text);
    // The console goes on counting beeps through the whole loop, so each entry compares with the
    // count before it.
    const std::size_t beepsBefore = console.BeepCount();
    // Ctrl-Y empties the field first, which lets the entry "" test an empty text. The Esc is there
    // for rejected entries; an accepted one has already ended the editor at Enter.
    InputScript script(console, {K(CtrlChar('Y')), T(e.text), K(Enter), K(Esc)});
    // No accepted entry equals 99, so finding it afterwards means that the number was left alone.
    std::int16_t number = 99;
    bool escaped = false;
    NumberEditor({.prompt = " ",
                  .column = 10,
                  .row = 3,
                  .width = 6,
                  .promptAttr = 0x70,
                  .textAttr = 0x70,
                  .low = e.low,
                  .high = e.high},
                 escaped, number);
    EXPECT_EQ(escaped, !e.accepted);
    EXPECT_EQ(number, e.accepted ? e.number : 99);
    EXPECT_EQ(console.BeepCount() - beepsBefore, e.accepted ? 0u : 1u);
  }
}

// Fills the screen with '#' so that the tests can see exactly which cells the message covers and
// restores.
class NumberEditorMessage : public testing::ConsoleTest {
 protected:
  void SetUp() override {
    ConsoleTest::SetUp();
    FillRect(ScreenRect, Cell{'#', 0x07});
  }
};

// 36 prompt characters and a field of 6 cells: columns 2..43 of row 10.
constexpr std::string_view WidePrompt = "Lines in every exercise, 1 to 5000: ";

TEST_F(NumberEditorMessage, WidePromptShowsMessageUntilAKeyThenRestores) {
  std::string messageRow, restoredRow;
  InputScript script(console, {T("abc"), K(Enter),
                               [&] {
                                 // Reads columns 1 to 45: one cell before the prompt, the 42 of
                                 // prompt and field, and two after them.
                                 messageRow = TextAt(1, 10, 45);
                                 EXPECT_EQ(AttrAt(2, 10), 0x1E);
                                 EXPECT_EQ(AttrAt(43, 10), 0x1E);
                               },
                               K('x'), [&] { restoredRow = TextAt(1, 10, 45); }, K(Esc)});
  std::int16_t number = StartNumber;
  bool escaped = false;
  NumberEditor({.prompt = WidePrompt,
                .column = 2,
                .row = 10,
                .width = 5,
                .promptAttr = 0x1E,
                .textAttr = 0x30,
                .low = 1,
                .high = 5000},
               escaped, number);

  // The message has 32 characters and is padded with ten blanks to cover all 42 cells, in the
  // prompt's attribute even where the field was.
  EXPECT_EQ(messageRow, "#Invalid number. Press any key...          ##");
  // The key that ends the message is not typed: the rejected text is back.
  EXPECT_EQ(restoredRow, "#" + std::string(WidePrompt) + "abc   ##");
  // Column 2 + 36 = 38 is the field's first cell and 37 the prompt's last, so both attributes are
  // back on their own sides.
  EXPECT_EQ(AttrAt(38, 10), 0x30);
  EXPECT_EQ(AttrAt(37, 10), 0x1E);
  EXPECT_TRUE(escaped);
  EXPECT_EQ(number, StartNumber);
  EXPECT_EQ(console.BeepCount(), 0u);
  EXPECT_EQ(TextAt(1, 10, 45), "#" + std::string(WidePrompt) + "50    ##");
}

// Prompt and field up to 32 cells beep; one cell more shows the message.
TEST_F(NumberEditorMessage, BeepsUpToThirtyTwoCells) {
  for (const int promptLength : {26, 27}) {
    SCOPED_TRACE(promptLength);
    const std::string prompt(static_cast<std::size_t>(promptLength), ':');
    const std::size_t beepsBefore = console.BeepCount();
    bool sawMessage = false;
    // Where the message appears, the first Esc only dismisses it and the second ends the editing;
    // where the editor beeps, the first Esc is enough.
    InputScript script(
        console,
        {T("0"), K(Enter), [&] { sawMessage = TextAt(1, 12, 7) == "Invalid"; }, K(Esc), K(Esc)});
    std::int16_t number = StartNumber;
    bool escaped = false;
    NumberEditor({.prompt = prompt,
                  .column = 1,
                  .row = 12,
                  .width = 5,
                  .promptAttr = 0x70,
                  .textAttr = 0x70,
                  .low = 1,
                  .high = 5000},
                 escaped, number);
    // The field takes width + 1 cells: 26 + 5 + 1 = 32 still beeps, 27 + 5 + 1 = 33 shows the
    // message.
    const bool wide = promptLength + 5 + 1 > 32;
    EXPECT_EQ(sawMessage, wide);
    EXPECT_EQ(console.BeepCount() - beepsBefore, wide ? 0u : 1u);
    EXPECT_TRUE(escaped);
  }
}

}  // namespace
}  // namespace vedo::toolkit
