// Helpers for tests that drive a menu: the key words it reacts to, a script
// of keys, texts, clicks and checks fed one step per wait.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "menu/menu.h"
#include "support/busy_screen.h"
#include "platform/screen.h"
#include "platform/scripted_console.h"

namespace vedo::testing {

namespace keys {
inline constexpr std::uint16_t Up = 0x4800, Down = 0x5000, Left = 0x4B00, Right = 0x4D00;
inline constexpr std::uint16_t Home = 0x4700, End = 0x4F00, F1 = 0x3B00;
inline constexpr std::uint16_t Enter = 0x1C0D, Esc = 0x011B, Blank = 0x3920;
inline constexpr std::uint16_t CtrlE = 0x1205, CtrlW = 0x1117, CtrlX = 0x2D18, CtrlZ = 0x2C1A;
inline constexpr std::uint16_t CtrlS = 0x1F13, CtrlD = 0x2004, CtrlQ = 0x1011, CtrlR = 0x1312;
inline constexpr std::uint16_t CtrlC = 0x2E03;
}  // namespace keys

// One step of input: a key word, the keys of a CP866 text, or mouse reports
// at one cell (a click, or a chord pressed and released together).
struct Input {
  enum class Kind { Key, Text, Mouse } kind;
  std::uint16_t key = 0;
  std::string_view text{};
  int column = 0, row = 0;
  std::vector<std::uint8_t> buttons{};  // successive button states
};
inline Input K(std::uint16_t word) {
  return {Input::Kind::Key, word};
}
inline Input T(std::string_view cp866) {
  return {Input::Kind::Text, 0, cp866};
}
inline Input C(int column, int row, std::uint8_t buttons = platform::LeftButton) {
  return {Input::Kind::Mouse, 0, {}, column, row, {buttons, 0}};
}
// Left pressed, then right as well, then both released.
inline Input LeftThenRight(int column, int row) {
  using platform::LeftButton, platform::RightButton;
  return {Input::Kind::Mouse,
          0,
          {},
          column,
          row,
          {LeftButton, static_cast<std::uint8_t>(LeftButton | RightButton), 0}};
}

inline void Feed(platform::ScriptedConsole& console, const Input& input) {
  switch (input.kind) {
    case Input::Kind::Key:
      console.Key(input.key);
      break;
    case Input::Kind::Text:
      console.Text(input.text);
      break;
    case Input::Kind::Mouse:
      for (const std::uint8_t buttons : input.buttons)
        console.Mouse(buttons, input.column, input.row);
      break;
  }
}

// Feeds one input each time the program blocks for one, so that every input
// is handled in order and a check placed between two inputs sees the screen
// with every earlier one done.
class MenuScript {
 public:
  using Step = std::variant<Input, std::function<void()>>;

  MenuScript(platform::ScriptedConsole& console, std::vector<Step> steps)
      : console_(console), steps_(steps.begin(), steps.end()) {
    console_.OnWait([this](platform::ScriptedConsole& c) { OnWait(c); });
  }
  ~MenuScript() { console_.OnWait(nullptr); }
  MenuScript(const MenuScript&) = delete;
  MenuScript& operator=(const MenuScript&) = delete;

  bool Done() const { return steps_.empty(); }

 private:
  void OnWait(platform::ScriptedConsole& console) {
    while (!steps_.empty()) {
      Step step = std::move(steps_.front());
      steps_.pop_front();
      if (auto* check = std::get_if<std::function<void()>>(&step)) {
        (*check)();
        continue;
      }
      Feed(console, std::get<Input>(step));
      return;
    }
  }

  platform::ScriptedConsole& console_;
  std::deque<Step> steps_;
};

// Runs the menu through a script of inputs and checks.
inline menu::MenuChoice RunScripted(platform::ScriptedConsole& console, menu::MenuTree& tree,
                                    std::vector<MenuScript::Step> steps) {
  MenuScript script(console, std::move(steps));
  const menu::MenuChoice choice = menu::RunMenu(tree);
  EXPECT_TRUE(script.Done()) << "the run ended before the script did";
  return choice;
}

}  // namespace vedo::testing
