#include "help/help_keys.h"

#include <array>
#include <vector>

namespace vedo::help {

namespace {

// Entries: length, key bytes, command.
constexpr std::array<std::uint8_t, 91> HelpKeyBytes = {
    3, 0,    0x48,        RefUp,        // Up
    3, 0,    0x50,        RefDown,      // Down
    3, 0,    0x49,        PageUp,       // PgUp
    3, 0,    0x51,        PageDown,     // PgDn
    3, 0,    0x4B,        RefPrevious,  // Left
    3, 0,    0x4D,        RefNext,      // Right
    3, 0,    0x68,        BackTopic,    // Alt-F1
    3, 0,    0x47,        FirstPage,    // Home
    3, 0,    0x4F,        LastPage,     // End
    3, 0,    0x3B,        TopicIndex,   // F1
    2, 0x05, RefUp,                     // Ctrl-E
    2, 0x17, RefUp,                     // Ctrl-W
    2, 0x18, RefDown,                   // Ctrl-X
    2, 0x1A, RefDown,                   // Ctrl-Z
    2, 0x12, PageUp,                    // Ctrl-R
    2, 0x03, PageDown,                  // Ctrl-C
    2, 0x13, RefPrevious,               // Ctrl-S
    2, 0x04, RefNext,                   // Ctrl-D
    2, 0x1B, Quit,                      // Esc
    2, 0x0D, Select,                    // Enter
    3, 0x11, 0x12,        FirstPage,    // Ctrl-Q R
    3, 0x11, 0x03,        LastPage,     // Ctrl-Q C
    3, 0,    0xEF,        MouseClick,   // left button
    3, 0,    0xEE,        Quit,         // right button
    3, 0,    0xED,        TopicIndex,   // both buttons
    0};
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
