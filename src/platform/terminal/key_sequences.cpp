#include "platform/terminal/key_sequences.h"

#include <array>

#include "platform/key_words.h"

namespace vedo::platform::terminal {

namespace {

// The scan code of the US keyboard key that types each ASCII character.
constexpr std::array<std::uint8_t, 128> MakeAsciiScanCodes() {
  std::array<std::uint8_t, 128> scan{};
  auto row = [&scan](const char* lower, const char* upper, std::uint8_t first) {
    for (int i = 0; lower[i]; ++i) {
      scan[static_cast<unsigned char>(lower[i])] = static_cast<std::uint8_t>(first + i);
      scan[static_cast<unsigned char>(upper[i])] = static_cast<std::uint8_t>(first + i);
    }
  };
  row("1234567890-=", "!@#$%^&*()_+", 0x02);
  row("qwertyuiop[]", "QWERTYUIOP{}", 0x10);
  row("asdfghjkl;'`", "ASDFGHJKL:\"~", 0x1E);
  row("\\zxcvbnm,./", "|ZXCVBNM<>?", 0x2B);
  scan[' '] = 0x39;
  return scan;
}

constexpr std::array<std::uint8_t, 128> kAsciiScanCodes = MakeAsciiScanCodes();

// The US key of each Cyrillic letter on the Russian layout, in alphabetical
// order а..я (Ё apart, on the ` key).
constexpr char kCyrillicKeys[] = "f,dult;pbqrkvyjghcnea[wxio]sm'.z";
static_assert(sizeof kCyrillicKeys - 1 == 32);

// Alt with 1..9, 0 gives scan codes 78..81.
constexpr std::uint8_t AltOneScanCode = 0x78;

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
    case 0x00:
      return 0x0300;  // Ctrl-@, as Ctrl-2 gives it
    case 0x09:
      return keys::Tab;
    case 0x0D:
      return keys::Enter;
    case 0x1B:
      return std::nullopt;
    case 0x1C:
      return keys::CtrlBreak;  // Ctrl-\ stands in for Ctrl-Break
    case 0x1D:
      return 0x1B1D;  // Ctrl-]
    case 0x1E:
      return 0x071E;  // Ctrl-^
    case 0x1F:
      return 0x0C1F;  // Ctrl-_
    case 0x7F:
      return keys::Backspace;  // the terminal's Backspace
    default:
      break;
  }
  if (byte >= 0x80) return std::nullopt;
  // Ctrl-letters carry the scan code of their letter; 0x08 is Ctrl-H, a
  // backspace to every editor of the program.
  const std::uint8_t letter = byte < 0x20 ? static_cast<std::uint8_t>(byte + 0x60) : byte;
  return static_cast<std::uint16_t>(kAsciiScanCodes[letter] << 8 | byte);
}

std::optional<std::uint16_t> AltKeyWord(std::uint8_t cp866) {
  char key = 0;  // the US key that types the character
  if ((cp866 >= 'a' && cp866 <= 'z') || (cp866 >= 'A' && cp866 <= 'Z')) {
    key = static_cast<char>(cp866 | 0x20);
  } else if (cp866 >= '0' && cp866 <= '9') {
    const int place = cp866 == '0' ? 9 : cp866 - '1';
    return static_cast<std::uint16_t>((AltOneScanCode + place) << 8);
  } else if (cp866 >= 0x80 && cp866 <= 0xAF) {  // А..Я, а..п
    key = kCyrillicKeys[(cp866 - 0x80) % 32];
  } else if (cp866 >= 0xE0 && cp866 <= 0xEF) {  // р..я
    key = kCyrillicKeys[16 + (cp866 - 0xE0)];
  } else if (cp866 == 0xF0 || cp866 == 0xF1) {  // Ё, ё
    key = '`';
  } else {
    return std::nullopt;
  }
  return static_cast<std::uint16_t>(kAsciiScanCodes[static_cast<std::uint8_t>(key)] << 8);
}

}  // namespace vedo::platform::terminal
