/*
 * Checks how LookupCommand turns key words into command numbers by a byte table, and how
 * SoundCommandKeyTable judges such tables. An entry is a length, the bytes of its keys and the
 * command; the length counts the command too, and a length of 0 ends the table. A key word has its
 * character in the low byte and its scan code in the high one; where the character is 0, the table
 * spells the key as 0 and the scan code. The tests fill one shared queue, from which LookupCommand
 * draws keys through NextScriptedKey.
 */
#include "platform/command_keys.h"

#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "support/print_case.h"

namespace vedo::platform {
namespace {

using vedo::testing::PrintTo;

std::deque<std::uint16_t> scriptedKeys;
// Takes the front word without asking whether there is one, so a test must script as many keys as
// the lookup will read.
std::uint16_t NextScriptedKey() {
  const auto word = scriptedKeys.front();
  scriptedKeys.pop_front();
  return word;
}

// Up arrow, Esc, Ctrl-Q Ctrl-R, Ctrl-Q Ctrl-C, left mouse button.
const std::vector<std::uint8_t> Table = {3,  0x00, 0x48, 2,    2,  0x1B, 8,    3,    0x11, 0x12,
                                          11, 3,    0x11, 0x03, 12, 3,    0x00, 0xEF, 13,   0};

struct LookupCase {
  const char* name;
  std::vector<std::uint16_t> keys;
  std::uint8_t command;
  std::uint16_t lastKey;
  // Words that must still be queued afterwards: a lookup may not read beyond the key that decides
  // it.
  std::size_t keysLeft;
};

class LookupCommandTest : public ::testing::TestWithParam<LookupCase> {};

TEST_P(LookupCommandTest, ReadsOneSequence) {
  const LookupCase& c = GetParam();
  // Replaces the whole queue, since a case such as SecondKeyC leaves a word behind.
  scriptedKeys.assign(c.keys.begin(), c.keys.end());
  const CommandLookup result = LookupCommand(Table, NextScriptedKey);
  EXPECT_EQ(result.command, c.command);
  EXPECT_EQ(result.lastKey, c.lastKey);
  EXPECT_EQ(scriptedKeys.size(), c.keysLeft);
}

// After Ctrl-Q the second key counts as its control character: 'r' 0x72 and 'R' 0x52 both match
// the table's 0x12. A second key that fits no entry is used up and gives 0, as 'x' does in
// SequenceBrokenOff, where the Esc after it stays queued. A single key outside the table gives 1
// if it is a printable character, the blank and 0xA0 included, and 0 if it is a control character,
// Del or a key without a character.
INSTANTIATE_TEST_SUITE_P(
    Sequences, LookupCommandTest,
    ::testing::Values(LookupCase{"KeyWithoutCharacter", {0x4800}, 2, 0x4800, 0},
                      LookupCase{"SingleByteKey", {0x011B}, 8, 0x011B, 0},
                      LookupCase{"SecondKeyCtrlR", {0x1011, 0x1312}, 11, 0x1312, 0},
                      LookupCase{"SecondKeySmallR", {0x1011, 0x1372}, 11, 0x1372, 0},
                      LookupCase{"SecondKeyCapitalR", {0x1011, 0x1352}, 11, 0x1352, 0},
                      LookupCase{"SecondKeyC", {0x1011, 0x2E63, 0x1C0D}, 12, 0x2E63, 1},
                      LookupCase{"SequenceBrokenOff", {0x1011, 0x2D78, 0x011B}, 0, 0x2D78, 1},
                      LookupCase{"PlainCharacter", {0x1E61}, 1, 0x1E61, 0},
                      LookupCase{"CyrillicCharacter", {0x00A0}, 1, 0x00A0, 0},
                      LookupCase{"Blank", {0x3920}, 1, 0x3920, 0},
                      LookupCase{"ControlCharacterIsNone", {0x0E08}, 0, 0x0E08, 0},
                      LookupCase{"DelIsNone", {0x0E7F}, 0, 0x0E7F, 0},
                      LookupCase{"UnknownFunctionKeyIsNone", {0x3C00}, 0, 0x3C00, 0},
                      LookupCase{"MouseButton", {0xEF00}, 13, 0xEF00, 0},
                      LookupCase{"MiddleButtonMatchesNothing", {0xEC00}, 0, 0xEC00, 0}),
    [](const auto& info) { return info.param.name; });

TEST(LookupCommand, FirstMatchingEntryInTableOrderWins) {
  const std::vector<std::uint8_t> table = {2, 'x', 5, 2, 'x', 6, 0};
  scriptedKeys = {'x'};
  EXPECT_EQ(LookupCommand(table, NextScriptedKey).command, 5);
}

TEST(LookupCommand, EmptyTableGivesPlainOrNone) {
  const std::vector<std::uint8_t> table = {0};
  scriptedKeys = {'q', 0x011B};
  EXPECT_EQ(LookupCommand(table, NextScriptedKey).command, PlainCharacterCommand);
  EXPECT_EQ(LookupCommand(table, NextScriptedKey).command, NoCommand);
}

TEST(LookupCommand, KeyWithoutCharacterCanFollowInASequence) {
  // The length 4 covers three key bytes and the command: one byte for Ctrl-Q, two for Up.
  const std::vector<std::uint8_t> table = {4, 0x11, 0x00, 0x48, 7, 0};  // Ctrl-Q, Up
  scriptedKeys = {0x1011, 0x4800};
  EXPECT_EQ(LookupCommand(table, NextScriptedKey).command, 7);
  EXPECT_TRUE(scriptedKeys.empty());
}

// A table whose last entry lacks its command byte ends before that entry.
TEST(LookupCommand, CutOffTableIsNotReadPastItsEnd) {
  // The last entry claims 3 bytes but only 2 follow. Up therefore finds nothing, while the whole
  // entry for Esc before it still works.
  const std::vector<std::uint8_t> table = {2, 0x1B, 8, 3, 0x00, 0x48};
  scriptedKeys = {0x4800, 0x011B};
  EXPECT_EQ(LookupCommand(table, NextScriptedKey).command, NoCommand);
  EXPECT_EQ(LookupCommand(table, NextScriptedKey).command, 8);
}

// The check every table is put to at compile time.
constexpr std::uint8_t Sound[] = {3, 0x11, 0x12, 11, 3, 0x11, 0x03, 12, 2, 0x1B, 8, 0};
constexpr std::uint8_t Prefix[] = {2,    0x11, 11, 3,
                                    0x11, 0x03, 12, 0};  // Ctrl-Q begins Ctrl-Q Ctrl-C
// The first entry for Esc always wins, so command 9 could not be reached.
constexpr std::uint8_t Same[] = {2, 0x1B, 8, 2, 0x1B, 9, 0};
constexpr std::uint8_t NoEndMark[] = {2, 0x1B, 8};
// The length 5 reaches beyond the 3 bytes that follow it.
constexpr std::uint8_t PastTheEnd[] = {5, 0x1B, 8, 0};
// Zeros after the end mark are allowed, so an array may be larger than its table.
constexpr std::uint8_t RoomAfterTheEnd[] = {2, 0x1B, 8, 0, 0, 0};
static_assert(SoundCommandKeyTable(Sound));

TEST(SoundCommandKeyTable, RefusesUnreachableAndBrokenEntries) {
  EXPECT_TRUE(SoundCommandKeyTable(Table));
  EXPECT_FALSE(SoundCommandKeyTable(Prefix));
  EXPECT_FALSE(SoundCommandKeyTable(Same));
  EXPECT_FALSE(SoundCommandKeyTable(NoEndMark));
  EXPECT_FALSE(SoundCommandKeyTable(PastTheEnd));
  EXPECT_TRUE(SoundCommandKeyTable(RoomAfterTheEnd));
}

}  // namespace
}  // namespace vedo::platform
