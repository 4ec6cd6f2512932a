// Every named key of platform/named_keys.h as the browser reports it, with
// every combination of modifiers: the word the PC gives for it. Keyed by
// the browser's own names for the keys (KeyboardEvent.code and .key), kept
// here apart from the table under test, so that a key mapped to its
// neighbour shows.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/named_keys.h"
#include "platform/web/web_keys.h"

namespace vedo::platform::web {
namespace {

struct BrowserName {
  NamedKey key;
  std::string_view code;    // KeyboardEvent.code, also its .key
  std::string_view keypad;  // the keypad key that is it without NumLock, or none
};

// In the order of NamedKey.
constexpr std::array<BrowserName, 22> BrowserNames = {{
    {NamedKey::Up, "ArrowUp", "Numpad8"},
    {NamedKey::Down, "ArrowDown", "Numpad2"},
    {NamedKey::Left, "ArrowLeft", "Numpad4"},
    {NamedKey::Right, "ArrowRight", "Numpad6"},
    {NamedKey::Home, "Home", "Numpad7"},
    {NamedKey::End, "End", "Numpad1"},
    {NamedKey::PageUp, "PageUp", "Numpad9"},
    {NamedKey::PageDown, "PageDown", "Numpad3"},
    {NamedKey::Insert, "Insert", "Numpad0"},
    {NamedKey::Delete, "Delete", "NumpadDecimal"},
    {NamedKey::F1, "F1", ""},
    {NamedKey::F2, "F2", ""},
    {NamedKey::F3, "F3", ""},
    {NamedKey::F4, "F4", ""},
    {NamedKey::F5, "F5", ""},
    {NamedKey::F6, "F6", ""},
    {NamedKey::F7, "F7", ""},
    {NamedKey::F8, "F8", ""},
    {NamedKey::F9, "F9", ""},
    {NamedKey::F10, "F10", ""},
    {NamedKey::F11, "F11", ""},
    {NamedKey::F12, "F12", ""},
}};
static_assert(BrowserNames.size() == static_cast<std::size_t>(NamedKey::F12) + 1,
              "every named key has its browser name");

// Alt wins over Ctrl, Ctrl over Shift, as on the PC.
std::uint16_t Expected(const NamedKeyWords& words, std::uint8_t modifiers) {
  if (modifiers & WebAlt) return words.alt;
  if (modifiers & WebCtrl) return words.ctrl;
  if (modifiers & WebShift) return words.shift;
  return words.plain;
}

std::string Chord(std::string_view code, std::uint8_t modifiers) {
  std::string chord;
  if (modifiers & WebCtrl) chord += "Ctrl+";
  if (modifiers & WebAlt) chord += "Alt+";
  if (modifiers & WebShift) chord += "Shift+";
  return chord += code;
}

TEST(WebNamedKeysTest, EveryNamedKeyWithEveryModifierGivesItsPcWord) {
  for (std::size_t i = 0; i < BrowserNames.size(); ++i) {
    const BrowserName& name = BrowserNames[i];
    ASSERT_EQ(static_cast<std::size_t>(name.key), i) << name.code << " out of NamedKey's order";
    for (std::uint8_t modifiers = 0; modifiers <= (WebShift | WebCtrl | WebAlt); ++modifiers) {
      EXPECT_EQ(WebKeyWord(name.code, name.code, modifiers), Expected(WordsOf(name.key), modifiers))
          << Chord(name.code, modifiers);
    }
  }
}

// Without NumLock the browser names the keypad key by its place and says
// which key it is in KeyboardEvent.key.
TEST(WebNamedKeysTest, TheKeypadWithoutNumLockIsTheNamedKeyItStandsFor) {
  for (const BrowserName& name : BrowserNames) {
    if (name.keypad.empty()) continue;
    for (std::uint8_t modifiers = 0; modifiers <= (WebShift | WebCtrl | WebAlt); ++modifiers) {
      EXPECT_EQ(WebKeyWord(name.keypad, name.code, modifiers),
                Expected(WordsOf(name.key), modifiers))
          << Chord(name.keypad, modifiers) << " as " << name.code;
    }
  }
}

}  // namespace
}  // namespace vedo::platform::web
