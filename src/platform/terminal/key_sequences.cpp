#include "platform/terminal/key_sequences.h"

#include "platform/key_words.h"
#include "platform/typing_keys.h"

namespace vedo::platform::terminal {

namespace {

// The US key of each Cyrillic letter on the Russian layout, in alphabetical
// order а..я (Ё apart, on the ` key).
constexpr char CyrillicKeys[] = "f,dult;pbqrkvyjghcnea[wxio]sm'.z";
static_assert(sizeof CyrillicKeys - 1 == 32);

}  // namespace

std::uint16_t NamedKeyWord(NamedKey key, std::uint8_t modifiers) {
  const NamedKeyWords& words = WordsOf(key);
  if (modifiers & AltModifier) return words.alt;
  if (modifiers & CtrlModifier) return words.ctrl;
  if (modifiers & ShiftModifier) return words.shift;
  return words.plain;
}

std::optional<std::uint16_t> AsciiKeyWord(std::uint8_t byte) {
  switch (byte) {
    case 0x09:
      return keys::Tab;
    case 0x0D:
      return keys::Enter;
    case 0x1B:
      return std::nullopt;
    case 0x7F:
      return keys::Backspace;  // the terminal's Backspace
    default:
      break;
  }
  if (byte >= 0x80) return std::nullopt;
  // A control character is Ctrl with the key of the character 0x40 above
  // it: 08 is Ctrl-H, a backspace to every editor of the program.
  if (byte < 0x20) return CtrlTypingWord(UsScanCode(byte | 0x40));
  return static_cast<std::uint16_t>(UsScanCode(byte) << 8 | byte);
}

std::optional<std::uint16_t> AltKeyWord(std::uint8_t cp866) {
  std::uint8_t key = 0;  // the US key that types the character
  if ((cp866 >= 'a' && cp866 <= 'z') || (cp866 >= 'A' && cp866 <= 'Z') ||
      (cp866 >= '0' && cp866 <= '9')) {
    key = cp866;
  } else if (cp866 >= 0x80 && cp866 <= 0xAF) {  // А..Я, а..п
    key = CyrillicKeys[(cp866 - 0x80) % 32];
  } else if (cp866 >= 0xE0 && cp866 <= 0xEF) {  // р..я
    key = CyrillicKeys[16 + (cp866 - 0xE0)];
  } else if (cp866 == 0xF0 || cp866 == 0xF1) {  // Ё, ё
    key = '`';
  } else {
    return std::nullopt;
  }
  return AltTypingWord(UsScanCode(key));
}

}  // namespace vedo::platform::terminal
