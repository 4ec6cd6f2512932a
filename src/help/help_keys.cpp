#include "help/help_keys.h"

#include <array>
#include <vector>

#include "platform/key_words.h"

namespace vedo::help {

namespace {

using namespace platform::keys;

// The grey keys with their WordStar twins, Alt-F1 back a topic, F1 and both
// buttons the topic index; in this order.
constexpr platform::KeyBinding HelpKeys[] = {
    {Up, RefUp},
    {Down, RefDown},
    {PgUp, PageUp},
    {PgDn, PageDown},
    {Left, RefPrevious},
    {Right, RefNext},
    {AltF1, BackTopic},
    {Home, FirstPage},
    {End, LastPage},
    {F1, TopicIndex},
    {CtrlE, RefUp},
    {CtrlW, RefUp},
    {CtrlX, RefDown},
    {CtrlZ, RefDown},
    {CtrlR, PageUp},
    {CtrlC, PageDown},
    {CtrlS, RefPrevious},
    {CtrlD, RefNext},
    {Esc, Quit},
    {Enter, Select},
    {CtrlQ, CtrlR, FirstPage},
    {CtrlQ, CtrlC, LastPage},
    {MouseLeft, MouseClick},
    {MouseRight, Quit},
    {MouseBoth, TopicIndex},
};
constexpr std::array<std::uint8_t, 91> HelpKeyBytes = platform::MakeCommandKeyTable<91>(HelpKeys);
static_assert(platform::SoundCommandKeyTable(HelpKeyBytes));

}  // namespace

const platform::CommandKeyTable HelpKeyTable{HelpKeyBytes};

CommandKeys FindCommandKeys(platform::CommandKeyTable table, std::uint8_t command) {
  for (std::size_t pos = 0; pos < table.size() && table[pos] != 0;) {
    const std::size_t length = table[pos];
    if (pos + length >= table.size()) break;
    if (table[pos + length] == command) {
      // Key bytes back into key words: 0 and a scan code, or a character.
      std::vector<std::uint16_t> words;
      for (std::size_t i = pos + 1; i < pos + length; ++i) {
        if (table[i] == 0 && i + 1 < pos + length) {
          words.push_back(static_cast<std::uint16_t>(table[i + 1] << 8));
          ++i;
        } else {
          words.push_back(table[i]);
        }
      }
      if (words.empty() || words.size() > 2) return {};
      return {static_cast<int>(words.size()), words[0],
              words.size() > 1 ? words[1] : std::uint16_t{0}};
    }
    pos += length + 1;
  }
  return {};
}

}  // namespace vedo::help
