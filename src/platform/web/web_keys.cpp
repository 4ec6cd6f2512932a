#include "platform/web/web_keys.h"

#include <array>

#include "platform/key_words.h"
#include "platform/named_keys.h"
#include "platform/plain_forms.h"
#include "platform/typing_keys.h"
#include "platform/utf8.h"

namespace vedo::platform::web {

namespace {

using namespace keys;

// A key by the browser's name for it, and its scan code.
struct ScannedKey {
  std::string_view code;
  std::uint8_t scan;
};

// The typing keys, each by the character it types on a US layout.
// clang-format off
constexpr std::array<ScannedKey, 49> TypingKeys = {{
    {"Digit1", UsScanCode('1')}, {"Digit2", UsScanCode('2')}, {"Digit3", UsScanCode('3')},
    {"Digit4", UsScanCode('4')}, {"Digit5", UsScanCode('5')}, {"Digit6", UsScanCode('6')},
    {"Digit7", UsScanCode('7')}, {"Digit8", UsScanCode('8')}, {"Digit9", UsScanCode('9')},
    {"Digit0", UsScanCode('0')}, {"Minus", UsScanCode('-')}, {"Equal", UsScanCode('=')},
    {"KeyQ", UsScanCode('q')}, {"KeyW", UsScanCode('w')}, {"KeyE", UsScanCode('e')},
    {"KeyR", UsScanCode('r')}, {"KeyT", UsScanCode('t')}, {"KeyY", UsScanCode('y')},
    {"KeyU", UsScanCode('u')}, {"KeyI", UsScanCode('i')}, {"KeyO", UsScanCode('o')},
    {"KeyP", UsScanCode('p')}, {"BracketLeft", UsScanCode('[')}, {"BracketRight", UsScanCode(']')},
    {"KeyA", UsScanCode('a')}, {"KeyS", UsScanCode('s')}, {"KeyD", UsScanCode('d')},
    {"KeyF", UsScanCode('f')}, {"KeyG", UsScanCode('g')}, {"KeyH", UsScanCode('h')},
    {"KeyJ", UsScanCode('j')}, {"KeyK", UsScanCode('k')}, {"KeyL", UsScanCode('l')},
    {"Semicolon", UsScanCode(';')}, {"Quote", UsScanCode('\'')}, {"Backquote", UsScanCode('`')},
    {"Backslash", UsScanCode('\\')}, {"KeyZ", UsScanCode('z')}, {"KeyX", UsScanCode('x')},
    {"KeyC", UsScanCode('c')}, {"KeyV", UsScanCode('v')}, {"KeyB", UsScanCode('b')},
    {"KeyN", UsScanCode('n')}, {"KeyM", UsScanCode('m')}, {"Comma", UsScanCode(',')},
    {"Period", UsScanCode('.')}, {"Slash", UsScanCode('/')}, {"Space", UsScanCode(' ')},
    {"IntlBackslash", 0x56},  // the 102nd key
}};
// clang-format on

// A key with a word of its own for each modifier.
struct CodedKey {
  std::string_view code;  // also KeyboardEvent.key for the keypad without NumLock
  NamedKeyWords words;
};

// Alt-Esc, Alt-Backspace and the like are the enhanced keyboard's.
// clang-format off
constexpr std::array<CodedKey, 27> NamedKeys = {{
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

// The keypad's keys that type with NumLock on.
constexpr std::array<ScannedKey, 15> KeypadKeys = {{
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

template <typename Table>
auto Find(const Table& table, std::string_view code) -> decltype(&table[0]) {
  for (const auto& entry : table)
    if (entry.code == code) return &entry;
  return nullptr;
}

std::uint16_t Word(std::uint8_t scan, std::uint8_t character) {
  return static_cast<std::uint16_t>(scan << 8 | character);
}

// What a key value that is one printable character types: its code page 866
// byte or the first character of its plain form; none for an invisible one.
// A character the code page lacks is the untypable key, whatever key typed it.
struct Typed {
  std::uint8_t byte = 0;
  bool untypable = false;
};

std::optional<Typed> TypedKeyValue(std::string_view key) {
  if (key.empty()) return std::nullopt;
  std::size_t pos = 0;
  const char32_t code = DecodeUtf8(key, pos);
  if (pos != key.size() || code == Utf8Malformed) return std::nullopt;
  const TypedCharacter typed = TypedCp866(code);
  switch (typed.kind) {
    case TypedCharacter::Kind::Byte:
      return Typed{typed.byte};
    case TypedCharacter::Kind::Untypable:
      return Typed{0, true};
    case TypedCharacter::Kind::Nothing:
      break;
  }
  return std::nullopt;
}

// The word of a typed character on the key of this scan code.
std::uint16_t TypedWord(std::uint8_t scan, const Typed& typed) {
  return typed.untypable ? keys::Untypable : Word(scan, typed.byte);
}

std::uint16_t NamedWord(const CodedKey& named, std::uint8_t modifiers) {
  if (modifiers & WebAlt) return named.words.alt;
  if (modifiers & WebCtrl) return named.words.ctrl;
  if (modifiers & WebShift) return named.words.shift;
  return named.words.plain;
}

std::optional<std::uint16_t> TypingWord(const ScannedKey& typing, std::string_view key,
                                        std::uint8_t modifiers) {
  if (modifiers & WebAlt) return AltTypingWord(typing.scan);
  if (modifiers & WebCtrl) return CtrlTypingWord(typing.scan);
  const auto character = TypedKeyValue(key);
  if (!character) return std::nullopt;
  return TypedWord(typing.scan, *character);
}

// A press known only by its character: the key that types it on a US
// layout, or scan code 0 for a character of another layout.
std::optional<std::uint16_t> CharacterWord(std::string_view key) {
  const auto character = TypedKeyValue(key);
  if (!character) return std::nullopt;
  return TypedWord(UsScanCode(character->byte), *character);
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
  if (const CodedKey* named = Find(NamedKeys, code)) return NamedWord(*named, modifiers);
  if (const ScannedKey* typing = Find(TypingKeys, code))
    return TypingWord(*typing, key, modifiers);
  if (const ScannedKey* keypad = Find(KeypadKeys, code)) {
    // Without NumLock the keypad is the cursor block, and says so in key.
    if (const CodedKey* named = Find(NamedKeys, key)) return NamedWord(*named, modifiers);
    if (modifiers & (WebCtrl | WebAlt)) return std::nullopt;
    const auto character = TypedKeyValue(key);
    if (!character) return std::nullopt;
    return TypedWord(keypad->scan, *character);
  }
  return std::nullopt;
}

}  // namespace vedo::platform::web
