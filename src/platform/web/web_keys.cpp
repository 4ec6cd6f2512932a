#include "platform/web/web_keys.h"

#include <array>

#include "platform/cp866.h"
#include "platform/key_words.h"
#include "platform/named_keys.h"
#include "platform/utf8.h"

namespace vedo::platform::web {

namespace {

using namespace keys;

// A key that types: its scan code and the characters it types on a US
// layout, plain and shifted, which also give a code-less press its key.
struct TypingKey {
  std::string_view code;
  std::uint8_t scan;
  char lower, upper;
};

// clang-format off
constexpr std::array<TypingKey, 49> kTypingKeys = {{
    {"Digit1", 0x02, '1', '!'}, {"Digit2", 0x03, '2', '@'}, {"Digit3", 0x04, '3', '#'},
    {"Digit4", 0x05, '4', '$'}, {"Digit5", 0x06, '5', '%'}, {"Digit6", 0x07, '6', '^'},
    {"Digit7", 0x08, '7', '&'}, {"Digit8", 0x09, '8', '*'}, {"Digit9", 0x0A, '9', '('},
    {"Digit0", 0x0B, '0', ')'}, {"Minus", 0x0C, '-', '_'}, {"Equal", 0x0D, '=', '+'},
    {"KeyQ", 0x10, 'q', 'Q'}, {"KeyW", 0x11, 'w', 'W'}, {"KeyE", 0x12, 'e', 'E'},
    {"KeyR", 0x13, 'r', 'R'}, {"KeyT", 0x14, 't', 'T'}, {"KeyY", 0x15, 'y', 'Y'},
    {"KeyU", 0x16, 'u', 'U'}, {"KeyI", 0x17, 'i', 'I'}, {"KeyO", 0x18, 'o', 'O'},
    {"KeyP", 0x19, 'p', 'P'}, {"BracketLeft", 0x1A, '[', '{'}, {"BracketRight", 0x1B, ']', '}'},
    {"KeyA", 0x1E, 'a', 'A'}, {"KeyS", 0x1F, 's', 'S'}, {"KeyD", 0x20, 'd', 'D'},
    {"KeyF", 0x21, 'f', 'F'}, {"KeyG", 0x22, 'g', 'G'}, {"KeyH", 0x23, 'h', 'H'},
    {"KeyJ", 0x24, 'j', 'J'}, {"KeyK", 0x25, 'k', 'K'}, {"KeyL", 0x26, 'l', 'L'},
    {"Semicolon", 0x27, ';', ':'}, {"Quote", 0x28, '\'', '"'}, {"Backquote", 0x29, '`', '~'},
    {"Backslash", 0x2B, '\\', '|'}, {"KeyZ", 0x2C, 'z', 'Z'}, {"KeyX", 0x2D, 'x', 'X'},
    {"KeyC", 0x2E, 'c', 'C'}, {"KeyV", 0x2F, 'v', 'V'}, {"KeyB", 0x30, 'b', 'B'},
    {"KeyN", 0x31, 'n', 'N'}, {"KeyM", 0x32, 'm', 'M'}, {"Comma", 0x33, ',', '<'},
    {"Period", 0x34, '.', '>'}, {"Slash", 0x35, '/', '?'}, {"Space", 0x39, ' ', ' '},
    {"IntlBackslash", 0x56, '\\', '|'},  // the 102nd key
}};
// clang-format on

// A key with a word of its own for each modifier.
struct CodedKey {
  std::string_view code;  // also KeyboardEvent.key for the keypad without NumLock
  NamedKeyWords words;
};

// Alt-Esc, Alt-Backspace and the like are the enhanced keyboard's.
// clang-format off
constexpr std::array<CodedKey, 27> kNamedKeys = {{
    {"ArrowUp", WordsOf(NamedKey::Up)},             {"ArrowDown", WordsOf(NamedKey::Down)},
    {"ArrowLeft", WordsOf(NamedKey::Left)},         {"ArrowRight", WordsOf(NamedKey::Right)},
    {"Home", WordsOf(NamedKey::Home)},              {"End", WordsOf(NamedKey::End)},
    {"PageUp", WordsOf(NamedKey::PageUp)},          {"PageDown", WordsOf(NamedKey::PageDown)},
    {"Insert", WordsOf(NamedKey::Insert)},          {"Delete", WordsOf(NamedKey::Delete)},
    {"F1", WordsOf(NamedKey::F1)},   {"F2", WordsOf(NamedKey::F2)},   {"F3", WordsOf(NamedKey::F3)},
    {"F4", WordsOf(NamedKey::F4)},   {"F5", WordsOf(NamedKey::F5)},   {"F6", WordsOf(NamedKey::F6)},
    {"F7", WordsOf(NamedKey::F7)},   {"F8", WordsOf(NamedKey::F8)},   {"F9", WordsOf(NamedKey::F9)},
    {"F10", WordsOf(NamedKey::F10)}, {"F11", WordsOf(NamedKey::F11)}, {"F12", WordsOf(NamedKey::F12)},
    {"Enter", {Enter, Enter, 0x1C0A, 0x1C00}},      {"NumpadEnter", {Enter, Enter, 0x1C0A, 0x1C00}},
    {"Escape", {Esc, Esc, Esc, 0x0100}},
    {"Backspace", {Backspace, Backspace, CtrlBackspace, 0x0E00}},
    {"Tab", {Tab, ShiftTab, 0x9400, 0xA500}},
}};
// clang-format on

// The keypad's keys that type with NumLock on, and their scan codes.
struct KeypadKey {
  std::string_view code;
  std::uint8_t scan;
};
constexpr std::array<KeypadKey, 15> kKeypadKeys = {{
    {"Numpad7", 0x47},
    {"Numpad8", 0x48},
    {"Numpad9", 0x49},
    {"NumpadSubtract", 0x4A},
    {"Numpad4", 0x4B},
    {"Numpad5", 0x4C},
    {"Numpad6", 0x4D},
    {"NumpadAdd", 0x4E},
    {"Numpad1", 0x4F},
    {"Numpad2", 0x50},
    {"Numpad3", 0x51},
    {"Numpad0", 0x52},
    {"NumpadDecimal", 0x53},
    {"NumpadMultiply", 0x37},
    {"NumpadDivide", 0x35},
}};

// Ctrl with a key that is no letter but has a control character.
struct CtrlSymbol {
  std::string_view code;
  std::uint16_t word;
};
constexpr std::array<CtrlSymbol, 6> kCtrlSymbols = {{
    {"Digit2", 0x0300},
    {"Digit6", 0x071E},
    {"Minus", 0x0C1F},
    {"BracketLeft", 0x1A1B},
    {"BracketRight", 0x1B1D},
    {"Space", Blank},
}};

// Alt with 1..9, 0, - and = gives scan codes 78..83.
constexpr std::uint8_t AltOneScanCode = 0x78;

template <typename Table>
auto Find(const Table& table, std::string_view code) -> decltype(&table[0]) {
  for (const auto& entry : table)
    if (entry.code == code) return &entry;
  return nullptr;
}

std::uint16_t Word(std::uint8_t scan, std::uint8_t character) {
  return static_cast<std::uint16_t>(scan << 8 | character);
}

// The code page 866 byte of a key value that is one printable character.
std::optional<std::uint8_t> TypedCharacter(std::string_view key) {
  if (key.empty()) return std::nullopt;
  std::size_t pos = 0;
  const char32_t code = DecodeUtf8(key, pos);
  if (pos != key.size() || code < 0x20 || code == 0x7F) return std::nullopt;
  const int byte = Cp866FromUnicode(code);
  // The glyphs of the control range do not type control characters.
  if (byte < 0x20) return std::nullopt;
  return static_cast<std::uint8_t>(byte);
}

std::uint16_t NamedWord(const CodedKey& named, std::uint8_t modifiers) {
  if (modifiers & WebAlt) return named.words.alt;
  if (modifiers & WebCtrl) return named.words.ctrl;
  if (modifiers & WebShift) return named.words.shift;
  return named.words.plain;
}

std::optional<std::uint16_t> TypingWord(const TypingKey& typing, std::string_view key,
                                        std::uint8_t modifiers) {
  const bool letter = typing.code.starts_with("Key");
  if (modifiers & WebAlt) {
    if (typing.scan <= 0x0D)
      return Word(static_cast<std::uint8_t>(AltOneScanCode + typing.scan - 2), 0);
    return Word(typing.scan, 0);
  }
  if (modifiers & WebCtrl) {
    if (letter) return Word(typing.scan, static_cast<std::uint8_t>(typing.upper - '@'));
    if (typing.code == "Backslash") return CtrlBreak;
    if (const CtrlSymbol* symbol = Find(kCtrlSymbols, typing.code)) return symbol->word;
    return std::nullopt;
  }
  const auto character = TypedCharacter(key);
  if (!character) return std::nullopt;
  return Word(typing.scan, *character);
}

// A press known only by its character: the key that types it on a US
// layout, or scan code 0 for a character of another layout.
std::optional<std::uint16_t> CharacterWord(std::string_view key) {
  const auto character = TypedCharacter(key);
  if (!character) return std::nullopt;
  for (const TypingKey& typing : kTypingKeys)
    if (typing.lower == static_cast<char>(*character) ||
        typing.upper == static_cast<char>(*character))
      return Word(typing.scan, *character);
  return Word(0, *character);
}

}  // namespace

std::optional<std::uint16_t> WebKeyWord(std::string_view code, std::string_view key,
                                        std::uint8_t modifiers) {
  if ((modifiers & WebCtrl) && (code == "Pause" || key == "Cancel")) return CtrlBreak;
  if (code.empty()) {
    if (key == "Enter") return Enter;
    if (key == "Tab") return Tab;
    return CharacterWord(key);
  }
  if (const CodedKey* named = Find(kNamedKeys, code)) return NamedWord(*named, modifiers);
  if (const TypingKey* typing = Find(kTypingKeys, code)) return TypingWord(*typing, key, modifiers);
  if (const KeypadKey* keypad = Find(kKeypadKeys, code)) {
    // Without NumLock the keypad is the cursor block, and says so in key.
    if (const CodedKey* named = Find(kNamedKeys, key)) return NamedWord(*named, modifiers);
    if (modifiers & (WebCtrl | WebAlt)) return std::nullopt;
    const auto character = TypedCharacter(key);
    if (!character) return std::nullopt;
    return Word(keypad->scan, *character);
  }
  return std::nullopt;
}

}  // namespace vedo::platform::web
