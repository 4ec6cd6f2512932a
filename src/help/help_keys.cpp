#include "help/help_keys.h"

#include <array>
#include <vector>

#include "help/cursor_keys.h"

namespace vedo::help {

namespace {

constexpr platform::KeyBinding BackTopicKey[] = {{platform::keys::AltF1, BackTopic}};

// F1 and both buttons show the topic index; Alt-F1 goes back a topic.
// clang-format off
constexpr CursorCommands HelpCommands = {
    .up = RefUp, .down = RefDown, .pageUp = PageUp, .pageDown = PageDown,
    .left = RefPrevious, .right = RefNext, .help = TopicIndex, .home = FirstPage, .end = LastPage,
    .quit = Quit, .select = Select, .click = MouseClick};
// clang-format on
constexpr std::array<std::uint8_t, 91> HelpKeyBytes =
    CursorKeyTable<91>(HelpCommands, BackTopicKey);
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
