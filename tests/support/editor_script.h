// Drives a line editor one key per wait, with checks on the screen between
// keys, and the PC key words the editors know.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <initializer_list>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/scripted_console.h"

namespace vedo::testing {

namespace keys {
inline constexpr std::uint16_t Enter = 0x1C0D, Esc = 0x011B, CtrlBreak = 0x0000, F1 = 0x3B00,
                               F2 = 0x3C00, Tab = 0x0F09, Home = 0x4700, End = 0x4F00,
                               Left = 0x4B00, Right = 0x4D00, CtrlLeft = 0x7300, CtrlRight = 0x7400,
                               Backspace = 0x0E08, CtrlBackspace = 0x0E7F, CtrlH = 0x2308,
                               Del = 0x5300, CtrlEnd = 0x7500, CtrlHome = 0x7700, Ins = 0x5200;
// Ctrl with a letter gives the letter's control code as the character.
constexpr std::uint16_t Ctrl(char letter) {
  return static_cast<std::uint16_t>(letter - '@');
}
}  // namespace keys

// Key words for a script: text (CP866 bytes, one key each) and single keys.
std::vector<std::uint16_t> KeyScript(
    std::initializer_list<std::variant<std::string_view, std::uint16_t>> parts);

// Hands the console one key each time the program blocks for input, so that
// a check placed before a key sees the screen with every earlier key done.
class KeyFeeder {
 public:
  explicit KeyFeeder(platform::ScriptedConsole& console);
  ~KeyFeeder();
  KeyFeeder(const KeyFeeder&) = delete;
  KeyFeeder& operator=(const KeyFeeder&) = delete;

  KeyFeeder& Keys(const std::vector<std::uint16_t>& words);
  KeyFeeder& Key(std::uint16_t word) { return Keys({word}); }
  KeyFeeder& Then(std::function<void()> check);

 private:
  void OnWait(platform::ScriptedConsole& console);

  platform::ScriptedConsole& console_;
  std::deque<std::variant<std::uint16_t, std::function<void()>>> steps_;
};

}  // namespace vedo::testing
