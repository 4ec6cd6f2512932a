#include "platform/web/web_keys.h"

#include <gtest/gtest.h>

#include <string_view>

#include "platform/key_words.h"

namespace vedo::platform::web {
namespace {

using namespace keys;

struct Press {
  std::string_view code, key;
  std::uint8_t modifiers;
  std::uint16_t word;
};

// A few of each kind of key: the layout's character with the physical
// key's scan code, Cyrillic as its CP866 letter, the chords as on the PC.
constexpr Press Presses[] = {
    {"KeyA", "a", 0, 0x1E61},
    {"KeyA", "A", WebShift, 0x1E41},
    {"KeyF", "а", 0, 0x21A0},              // Russian layout: а on the F key
    {"Semicolon", "Ж", WebShift, 0x2786},  // Ж
    {"Backquote", "ё", 0, 0x29F1},
    {"Digit1", "!", WebShift, 0x0221},
    {"Space", " ", 0, Blank},
    {"KeyA", "ф", WebCtrl, CtrlA},  // Ctrl by the physical key
    {"KeyH", "h", WebCtrl, CtrlH},
    {"KeyF", "а", WebAlt, 0x2100},            // Alt-F whatever the layout
    {"KeyX", "x", WebAlt | WebCtrl, 0x2D00},  // Alt wins over Ctrl
    {"Digit1", "1", WebAlt, 0x7800},
    {"Digit0", "0", WebAlt, 0x8100},
    {"Digit2", "2", WebCtrl, 0x0300},
    {"Enter", "Enter", 0, Enter},
    {"NumpadEnter", "Enter", 0, Enter},
    {"Escape", "Escape", 0, Esc},
    {"Backspace", "Backspace", 0, Backspace},
    {"Backspace", "Backspace", WebCtrl, CtrlBackspace},
    {"Tab", "Tab", 0, Tab},
    {"Tab", "Tab", WebShift, ShiftTab},
    {"F1", "F1", 0, F1},
    {"F1", "F1", WebAlt, AltF1},
    {"F10", "F10", WebShift, ShiftFunctionKey(10)},
    {"F3", "F3", WebCtrl, CtrlFunctionKey(3)},
    {"ArrowUp", "ArrowUp", 0, Up},
    {"ArrowUp", "ArrowUp", WebShift, Up},
    {"ArrowLeft", "ArrowLeft", WebCtrl, CtrlLeft},
    {"PageDown", "PageDown", 0, PgDn},
    {"Home", "Home", WebAlt, AltHome},
    {"Delete", "Delete", 0, Del},
    {"Numpad7", "7", 0, 0x4737},
    {"Numpad8", "ArrowUp", 0, Up},  // the keypad without NumLock
    {"Pause", "Cancel", WebCtrl, CtrlBreak},
    {"Backslash", "\\", WebCtrl, CtrlBreak},
    {"", "a", 0, 0x1E61},  // pasted: the US key of the character
    {"", "ы", 0, 0x00EB},  // pasted, of another layout: scan code 0
    {"", "Enter", 0, Enter},
};

TEST(WebKeysTest, PressesBecomeThePcKeyWords) {
  for (const Press& press : Presses) {
    EXPECT_EQ(WebKeyWord(press.code, press.key, press.modifiers), press.word)
        << press.code << " " << press.key << " modifiers " << int(press.modifiers);
  }
}

// A character code page 866 lacks types its plain form, as the text shows
// it, on the key that typed it; one without any form is the untypable key.
TEST(WebKeysTest, CharactersTheCodePageLacks) {
  constexpr Press Typed[] = {
      {"Digit2", "«", 0, 0x0322},  {"KeyQ", "„", 0, 0x1022},
      {"Quote", "’", 0, 0x2827},   {"Minus", "—", 0, 0x0C2D},
      {"Slash", "…", 0, 0x352E},   {"Space", "\u202F", WebShift, 0x3920},
      {"", "”", 0, 0x2822},        // pasted: the US key of the plain form
      {"KeyE", "€", 0, Untypable}, {"KeyA", "☺", 0, Untypable},
      {"", "日", 0, Untypable},     {"Numpad5", "€", 0, Untypable},
  };
  for (const Press& press : Typed) {
    EXPECT_EQ(WebKeyWord(press.code, press.key, press.modifiers), press.word)
        << press.code << " " << press.key;
  }
}

TEST(WebKeysTest, KeysWithoutAPcWordAreDropped) {
  constexpr Press Dropped[] = {
      {"ShiftLeft", "Shift", WebShift, 0},
      {"ControlLeft", "Control", WebCtrl, 0},
      {"AltLeft", "Alt", WebAlt, 0},
      {"KeyQ", "Dead", 0, 0},
      {"KeyQ", "\u00AD", 0, 0},  // invisible: the soft hyphen
      {"KeyQ", "\u200B", 0, 0},  // the zero-width space
      {"MetaLeft", "Meta", 0, 0},
      {"AudioVolumeUp", "AudioVolumeUp", 0, 0},
      {"Digit5", "5", WebCtrl, 0},
      {"", "", 0, 0},
      {"", "\x01", 0, 0},
      {"Pause", "Pause", 0, 0},
      {"KeyA", "ab", 0, 0},  // not one character
  };
  for (const Press& press : Dropped)
    EXPECT_FALSE(WebKeyWord(press.code, press.key, press.modifiers).has_value())
        << press.code << " " << press.key;
}

}  // namespace
}  // namespace vedo::platform::web
