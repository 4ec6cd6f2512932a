// Binding keys in the pick list's table.
#include "toolkit/pick_keys.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/command_keys.h"

namespace vedo::toolkit {
namespace {

// A table of the test's own, which starts as the default one.
PickKeyBytes keys;

// The table's bytes as they stand.
PickKeyBytes PickKeyTableBytes() {
  PickKeyBytes bytes{};
  const platform::CommandKeyTable table = PickKeyTable(keys);
  std::copy(table.begin(), table.end(), bytes.begin());
  return bytes;
}

class PickKeysTest : public ::testing::Test {
 protected:
  void SetUp() override { keys = DefaultPickKeys; }
};

// The command that a run of key words looks up to.
std::uint8_t Lookup(std::vector<std::uint16_t> words) {
  static std::vector<std::uint16_t> pending;
  pending = std::move(words);
  return platform::LookupCommand(PickKeyTable(keys),
                                 [] {
                                   const std::uint16_t w = pending.front();
                                   pending.erase(pending.begin());
                                   return w;
                                 })
      .command;
}

constexpr std::uint16_t AltF1 = 0x6800;

// Every key of the default table, and a later key of a sequence as a letter
// in either case or as the control key.
TEST_F(PickKeysTest, DefaultTable) {
  const struct {
    std::vector<std::uint16_t> words;
    std::uint8_t command;
  } cases[] = {
      {{0x4800}, PickUp},           {{0x5000}, PickDown},       {{0x4900}, PickPageUp},
      {{0x5100}, PickPageDown},     {{0x4B00}, PickLeft},       {{0x4D00}, PickRight},
      {{0x3B00}, PickHelp},         {{0x4700}, PickHome},       {{0x4F00}, PickEnd},
      {{0x1205}, PickUp},           {{0x1117}, PickUp},         {{0x2D18}, PickDown},
      {{0x2C1A}, PickDown},         {{0x1312}, PickPageUp},     {{0x2E03}, PickPageDown},
      {{0x1F13}, PickLeft},         {{0x2004}, PickRight},      {{0x011B}, PickQuit},
      {{0x1C0D}, PickSelect},       {{0x1011, 'r'}, PickHome},  {{0x1011, 'R'}, PickHome},
      {{0x1011, 0x1312}, PickHome}, {{0x1011, 'c'}, PickEnd},   {{0x1011, 'C'}, PickEnd},
      {{0x1011, 0x2E03}, PickEnd},  {{0xEF00}, PickMouseClick}, {{0xEE00}, PickQuit},
      {{0xED00}, PickHelp},         {{'q'}, PickCharacter},     {{' '}, PickCharacter},
      {{0x0E08}, PickNone},         {{AltF1}, PickNone},        {{0x1011, 'x'}, PickNone},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.words));
    EXPECT_EQ(Lookup(c.words), c.command);
  }
}

// The entries in their order, as key bytes, for the binding rules that
// depend on where an entry stands.
TEST_F(PickKeysTest, DefaultTableBytesInOrder) {
  // clang-format off
  const std::uint8_t expected[] = {
      3, 0, 0x48, 2,    3, 0, 0x50, 3,    3, 0, 0x49, 4,    3, 0, 0x51, 5,    // Up Down PgUp PgDn
      3, 0, 0x4B, 6,    3, 0, 0x4D, 7,    3, 0, 0x3B, 10,                     // Left Right F1
      3, 0, 0x47, 11,   3, 0, 0x4F, 12,                                       // Home End
      2, 0x05, 2,   2, 0x17, 2,   2, 0x18, 3,   2, 0x1A, 3,                   // ^E ^W ^X ^Z
      2, 0x12, 4,   2, 0x03, 5,   2, 0x13, 6,   2, 0x04, 7,                   // ^R ^C ^S ^D
      2, 0x1B, 8,   2, 0x0D, 9,                                               // Esc Enter
      3, 0x11, 0x12, 11,   3, 0x11, 0x03, 12,                                 // ^Q R, ^Q C
      3, 0, 0xEF, 13,   3, 0, 0xEE, 8,    3, 0, 0xED, 10,                     // the buttons
      0};
  // clang-format on
  const PickKeyBytes& table = PickKeyTableBytes();
  EXPECT_TRUE(std::equal(std::begin(expected), std::end(expected), table.begin()));
}

TEST_F(PickKeysTest, BindUnbindAndRebindReuseOneEntry) {
  ASSERT_TRUE(BindPickKey(keys, PickBackToTopic, 1, AltF1));
  EXPECT_EQ(Lookup({AltF1}), PickBackToTopic);
  const PickKeyBytes bound = PickKeyTableBytes();
  ASSERT_TRUE(BindPickKey(keys, PickNone, 1, AltF1));
  EXPECT_EQ(Lookup({AltF1}), PickNone);
  const auto disabled = PickKeyTableBytes();
  const std::uint8_t entry[] = {3, 0xFF, 0xFF, 0};
  EXPECT_NE(std::search(disabled.begin(), disabled.end(), std::begin(entry), std::end(entry)),
            disabled.end());
  for (int i = 0; i < 50; ++i) {
    ASSERT_TRUE(BindPickKey(keys, PickBackToTopic, 1, AltF1)) << i;
    ASSERT_TRUE(BindPickKey(keys, PickNone, 1, AltF1)) << i;
  }
  ASSERT_TRUE(BindPickKey(keys, PickBackToTopic, 1, AltF1));
  EXPECT_EQ(PickKeyTableBytes(), bound) << "the same entry every time";
}

TEST_F(PickKeysTest, ExistingKeysGetTheNewCommand) {
  ASSERT_TRUE(BindPickKey(keys, PickSelect, 1, 0x011B));  // Esc
  EXPECT_EQ(Lookup({0x011B}), PickSelect);
  ASSERT_TRUE(BindPickKey(keys, PickNone, 1, 0x4800));
  EXPECT_EQ(Lookup({0x4800}), PickNone);
  EXPECT_EQ(Lookup({0x0005}), PickUp) << "other keys of the command stay";
}

TEST_F(PickKeysTest, RefusesPrefixesAndBadCounts) {
  EXPECT_FALSE(BindPickKey(keys, PickHome, 1, 0x0011)) << "Ctrl-Q begins Ctrl-Q R";
  EXPECT_FALSE(BindPickKey(keys, PickHome, 2, 0x001B, 'x')) << "Esc begins it";
  EXPECT_FALSE(BindPickKey(keys, PickHome, 0, 0x001B));
  EXPECT_FALSE(BindPickKey(keys, PickHome, 3, 0x001B));
  // A later key of a sequence is looked up as its control code.
  EXPECT_TRUE(BindPickKey(keys, PickHome, 2, 0x0011, 0x0018));
  EXPECT_EQ(Lookup({0x0011, 'x'}), PickHome);
}

TEST_F(PickKeysTest, TableFullFailsWithinItsBytes) {
  int added = 0;
  for (std::uint16_t scan = 0x80; scan < 0xA0; ++scan)
    if (BindPickKey(keys, 14, 1, static_cast<std::uint16_t>(scan << 8))) ++added;
  // 86 bytes of defaults leave room for three entries of four bytes.
  EXPECT_EQ(added, 3);
  EXPECT_EQ(Lookup({0x8200}), 14);
  EXPECT_EQ(Lookup({0x8300}), PickNone);
  EXPECT_EQ(Lookup({0x1C0D}), PickSelect);
}

// An entry may end exactly at the last of the 101 bytes.
TEST_F(PickKeysTest, LastEntryFillsTheTable) {
  for (const std::uint16_t scan : {0x80, 0x81, 0x82})
    ASSERT_TRUE(BindPickKey(keys, 14, 1, static_cast<std::uint16_t>(scan << 8)));
  EXPECT_FALSE(BindPickKey(keys, 15, 1, 0x8300)) << "four bytes, three left";
  ASSERT_TRUE(BindPickKey(keys, 15, 1, '+')) << "three bytes, three left";
  EXPECT_EQ(PickKeyTableBytes()[100], 15);
  EXPECT_EQ(Lookup({'+'}), 15);
  EXPECT_FALSE(BindPickKey(keys, 16, 1, '-'));
  EXPECT_EQ(Lookup({'-'}), PickCharacter);
}

// A new entry takes the first disabled entry of its own length; two keys
// bound by their key words match the entry whatever their scan codes.
TEST_F(PickKeysTest, NewKeysReuseTheFirstDisabledEntryOfTheirLength) {
  ASSERT_TRUE(BindPickKey(keys, PickNone, 1, 0x4800));  // Up, offset 0
  ASSERT_TRUE(BindPickKey(keys, PickNone, 1, 0x5000));  // Down, offset 4
  ASSERT_TRUE(BindPickKey(keys, PickNone, 1, 0x0005));  // Ctrl-E, offset 36
  ASSERT_TRUE(BindPickKey(keys, 14, 1, 0x3C00));        // F2
  ASSERT_TRUE(BindPickKey(keys, 15, 1, '+'));
  ASSERT_TRUE(BindPickKey(keys, 16, 1, AltF1));
  const PickKeyBytes& t = PickKeyTableBytes();
  const std::uint8_t f2[] = {3, 0, 0x3C, 14}, plus[] = {2, '+', 15}, altF1[] = {3, 0, 0x68, 16};
  EXPECT_TRUE(std::equal(std::begin(f2), std::end(f2), t.begin()));
  EXPECT_TRUE(std::equal(std::begin(plus), std::end(plus), t.begin() + 36));
  EXPECT_TRUE(std::equal(std::begin(altF1), std::end(altF1), t.begin() + 4));
  EXPECT_EQ(t[86], 0) << "nothing added at the end";

  ASSERT_TRUE(BindPickKey(keys, 17, 2, 0x1011, 0x2E03));  // Ctrl-Q Ctrl-C by its key words
  EXPECT_EQ(Lookup({0x0011, 'c'}), 17);
  ASSERT_TRUE(BindPickKey(keys, PickNone, 2, 0x1011, 0x2E03));
  EXPECT_EQ(Lookup({0x0011, 'c'}), PickNone);
  EXPECT_EQ(Lookup({0x0011, 'r'}), PickHome);
}

}  // namespace
}  // namespace vedo::toolkit
