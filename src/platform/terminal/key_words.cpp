#include "platform/terminal/key_words.h"

#include <array>

#include "platform/input.h"

namespace vedo::platform::terminal {

namespace {

struct NamedKeyWords {
  std::uint16_t plain, shift, ctrl, alt;
};

// Indexed by NamedKey. The grey cursor keys give the same word with Shift.
constexpr std::array<NamedKeyWords, 22> kNamedKeys = {{
    {0x4800, 0x4800, 0x8D00, 0x9800},  // Up
    {0x5000, 0x5000, 0x9100, 0xA000},  // Down
    {0x4B00, 0x4B00, 0x7300, 0x9B00},  // Left
    {0x4D00, 0x4D00, 0x7400, 0x9D00},  // Right
    {0x4700, 0x4700, 0x7700, 0x9700},  // Home
    {0x4F00, 0x4F00, 0x7500, 0x9F00},  // End
    {0x4900, 0x4900, 0x8400, 0x9900},  // PageUp
    {0x5100, 0x5100, 0x7600, 0xA100},  // PageDown
    {0x5200, 0x5200, 0x9200, 0xA200},  // Insert
    {0x5300, 0x5300, 0x9300, 0xA300},  // Delete
    {0x3B00, 0x5400, 0x5E00, 0x6800},  // F1
    {0x3C00, 0x5500, 0x5F00, 0x6900}, {0x3D00, 0x5600, 0x6000, 0x6A00},
    {0x3E00, 0x5700, 0x6100, 0x6B00}, {0x3F00, 0x5800, 0x6200, 0x6C00},
    {0x4000, 0x5900, 0x6300, 0x6D00}, {0x4100, 0x5A00, 0x6400, 0x6E00},
    {0x4200, 0x5B00, 0x6500, 0x6F00}, {0x4300, 0x5C00, 0x6600, 0x7000},
    {0x4400, 0x5D00, 0x6700, 0x7100},  // F10
    {0x8500, 0x8700, 0x8900, 0x8B00},  // F11
    {0x8600, 0x8800, 0x8A00, 0x8C00},  // F12
}};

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

}  // namespace

std::uint16_t NamedKeyWord(NamedKey key, std::uint8_t modifiers) {
  const NamedKeyWords& words = kNamedKeys[static_cast<std::size_t>(key)];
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
      return 0x0F09;  // Tab
    case 0x0D:
      return EnterKeyWord;
    case 0x1B:
      return std::nullopt;
    case 0x1C:
      return CtrlBreakKey;  // Ctrl-\ stands in for Ctrl-Break
    case 0x1D:
      return 0x1B1D;  // Ctrl-]
    case 0x1E:
      return 0x071E;  // Ctrl-^
    case 0x1F:
      return 0x0C1F;  // Ctrl-_
    case 0x7F:
      return 0x0E08;  // the terminal's Backspace
    default:
      break;
  }
  if (byte >= 0x80) return std::nullopt;
  // Ctrl-letters carry the scan code of their letter; 0x08 is Ctrl-H, a
  // backspace to every editor of the program.
  const std::uint8_t letter = byte < 0x20 ? static_cast<std::uint8_t>(byte + 0x60) : byte;
  return static_cast<std::uint16_t>(kAsciiScanCodes[letter] << 8 | byte);
}

}  // namespace vedo::platform::terminal
