/*
 * Checks how key words put into a scripted console come back through the keyboard services, whole
 * or as characters. A test feeds the console and then reads with ReadKeyChar or ReadKeyWord, which
 * share a bounded key buffer; ReadKeyChar also keeps the second half of a two-part key pending and
 * obeys the CheckBreak switch. How the keys are fed matters: pasted keys are all taken in at the
 * first look, while those given with Key arrive one at a time as the program asks.
 */
#include "platform/input.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <vector>

#include "platform/timer.h"
#include "support/console_fixture.h"
#include "support/input_script.h"
#include "support/print_case.h"

namespace vedo::platform {
namespace {

using vedo::testing::PrintTo;
using InputTest = vedo::testing::ConsoleTest;

struct KeyCharCase {
  const char* name;
  std::vector<std::uint16_t> words;
  std::vector<std::uint8_t> chars;
};

class ReadKeyCharTest : public vedo::testing::ConsoleTest,
                        public ::testing::WithParamInterface<KeyCharCase> {};

// A word with a nonzero low byte gives that byte alone; one with a zero low byte gives 0 and then
// its high byte. So 0x4800, 0x2D78 reads as 0x00, 0x48, 0x78. The loop makes just as many reads as
// there are expected characters, since one more would have to wait for a key.
TEST_P(ReadKeyCharTest, GivesCharactersAndTwoPartCodes) {
  const KeyCharCase& c = GetParam();
  for (const auto word : c.words) console.Key(word);
  std::vector<std::uint8_t> read;
  for (std::size_t i = 0; i < c.chars.size(); ++i) read.push_back(ReadKeyChar());
  EXPECT_EQ(read, c.chars);
  EXPECT_FALSE(KeyPressed());
}

INSTANTIATE_TEST_SUITE_P(
    Keys, ReadKeyCharTest,
    ::testing::Values(KeyCharCase{"Letter", {0x1E61}, {0x61}},
                      KeyCharCase{"Enter", {0x1C0D}, {0x0D}},
                      KeyCharCase{"Cyrillic", {0x00A0}, {0xA0}},
                      KeyCharCase{"F1", {0x3B00}, {0x00, 0x3B}},
                      KeyCharCase{"UpThenLetter", {0x4800, 0x2D78}, {0x00, 0x48, 0x78}},
                      KeyCharCase{"AltF1", {0x6800}, {0x00, 0x68}},
                      KeyCharCase{"TwoCursorKeys", {0x4B00, 0x4D00}, {0x00, 0x4B, 0x00, 0x4D}}),
    [](const auto& info) { return info.param.name; });

TEST_F(InputTest, KeyPressedWhileAScanCodeIsPending) {
  console.Key(0x3B00);
  ASSERT_EQ(ReadKeyChar(), 0x00);
  // Counted only after the first half is read, because that read may itself wait on the console.
  const int waits = console.WaitCount();
  EXPECT_TRUE(KeyPressed());
  EXPECT_EQ(console.WaitCount(), waits) << "a pending scan code needs no look at the console";
  EXPECT_EQ(ReadKeyChar(), 0x3B);
  EXPECT_FALSE(KeyPressed());
}

TEST_F(InputTest, KeyPressedLeavesTheKeyWaiting) {
  EXPECT_FALSE(KeyPressed());
  console.Key(0x1E61);
  EXPECT_TRUE(KeyPressed());
  EXPECT_TRUE(KeyPressed());
  EXPECT_EQ(ReadKeyWord(), 0x1E61);
  EXPECT_FALSE(KeyPressed());
}

TEST_F(InputTest, ReadKeyWordGivesTheWholeWord) {
  console.Keys({0x3B00, 0x1E61});
  EXPECT_EQ(ReadKeyWord(), 0x3B00);
  EXPECT_EQ(ReadKeyWord(), 0x1E61);
}

TEST_F(InputTest, ReadingWaitsUntilAKeyComes) {
  testing::InputScript script(console, {testing::K(0x1E61)});
  EXPECT_EQ(ReadKeyChar(), 0x61);
  EXPECT_TRUE(script.Done()) << "the key came at a wait";
}

TEST_F(InputTest, CtrlBreakEndsTheProgramWhenChecked) {
  console.Key(keys::CtrlBreak);
  try {
    ReadKeyChar();
    FAIL() << "Ctrl-Break did not end the program";
  } catch (const HaltRequest& halt) {
    EXPECT_EQ(halt.exitCode, 130);  // 128 + SIGINT
  }
}

TEST_F(InputTest, CtrlBreakIsAPlainZeroKeyWhenNotChecked) {
  // With the check off the break word is split like any word with a zero low byte, and its high
  // byte is zero too: two reads for the break, then a third for the letter.
  pc.keyboard.CheckBreak = false;
  console.Keys({keys::CtrlBreak, 0x1E61});
  EXPECT_EQ(ReadKeyChar(), 0x00);
  EXPECT_EQ(ReadKeyChar(), 0x00);
  EXPECT_EQ(ReadKeyChar(), 0x61);
}

// CheckBreak is left as it is in the test that ends the program, so the difference lies in the
// reader: ReadKeyChar acts on the break, ReadKeyWord hands it over.
TEST_F(InputTest, CtrlBreakReadAsAWordDoesNotEndTheProgram) {
  console.Key(keys::CtrlBreak);
  EXPECT_EQ(ReadKeyWord(), keys::CtrlBreak);
}

// A paste: every key has arrived before the program looks.
std::vector<InputEvent> PastedLetters(int count) {
  std::vector<InputEvent> keys;
  // Each word differs by one, so a test can tell by value which keys were kept: forty of them run
  // from 0x1E61 to 0x1E88.
  for (int i = 0; i < count; ++i) keys.push_back(InputEvent::Key(0x1E61 + i));
  return keys;
}

TEST_F(InputTest, TypeAheadBeyondFifteenKeysIsDropped) {
  for (const InputEvent& key : PastedLetters(40)) console.Paste({key});
  std::vector<std::uint16_t> read;
  while (KeyPressed()) read.push_back(ReadKeyWord());
  // Were the surplus left in the console, the loop would refill the buffer as it emptied and read
  // all forty. With fifteen kept, the last word is 0x1E61 + 14 = 0x1E6F.
  ASSERT_EQ(read.size(), KeyBufferSize);
  EXPECT_EQ(read.front(), 0x1E61);
  EXPECT_EQ(read.back(), 0x1E61 + KeyBufferSize - 1) << "the first fifteen are kept";
  EXPECT_EQ(console.Pending(), 0u) << "the rest is taken in and dropped";
}

// While the program is busy (an animation, a beep), keys that come in go
// into the buffer or are lost, as under the keyboard interrupt; a key
// typed after that is taken as usual.
TEST_F(InputTest, KeysArrivingDuringAPauseAreBoundedToo) {
  for (const InputEvent& key : PastedLetters(40)) console.Paste({key});
  Delay(15);
  EXPECT_TRUE(KeyBuffered());
  EXPECT_EQ(console.Pending(), 0u);
  for (std::size_t i = 0; i < KeyBufferSize; ++i) ReadKeyWord();
  EXPECT_FALSE(KeyBuffered());
  console.Key(0x2C7A);
  EXPECT_EQ(ReadKeyWord(), 0x2C7A);
}

TEST_F(InputTest, CtrlBreakGetsThroughAFullBuffer) {
  for (const InputEvent& key : PastedLetters(40)) console.Paste({key});
  console.Paste({InputEvent::Key(keys::CtrlBreak)});
  try {
    ReadKeyChar();
    FAIL() << "Ctrl-Break waited behind the typed-ahead keys";
  } catch (const HaltRequest& halt) {
    EXPECT_EQ(halt.exitCode, 130);  // 128 + SIGINT
  }
}

TEST_F(InputTest, CtrlBreakEmptiesTheBufferAsOnThePC) {
  pc.keyboard.CheckBreak = false;
  // The break discards the two letters before it and then waits in the buffer itself; the letter
  // after it is kept.
  console.Paste({InputEvent::Key(0x1E61), InputEvent::Key(0x3062), InputEvent::Key(keys::CtrlBreak),
                 InputEvent::Key(0x2E63)});
  EXPECT_EQ(ReadKeyWord(), keys::CtrlBreak);
  EXPECT_EQ(ReadKeyWord(), 0x2E63);
  EXPECT_FALSE(KeyBuffered());
}

// Keys a test scripts are typed one at a time as the program asks, so a
// long script is no paste.
TEST_F(InputTest, ScriptedKeysAreTypedAsTheProgramAsks) {
  for (int i = 0; i < 40; ++i) console.Key(0x1E61 + i);
  for (int i = 0; i < 40; ++i) EXPECT_EQ(ReadKeyWord(), 0x1E61 + i);
}

using InputDeathTest = InputTest;

TEST_F(InputDeathTest, CtrlBreakWritesCaretCAndExitsAsInterrupted) {
  // In this style the child process runs the test again from its start, so the break key is queued
  // there as well.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  console.Key(keys::CtrlBreak);
  // The pattern is matched against standard error, so the child sends standard output there,
  // flushing first so that text already buffered does not spoil a pattern anchored at both ends.
  // The null handler takes the place of the one that throws HaltRequest, so the halt really ends
  // the child.
  EXPECT_EXIT(
      {
        SetHaltHandler(nullptr);
        std::fflush(stdout);
        dup2(STDERR_FILENO, STDOUT_FILENO);  // the note goes to standard output
        ReadKeyChar();
      },
      ::testing::ExitedWithCode(130), "^\\^C\n$");
}

}  // namespace
}  // namespace vedo::platform
