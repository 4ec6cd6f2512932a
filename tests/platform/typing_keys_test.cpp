/*
 * Checks the typing-key tables by value: a character gives a US scan code, and that code gives the
 * Ctrl or Alt key word. The chord tests feed UsScanCode's result onward, so a wrong scan code can
 * fail them too.
 */
#include "platform/typing_keys.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

namespace vedo::platform {
namespace {

TEST(TypingKeysTest, CharactersHaveTheScanCodeOfTheirUsKey) {
  struct Case {
    std::uint8_t character, scan;
  };
  // Shifted and plain characters share a key, so '1' and '!' both give 0x02; control and non-ASCII
  // bytes give 0.
  constexpr Case Cases[] = {
      {'1', 0x02}, {'!', 0x02}, {'=', 0x0D}, {'+', 0x0D},  {'q', 0x10}, {'}', 0x1B},
      {'A', 0x1E}, {'`', 0x29}, {'~', 0x29}, {'\\', 0x2B}, {'|', 0x2B}, {'?', 0x35},
      {' ', 0x39}, {0x00, 0},   {0x1B, 0},   {0x7F, 0},    {0x80, 0},   {0xFF, 0},
  };
  for (const Case& c : Cases)
    EXPECT_EQ(UsScanCode(c.character), c.scan) << "character " << int(c.character);
}

TEST(TypingKeysTest, CtrlWithATypingKey) {
  struct Case {
    char key;
    std::optional<std::uint16_t> word;
  };
  // Mostly scan code high, control character low: '6' is 0x07 and 0x1E. A chord without a word
  // gives nullopt, not zero.
  const Case Cases[] = {
      {'a', keys::CtrlA},  {'h', keys::CtrlH},      {'z', keys::CtrlZ},  {'2', 0x0300},
      {'6', 0x071E},       {'-', 0x0C1F},           {'[', 0x1A1B},       {']', 0x1B1D},
      {' ', keys::Blank},  {'\\', keys::CtrlBreak}, {'1', std::nullopt}, {'=', std::nullopt},
      {';', std::nullopt}, {'/', std::nullopt},
  };
  for (const Case& c : Cases)
    EXPECT_EQ(CtrlTypingWord(UsScanCode(c.key)), c.word) << "key " << c.key;
  // Passed as a raw scan code because US keyboards lack this key.
  EXPECT_EQ(CtrlTypingWord(0x56), std::nullopt) << "the 102nd key";
}

TEST(TypingKeysTest, AltWithATypingKey) {
  struct Case {
    char key;
    std::uint16_t word;
  };
  // Letters keep their scan code over a zero byte, but the digit row is shifted by 0x76: '=' goes
  // from 0x0D to 0x83.
  constexpr Case Cases[] = {
      {'1', 0x7800}, {'9', 0x8000}, {'0', 0x8100}, {'-', 0x8200},
      {'=', 0x8300}, {'q', 0x1000}, {'m', 0x3200}, {'`', 0x2900},
  };
  for (const Case& c : Cases)
    EXPECT_EQ(AltTypingWord(UsScanCode(c.key)), c.word) << "key " << c.key;
}

}  // namespace
}  // namespace vedo::platform
