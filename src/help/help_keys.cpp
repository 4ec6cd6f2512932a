#include "help/help_keys.h"

#include <array>
#include <vector>

#include "platform/command_key_builder.h"
#include "platform/key_words.h"
#include "toolkit/cursor_keys.h"

namespace vedo::help {

namespace {

using namespace platform::keys;

// The cursor keys, with Alt-F1 back a topic where the others have F1, and
// F1 after End; F1 and both buttons the topic index.
constexpr toolkit::CursorCommands HelpCommands = {
    .up = RefUp, .down = RefDown, .pageUp = PageUp, .pageDown = PageDown,
    .left = RefPrevious, .right = RefNext, .help = platform::NoCommand, .home = FirstPage,
    .end = LastPage, .quit = Quit, .select = Select, .click = MouseClick,
    .bothButtons = TopicIndex};
constexpr toolkit::PlacedBinding HelpPlaced[] = {
    {{AltF1, BackTopic}, Home},
    {{F1, TopicIndex}, CtrlE},
};
constexpr auto HelpBindings = toolkit::CursorKeyBindings<HelpCommands, HelpPlaced>();
constexpr auto& HelpKeyBytes = platform::CommandKeyTableOf<HelpBindings>;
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
