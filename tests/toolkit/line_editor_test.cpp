/*
 * Runs LineEditor against a scripted console and checks the text and escape flag it gives back,
 * the cells it draws and the state it leaves behind. A table of cases feeds LineEditorKeys, where
 * one test body plays a list of keys and then an end key. LineEditorScreen holds the tests that
 * look at the screen itself, at windows, the cursor, the break check and the mouse. An InputScript
 * is set up before each LineEditor call, since the call returns only after an end key; lambdas
 * between the inputs look at the state while editing is still going on.
 */
#include "toolkit/line_editor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/cp866.h"
#include "platform/input.h"
#include "platform/mouse.h"
#include "platform/screen.h"
#include "support/console_fixture.h"
#include "support/input_script.h"
#include "support/keys.h"
#include "support/mouse_queries.h"
#include "support/print_case.h"
#include "toolkit/window.h"

namespace vedo::toolkit {
namespace {

using vedo::testing::PrintTo;
using namespace platform;

using namespace vedo::testing::keys;
using vedo::testing::AttrAt;
using vedo::testing::C;
using vedo::testing::CharAt;
using vedo::testing::InputScript;
using vedo::testing::K;
using vedo::testing::Keys;
using vedo::testing::KeyScript;
using vedo::testing::RowText;
using vedo::testing::T;
using vedo::testing::TextAt;

// With no window current, a field's position and the screen cell it lands on have the same
// numbers, so tests use these both to place the field and to read it back.
constexpr int Row = 5, Column = 3;
constexpr std::string_view PromptText = "Name: ";
// The 6 is the length of PromptText and must change with it: the field starts at column 3 + 6 = 9.
constexpr int FieldColumn = Column + 6;
// Three different values, so that an attribute read back tells whether a cell was drawn as prompt,
// as plain text or as a control character.
constexpr std::uint8_t PromptAttr = 0x1E, TextAttr = 0x30, CtrlAttr = 0x7C;
// The field most tests edit in: the prompt at (Column, Row), ten characters.
constexpr LineField Field = {.prompt = PromptText,
                              .column = Column,
                              .row = Row,
                              .maxLength = 10,
                              .promptAttr = PromptAttr,
                              .textAttr = TextAttr,
                              .ctrlAttr = CtrlAttr};

// One editing session: start is the text given to the editor, keys are played first, then endKey
// closes the editor, and expected and escaped are what must come back.
struct LineCase {
  const char* name;
  const char* start;  // UTF-8
  int maxLength;
  std::vector<std::uint16_t> keys;
  std::uint16_t endKey;
  const char* expected;  // UTF-8
  bool escaped;
  int cursor;  // cells from the field's start before the end key; -1: not checked
};

// Being no template, this overload is chosen over the NamedCase one brought in above; the output
// is the same name.
void PrintTo(const LineCase& c, std::ostream* os) {
  *os << c.name;
}

class LineEditorKeys : public testing::ConsoleTest,
                       public ::testing::WithParamInterface<LineCase> {};

TEST_P(LineEditorKeys, EditsText) {
  const LineCase& c = GetParam();
  int cursor = -1;
  // The cursor is recorded between the last editing key and the end key, because the editor puts
  // the cursor back where it was when it returns.
  InputScript script(
      console, {Keys(c.keys), [&] { cursor = Video().cursorColumn - FieldColumn; }, K(c.endKey)});
  // The editor works on CP866, one byte to a cell, while the table is written in UTF-8; both the
  // start text and the expected text are converted.
  std::string text = Utf8ToCp866(c.start);
  // Starts as the opposite of the expected value, so the check fails if the editor leaves the flag
  // alone.
  bool escaped = !c.escaped;
  LineField field = Field;
  field.maxLength = c.maxLength;
  LineEditor(field, escaped, text);
  EXPECT_EQ(text, Utf8ToCp866(c.expected));
  EXPECT_EQ(escaped, c.escaped);
  if (c.cursor >= 0) {
    EXPECT_EQ(cursor, c.cursor);
  }
}

// The cursor is counted before the end key trims the text, so it can lie beyond the expected
// result. In CtrlTOnLastWord, Ctrl-F goes from 0 to 4, Ctrl-T deletes "two" and leaves "one " with
// the cursor at 4, and Enter gives back "one". In InnerBlanksStay six characters are typed, so the
// cursor is at 6 although "a b" has three. Typing as the first key replaces the start text, which
// is why cases that want to add to it begin with some other key, even one that does nothing, such
// as F1.
const LineCase LineCases[] = {
    {"EnterKeepsText", "Man", 10, {}, Enter, "Man", false, 3},
    {"FirstPrintableKeyReplacesText", "Man", 10, KeyScript({"Bob"}), Enter, "Bob", false, 3},
    {"FirstBlankReplacesText", "Man", 10, KeyScript({" x"}), Enter, "x", false, 2},
    {"EditingKeyFirstKeepsText", "Man", 10, KeyScript({Backspace, "x"}), Enter, "Max", false, 3},
    {"EscRestoresText", "Man", 10, KeyScript({"Bo"}), Esc, "Man", true, 2},
    {"CtrlBreakRestoresText", "Man", 10, KeyScript({"Bo"}), CtrlBreak, "Man", true, 2},
    {"EscGivesOldTextUntrimmed", " Man ", 10, {Left}, Esc, " Man ", true, 4},
    {"F1DoesNothing", "Man", 10, KeyScript({F1, "x"}), Enter, "Manx", false, 4},
    {"UnknownKeysDoNothing", "Man", 10, KeyScript({F2, Tab, "x"}), Enter, "Manx", false, 4},
    {"BrokenSequenceIsDropped", "Man", 10, KeyScript({CtrlChar('Q'), "zx"}), Enter, "Manx", false,
     4},
    {"CtrlRRestoresAndGoesOn", "Man", 10, KeyScript({"Bo", CtrlChar('R'), "x"}), Enter, "Manx",
     false, 4},
    {"CtrlQCtrlLRestores", "Man", 10, KeyScript({"Bo", CtrlChar('Q'), CtrlChar('L'), "x"}), Enter,
     "Manx", false, 4},
    {"CtrlQSmallLRestores", "Man", 10, KeyScript({"Bo", CtrlChar('Q'), "lx"}), Enter, "Manx", false,
     4},
    {"HomeGoesToStart", "Man", 10, KeyScript({Home, "x"}), Enter, "xMan", false, 1},
    {"CtrlQCtrlSGoesToStart", "Man", 10, KeyScript({CtrlChar('Q'), CtrlChar('S'), "x"}), Enter,
     "xMan", false, 1},
    {"EndGoesToEnd", "Man", 10, KeyScript({Home, End, "x"}), Enter, "Manx", false, 4},
    {"CtrlQCtrlDGoesToEnd", "Man", 10, KeyScript({Home, CtrlChar('Q'), CtrlChar('D'), "x"}), Enter,
     "Manx", false, 4},
    {"CtrlQCapitalDGoesToEnd", "Man", 10, KeyScript({Home, CtrlChar('Q'), "Dx"}), Enter, "Manx",
     false, 4},
    {"LeftMovesBack", "Man", 10, KeyScript({Left, "x"}), Enter, "Maxn", false, 3},
    {"CtrlSMovesBack", "Man", 10, KeyScript({CtrlChar('S'), "x"}), Enter, "Maxn", false, 3},
    {"LeftStopsAtStart", "ab", 10, KeyScript({Home, Left, "x"}), Enter, "xab", false, 1},
    {"RightMovesOn", "Man", 10, KeyScript({Home, Right, "x"}), Enter, "Mxan", false, 2},
    {"CtrlDMovesOn", "Man", 10, KeyScript({Home, CtrlChar('D'), "x"}), Enter, "Mxan", false, 2},
    {"RightStopsAtEnd", "ab", 10, KeyScript({Right, "x"}), Enter, "abx", false, 3},
    {"CtrlLeftGoesToWordStart", "one two", 10, {CtrlLeft}, Enter, "one two", false, 4},
    {"CtrlAGoesBackTwoWords",
     "one two",
     10,
     {CtrlChar('A'), CtrlChar('A')},
     Enter,
     "one two",
     false,
     0},
    {"CtrlLeftSkipsBlanks", "one  two  ", 12, KeyScript({CtrlLeft, "x"}), Enter, "one  xtwo", false,
     6},
    {"CtrlRightGoesToNextWord", "one two", 10, {Home, CtrlRight}, Enter, "one two", false, 4},
    {"CtrlFStopsAtEnd",
     "one two",
     10,
     {Home, CtrlChar('F'), CtrlChar('F'), CtrlChar('F')},
     Enter,
     "one two",
     false,
     7},
    {"BackspaceDeletesLeft", "Man", 10, {Backspace}, Enter, "Ma", false, 2},
    {"CtrlHDeletesLeft", "Man", 10, {Left, CtrlH}, Enter, "Mn", false, 1},
    {"CtrlBackspaceDeletesLeft", "Man", 10, {CtrlBackspace}, Enter, "Ma", false, 2},
    {"BackspaceAtStartDoesNothing", "Man", 10, {Home, Backspace}, Enter, "Man", false, 0},
    {"DelDeletesAtCursor", "Man", 10, {Home, Del}, Enter, "an", false, 0},
    {"CtrlGDeletesAtCursor", "Man", 10, {Home, CtrlChar('G')}, Enter, "an", false, 0},
    {"DelAtEndDoesNothing", "Man", 10, {Del}, Enter, "Man", false, 3},
    {"CtrlEndDeletesToEnd", "Man", 10, {Home, Right, CtrlEnd}, Enter, "M", false, 1},
    {"CtrlQCtrlYDeletesToEnd",
     "Man",
     10,
     {Home, Right, CtrlChar('Q'), CtrlChar('Y')},
     Enter,
     "M",
     false,
     1},
    {"CtrlHomeDeletesToStart", "Man", 10, {Left, CtrlHome}, Enter, "n", false, 0},
    {"CtrlYDeletesAll", "Man", 10, {CtrlChar('Y')}, Enter, "", false, 0},
    {"CtrlXDeletesAll", "Man", 10, {CtrlChar('X')}, Enter, "", false, 0},
    {"CtrlTDeletesWordAndBlanks",
     "one two three",
     15,
     {Home, CtrlChar('F'), CtrlChar('T')},
     Enter,
     "one three",
     false,
     4},
    {"CtrlTDeletesRestOfWord",
     "one two",
     10,
     {Home, Right, CtrlChar('T')},
     Enter,
     "otwo",
     false,
     1},
    {"CtrlTOnLastWord",
     "one two",
     10,
     {Home, CtrlChar('F'), CtrlChar('T')},
     Enter,
     "one",
     false,
     4},
    {"InsSwitchesToOvertype", "Man", 10, KeyScript({Home, Ins, "B"}), Enter, "Ban", false, 1},
    {"InsTwiceInsertsAgain", "Man", 10, KeyScript({Home, Ins, Ins, "B"}), Enter, "BMan", false, 1},
    {"OvertypeAtEndAppends", "Man", 10, KeyScript({Ins, "x"}), Enter, "Manx", false, 4},
    {"FullTextRefusesInsert", "abcde", 5, KeyScript({Home, Right, "x"}), Enter, "abcde", false, 1},
    {"TypingStopsAtMaxLength", "", 3, KeyScript({"abcd"}), Enter, "abc", false, 3},
    {"OvertypeInFullTextReplaces", "abc", 3, KeyScript({Home, Ins, "x"}), Enter, "xbc", false, 1},
    {"OvertypeAtEndOfFullTextRefused", "abc", 3, KeyScript({Ins, "x"}), Enter, "abc", false, 3},
    {"LongStartTextIsCut", "abcdefgh", 5, {}, Enter, "abcde", false, 5},
    {"CtrlPTypesControlCharacter", "", 10, {CtrlChar('P'), CtrlChar('A')}, Enter, "\x01", false, 1},
    {"CtrlPTypesEnter", "ab", 10, {CtrlChar('P'), Enter}, Enter, "ab\r", false, 3},
    {"CtrlPTypesEsc", "ab", 10, {CtrlChar('P'), Esc}, Enter, "ab\x1B", false, 3},
    {"CtrlPTypesPrintableWithoutClearing", "ab", 10, KeyScript({CtrlChar('P'), "c"}), Enter, "abc",
     false, 3},
    {"CtrlPSkipsKeyWithoutCharacter", "ab", 10, KeyScript({CtrlChar('P'), Home, "x"}), Enter, "abx",
     false, 3},
    {"CyrillicIsTyped", "Man", 10, {0xAC, 0xA8, 0xE0}, Enter, "мир", false, 3},
    {"InnerBlanksStay", "", 10, KeyScript({"  a b "}), Enter, "a b", false, 6},
    {"OnlyBlanksGiveEmptyText", "Man", 10, KeyScript({"  "}), Enter, "", false, 2},
};

// The name becomes part of the test's name, so GoogleTest needs it unique in the table and made of
// letters, digits and underscores only.
INSTANTIATE_TEST_SUITE_P(Keys, LineEditorKeys, ::testing::ValuesIn(LineCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Covers the screen with a known cell before each test, so that anything drawn outside the
// expected prompt and field shows up as a missing '#'.
class LineEditorScreen : public testing::ConsoleTest {
 protected:
  void SetUp() override {
    ConsoleTest::SetUp();
    // Attribute 0x07 is none of the three that the field uses, so a stray write is noticed by its
    // colour as well as by its character.
    FillRect(ScreenRect, Cell{'#', 0x07});
  }
  void TearDown() override {
    // Tests make a local FramedWindow current, and it has gone out of scope by now; the current
    // window is cleared before the base class tears down.
    SetCurrentWindow(nullptr);
    ConsoleTest::TearDown();
  }

  // Prompt, then the field of maxLength + 1 cells, with untouched cells on
  // either side.
  static void ExpectField(int row, int promptColumn, std::string_view prompt,
                          std::string_view shown, int fieldWidth) {
    // Taken from the prompt actually passed, since some tests use another prompt or position than
    // Field does.
    const int fieldColumn = promptColumn + static_cast<int>(prompt.size());
    EXPECT_EQ(CharAt(promptColumn - 1, row), '#');
    EXPECT_EQ(TextAt(promptColumn, row, static_cast<int>(prompt.size())), prompt);
    for (int i = 0; i < static_cast<int>(prompt.size()); ++i)
      EXPECT_EQ(AttrAt(promptColumn + i, row), PromptAttr);
    // Cells after the text must be blanks in the field's attribute. For "Man" and a width of 11
    // that means three letters and eight blanks.
    std::string padded(shown);
    padded.resize(static_cast<std::size_t>(fieldWidth), ' ');
    EXPECT_EQ(TextAt(fieldColumn, row, fieldWidth), padded);
    for (int i = 0; i < fieldWidth; ++i) EXPECT_EQ(AttrAt(fieldColumn + i, row), TextAttr);
    // The first cell past the field. With Field it is column 9 + 11 = 20; the eleventh cell leaves
    // room for the cursor after ten characters.
    EXPECT_EQ(CharAt(fieldColumn + fieldWidth, row), '#');
    EXPECT_EQ(AttrAt(fieldColumn + fieldWidth, row), 0x07);
  }
};

TEST_F(LineEditorScreen, DrawsPromptAndFieldWhileEditingAndAfter) {
  // The first check runs before any key, when the cursor stands after "Man" at column 9 + 3 = 12.
  // The typed " Bob " then replaces the old text and keeps its blanks on the screen until Enter
  // trims them.
  InputScript script(
      console, {[] {
                  ExpectField(Row, Column, PromptText, "Man", 11);
                  EXPECT_EQ(Video().cursorColumn, FieldColumn + 3);
                  EXPECT_EQ(Video().cursorRow, Row);
                },
                T(" Bob "), [] { ExpectField(Row, Column, PromptText, " Bob ", 11); }, K(Enter)});
  std::string text = "Man";
  bool escaped = true;
  LineEditor(Field, escaped, text);
  // The field is left showing the text given back.
  ExpectField(Row, Column, PromptText, "Bob", 11);
}

// After Esc the field has to be redrawn, not just the string restored: "Bob" was on the screen
// when the key came.
TEST_F(LineEditorScreen, EscLeavesOldTextInField) {
  InputScript script(console, {T("Bob"), K(Esc)});
  std::string text = "Man";
  bool escaped = false;
  LineEditor(Field, escaped, text);
  ExpectField(Row, Column, PromptText, "Man", 11);
}

TEST_F(LineEditorScreen, ControlCharacterShowsAsLetterInItsOwnAttribute) {
  // Ctrl-P makes the next key go into the text as a character, so Ctrl-A and Ctrl-Z arrive as 0x01
  // and 0x1A instead of acting as commands.
  InputScript script(
      console, {Keys({CtrlChar('P'), CtrlChar('A'), "b", CtrlChar('P'), CtrlChar('Z'), Enter})});
  std::string text;
  bool escaped = false;
  LineEditor(Field, escaped, text);
  // The literal is split because a hex escape takes in every hex digit that follows: "\x01b" would
  // be the single character 0x1B.
  EXPECT_EQ(text,
            "\x01"
            "b\x1A");
  // A control character is shown as the letter 0x40 above it, 0x01 as 'A' and 0x1A as 'Z'; only
  // the attribute tells it from a typed letter.
  EXPECT_EQ(CharAt(FieldColumn, Row), 'A');
  EXPECT_EQ(AttrAt(FieldColumn, Row), CtrlAttr);
  EXPECT_EQ(CharAt(FieldColumn + 1, Row), 'b');
  EXPECT_EQ(AttrAt(FieldColumn + 1, Row), TextAttr);
  EXPECT_EQ(CharAt(FieldColumn + 2, Row), 'Z');
  EXPECT_EQ(AttrAt(FieldColumn + 2, Row), CtrlAttr);
}

TEST_F(LineEditorScreen, PositionIsInsideCurrentWindow) {
  FramedWindow window;
  window.rect = {10, 5, 50, 15};
  window.flags = WindowFramed;
  SetCurrentWindow(&window);  // interior 11..49 × 6..14
  InputScript script(console, {K(Enter)});
  std::string text = "Man";
  bool escaped = false;
  LineField field = Field;
  // Positions count from 1 inside the window's interior, whose first cell is (11, 6): column 3 is
  // screen column 13 and row 2 is screen row 7.
  field.column = 3;
  field.row = 2;
  LineEditor(field, escaped, text);
  ExpectField(7, 13, PromptText, "Man", 11);
}

TEST_F(LineEditorScreen, FieldIsCutAtWindowEdgeAndFollowsCursor) {
  FramedWindow window;
  window.rect = {10, 5, 50, 15};
  window.flags = WindowFramed;
  SetCurrentWindow(&window);
  // Prompt at screen column 45, field from 47: three cells before the edge.
  InputScript script(console, {T("abcdef"),
                               [] {
                                 // With six characters typed the cursor is at index 6, after the
                                 // last one. Three cells can show only indexes 4 to 6, so the text
                                 // has scrolled to 'e', 'f' and the blank under the cursor at
                                 // column 49.
                                 EXPECT_EQ(TextAt(47, 6, 3), "ef ");
                                 EXPECT_EQ(Video().cursorColumn, 49);
                                 // Column 50 is the window's right border. The test makes the
                                 // window current without drawing it, so the '#' of the background
                                 // must still be there.
                                 EXPECT_EQ(CharAt(50, 6), '#');
                               },
                               K(Home),
                               [] {
                                 // Home scrolls the text back to index 0 and puts the cursor on
                                 // the field's first cell.
                                 EXPECT_EQ(TextAt(47, 6, 3), "abc");
                                 EXPECT_EQ(Video().cursorColumn, 47);
                               },
                               K(Enter)});
  std::string text;
  bool escaped = false;
  LineField field = Field;
  field.prompt = "P:";
  field.column = 35;
  field.row = 1;
  LineEditor(field, escaped, text);
  EXPECT_EQ(text, "abcdef");
  // Six cells from column 45: two of prompt, three of field and the untouched border cell. The
  // text given back is whole although only "abc" fits.
  EXPECT_EQ(TextAt(45, 6, 6), "P:abc#");
}

TEST_F(LineEditorScreen, CursorShowsInsertAndOvertype) {
  std::vector<CursorShape> shapes;
  auto record = [&] { shapes.push_back(Video().cursorShape); };
  // Records the shape before any key and after each Ins: editing starts in insert mode, the first
  // Ins turns to overtype and the second turns back.
  InputScript script(console, {record, K(Ins), record, K(Ins), record, K(Enter)});
  std::string text;
  bool escaped = false;
  LineEditor(Field, escaped, text);
  EXPECT_EQ(shapes, (std::vector{CursorShape::Insert, CursorShape::Normal, CursorShape::Insert}));
}

TEST_F(LineEditorScreen, CursorAndBreakCheckComeBackHoweverEditingEnds) {
  for (const std::uint16_t endKey : {Enter, Esc, CtrlBreak}) {
    SCOPED_TRACE(endKey);
    // Position and shape are set to values that editing itself would not leave, so finding them
    // afterwards means they were put back. Hidden is neither of the two shapes the editor uses.
    Video().cursorColumn = 40;
    Video().cursorRow = 20;
    Video().cursorShape = CursorShape::Hidden;
    pc.keyboard.CheckBreak = true;
    // Starts true so that the check below also fails if the script never reaches the lambda that
    // records the real value.
    bool breakCheckedWhileEditing = true;
    // Ins and "x" make sure that the cursor's shape and position have changed before the end key
    // comes.
    InputScript script(console,
                       {K(Ins), T("x"), [&] { breakCheckedWhileEditing = pc.keyboard.CheckBreak; }, K(endKey)});
    std::string text;
    bool escaped = false;
    LineEditor(Field, escaped, text);
    EXPECT_FALSE(breakCheckedWhileEditing);
    EXPECT_TRUE(pc.keyboard.CheckBreak);
    EXPECT_EQ(Video().cursorColumn, 40);
    EXPECT_EQ(Video().cursorRow, 20);
    EXPECT_EQ(Video().cursorShape, CursorShape::Hidden);
  }
}

// The editor reads the keyboard only: a click while it runs is not left for
// the menu that reads buttons afterwards.
TEST_F(LineEditorScreen, ClicksWhileEditingAreNotKept) {
  // Run with mouse events on and off, since the editor must both discard the clicks and leave that
  // setting as it found it.
  for (const bool eventsOn : {true, false}) {
    if (eventsOn) {
      EnableMouseEvents();
    } else {
      DisableMouseEvents();
    }
    // The clicks fall between typed letters, so the result "abc" also shows that they neither end
    // the editing nor disturb the text.
    InputScript script(console, {T("ab"), C(10, 10), C(12, 12, RightButton), T("c"), K(Enter)});
    std::string text;
    bool escaped = false;
    LineEditor(Field, escaped, text);
    EXPECT_EQ(text, "abc");
    EXPECT_EQ(MouseEventsEnabled(), eventsOn);
    // Looks at the waiting keys and at the driver's queue of button presses; a click left in
    // either would make this true.
    EXPECT_FALSE(KeyOrButtonPressed());
  }
}

}  // namespace
}  // namespace vedo::toolkit
