// Binding keys in the pick list's table.
#include "help/pick_keys.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/command_keys.h"

namespace vedo::help {
namespace {

// Bindings live in one table that outlasts a test. It is reset before and after each one, so that
// no test sees another's keys.
class PickKeysTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetPickKeysForTests(); }
  void TearDown() override { ResetPickKeysForTests(); }
};

// The command that a run of key words looks up to.
std::uint8_t Lookup(std::vector<std::uint16_t> words) {
  // Static, because the captureless lambda below can reach it only that way. Each call replaces
  // the contents, which drops words a previous lookup left unread.
  static std::vector<std::uint16_t> pending;
  pending = std::move(words);
  return platform::LookupCommand(PickKeyTable(),
                                 [] {
                                   // The words must last as long as the lookup asks for more, as
                                   // front() on an empty vector is undefined. A key that begins a
                                   // sequence, such as 0x0011, therefore needs its second word.
                                   const std::uint16_t w = pending.front();
                                   pending.erase(pending.begin());
                                   return w;
                                 })
      .command;
}

constexpr std::uint16_t AltF1 = 0x6800;

// A plain letter without a binding still gives PickCharacter, while an unbound Alt-F1 gives
// PickNone.
TEST_F(PickKeysTest, DefaultTable) {
  EXPECT_EQ(Lookup({0x4800}), PickUp);
  EXPECT_EQ(Lookup({0x5100}), PickPageDown);
  EXPECT_EQ(Lookup({0x0012}), PickPageUp);
  EXPECT_EQ(Lookup({0x0011, 'r'}), PickHome);
  EXPECT_EQ(Lookup({0x0011, 0x0003}), PickEnd);
  EXPECT_EQ(Lookup({0xED00}), PickHelp);
  EXPECT_EQ(Lookup({0xEE00}), PickQuit);
  EXPECT_EQ(Lookup({'q'}), PickCharacter);
  EXPECT_EQ(Lookup({AltF1}), PickNone);
}

TEST_F(PickKeysTest, BindUnbindAndRebindReuseOneEntry) {
  ASSERT_TRUE(BindPickKey(PickBackToTopic, 1, AltF1));
  EXPECT_EQ(Lookup({AltF1}), PickBackToTopic);
  const PickKeyBytes bound = PickKeyTableBytes();
  ASSERT_TRUE(BindPickKey(PickNone, 1, AltF1));
  EXPECT_EQ(Lookup({AltF1}), PickNone);
  const auto disabled = PickKeyTableBytes();
  // A disabled entry keeps its four bytes: the length 3, the two key bytes overwritten with 0xFF,
  // and command 0.
  const std::uint8_t entry[] = {3, 0xFF, 0xFF, 0};
  EXPECT_NE(std::search(disabled.begin(), disabled.end(), std::begin(entry), std::end(entry)),
            disabled.end());
  // The table has room for only three more entries of this size, so fifty rounds would fail if
  // each bind took a new one.
  for (int i = 0; i < 50; ++i) {
    ASSERT_TRUE(BindPickKey(PickBackToTopic, 1, AltF1)) << i;
    ASSERT_TRUE(BindPickKey(PickNone, 1, AltF1)) << i;
  }
  ASSERT_TRUE(BindPickKey(PickBackToTopic, 1, AltF1));
  EXPECT_EQ(PickKeyTableBytes(), bound) << "the same entry every time";
}

TEST_F(PickKeysTest, ExistingKeysGetTheNewCommand) {
  ASSERT_TRUE(BindPickKey(PickSelect, 1, 0x011B));  // Esc
  EXPECT_EQ(Lookup({0x011B}), PickSelect);
  // Unbinding works on a single key: 0x4800 is switched off, while 0x0005 still gives PickUp.
  ASSERT_TRUE(BindPickKey(PickNone, 1, 0x4800));
  EXPECT_EQ(Lookup({0x4800}), PickNone);
  EXPECT_EQ(Lookup({0x0005}), PickUp) << "other keys of the command stay";
}

TEST_F(PickKeysTest, RefusesPrefixesAndBadCounts) {
  EXPECT_FALSE(BindPickKey(PickHome, 1, 0x0011)) << "Ctrl-Q begins Ctrl-Q R";
  // The reverse case: Esc is complete by itself, so a lookup would end before it reached the x.
  EXPECT_FALSE(BindPickKey(PickHome, 2, 0x001B, 'x')) << "Esc begins it";
  EXPECT_FALSE(BindPickKey(PickHome, 0, 0x001B));
  EXPECT_FALSE(BindPickKey(PickHome, 3, 0x001B));
  // A later key of a sequence is looked up as its control code.
  EXPECT_TRUE(BindPickKey(PickHome, 2, 0x0011, 0x0018));
  // 'x' is 0x78, and its low five bits are 0x18, the code bound above.
  EXPECT_EQ(Lookup({0x0011, 'x'}), PickHome);
}

TEST_F(PickKeysTest, TableFullFailsWithinItsBytes) {
  int added = 0;
  for (std::uint16_t scan = 0x80; scan < 0xA0; ++scan)
    if (BindPickKey(14, 1, static_cast<std::uint16_t>(scan << 8))) ++added;
  // 86 bytes of defaults leave room for three entries of four bytes.
  EXPECT_EQ(added, 3);
  // Three entries bring the table to 86 + 12 = 98 bytes. 0x8000, 0x8100 and 0x8200 got in, 0x8300
  // did not, and the default for 0x1C0D survived the refusals.
  EXPECT_EQ(Lookup({0x8200}), 14);
  EXPECT_EQ(Lookup({0x8300}), PickNone);
  EXPECT_EQ(Lookup({0x1C0D}), PickSelect);
}

}  // namespace
}  // namespace vedo::help
