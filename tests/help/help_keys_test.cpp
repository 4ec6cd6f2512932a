// The help viewer's key table: every default entry in its place, each key
// sequence leading to its command, and finding the keys of a command again.
#include "help/help_keys.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "platform/command_keys.h"
#include "platform/key_words.h"

namespace vedo::help {
namespace {

using namespace platform::keys;

// Decodes the packed key table back into readable entries and compares them with a written-out
// list, then feeds the same key words through the real lookup. The decoder walks the table bytes
// on its own, so the layout and the lookup are tested independently of each other. Further cases
// cover keys the table lacks and the reverse search from a command to its first keys. Character
// keys are compared by character alone, other keys by their full word.
struct Entry {
  std::vector<std::uint16_t> keys;
  std::uint8_t command;
  bool operator==(const Entry&) const = default;
  friend std::ostream& operator<<(std::ostream& out, const Entry& entry) {
    out << "{";
    for (const std::uint16_t key : entry.keys) out << std::hex << key << " ";
    return out << "-> " << std::dec << int(entry.command) << "}";
  }
};

// The entries of a table as key words and commands, in table order.
std::vector<Entry> Entries(platform::CommandKeyTable table) {
  // An entry is a length byte, then its key bytes, then the command; the length counts everything
  // after itself. A single character key gives length 2, and two characters or one key without a
  // character give 3.
  std::vector<Entry> entries;
  // A length of 0 ends the table, so spare bytes behind it are not read as entries. The step is
  // the length plus one for the length byte.
  for (std::size_t pos = 0; pos < table.size() && table[pos] != 0; pos += table[pos] + 1u) {
    Entry entry{{}, table[pos + table[pos]]};
    for (std::size_t i = pos + 1; i < pos + table[pos]; ++i) {
      if (table[i] == 0) {
        // A 0 byte announces a key without a character. The increment takes the next byte as the
        // high half of the word, so the loop does not read it again as a character.
        entry.keys.push_back(static_cast<std::uint16_t>(table[++i] << 8));
      } else {
        entry.keys.push_back(table[i]);
      }
    }
    entries.push_back(entry);
  }
  return entries;
}

std::uint8_t Lookup(std::vector<std::uint16_t> words) {
  // Static because the lambda captures nothing and still has to reach the list. Each call replaces
  // what an earlier lookup left unread.
  static std::vector<std::uint16_t> pending;
  pending = std::move(words);
  return platform::LookupCommand(HelpKeyTable,
                                 [] {
                                   // The list must hold as many words as the lookup asks for,
                                   // since front() on an empty vector is undefined.
                                   const std::uint16_t word = pending.front();
                                   pending.erase(pending.begin());
                                   return word;
                                 })
      .command;
}

// Key words as the table holds them: a character key by its character only.
std::uint16_t Char(std::uint16_t word) {
  return platform::CharOf(word);
}

TEST(HelpKeyTableTest, DefaultEntriesInTableOrder) {
  const std::vector<Entry> want = {
      {{Up}, RefUp},
      {{Down}, RefDown},
      {{PgUp}, PageUp},
      {{PgDn}, PageDown},
      {{Left}, RefPrevious},
      {{Right}, RefNext},
      {{AltF1}, BackTopic},
      {{Home}, FirstPage},
      {{End}, LastPage},
      {{F1}, TopicIndex},
      {{Char(CtrlE)}, RefUp},
      {{Char(CtrlW)}, RefUp},
      {{Char(CtrlX)}, RefDown},
      {{Char(CtrlZ)}, RefDown},
      {{Char(CtrlR)}, PageUp},
      {{Char(CtrlC)}, PageDown},
      {{Char(CtrlS)}, RefPrevious},
      {{Char(CtrlD)}, RefNext},
      {{Char(Esc)}, Quit},
      {{Char(Enter)}, Select},
      {{Char(CtrlQ), Char(CtrlR)}, FirstPage},
      {{Char(CtrlQ), Char(CtrlC)}, LastPage},
      {{MouseLeft}, MouseClick},
      {{MouseRight}, Quit},
      {{MouseBoth}, TopicIndex},
  };
  EXPECT_EQ(Entries(HelpKeyTable), want);
  EXPECT_LE(HelpKeyTable.size(), 100u);
  // Looking up every entry also shows that no earlier entry hides a later one. Commands such as
  // RefUp have several keys, and each is tried separately.
  for (const Entry& entry : want) {
    SCOPED_TRACE(testing::Message() << "command " << int(entry.command));
    EXPECT_EQ(Lookup(entry.keys), entry.command);
  }
}

TEST(HelpKeyTableTest, KeysOutsideTheTable) {
  // An unbound key with a character of its own may give HelpCharacter, while Tab and F2 give
  // HelpNone. After CtrlQ the second key also matches as a plain letter in either case.
  const struct {
    const char* name;
    std::vector<std::uint16_t> keys;
    std::uint8_t command;
  } cases[] = {
      {"a letter", {'a'}, HelpCharacter},
      {"Tab", {Tab}, HelpNone},
      {"F2", {F2}, HelpNone},
      {"Ctrl-Q then a letter not bound", {CtrlQ, 'x'}, HelpNone},
      {"Ctrl-Q then r", {CtrlQ, 'r'}, FirstPage},
      {"Ctrl-Q then C", {CtrlQ, 'C'}, LastPage},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Lookup(c.keys), c.command);
  }
}

TEST(HelpKeyTableTest, FindCommandKeys) {
  // BackTopic is bound twice here so that the search has to choose; AltF1 stands first and must
  // win over F4.
  constexpr platform::KeyBinding bindings[] = {
      {F3, 20}, {CtrlQ, CtrlR, 21}, {CtrlY, 22}, {AltF1, BackTopic}, {F4, BackTopic}};
  constexpr auto table = platform::MakeCommandKeyTable<40>(bindings);
  const struct {
    std::uint8_t command;
    CommandKeys keys;
  } cases[] = {
      {20, {1, F3, 0}},                     // a key without a character
      {21, {2, Char(CtrlQ), Char(CtrlR)}},  // two keys
      {22, {1, Char(CtrlY), 0}},            // a character key
      {BackTopic, {1, AltF1, 0}},           // the first entry of the command
      {23, {0, 0, 0}},                      // no entry
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.command));
    const CommandKeys keys = FindCommandKeys(table, c.command);
    // Unused key fields are expected to be 0, so a missing command yields 0 in all three.
    EXPECT_EQ(keys.count, c.keys.count);
    EXPECT_EQ(keys.first, c.keys.first);
    EXPECT_EQ(keys.second, c.keys.second);
  }
  const CommandKeys back = FindCommandKeys(HelpKeyTable, BackTopic);
  EXPECT_EQ(back.count, 1);
  EXPECT_EQ(back.first, AltF1);
}

}  // namespace
}  // namespace vedo::help
