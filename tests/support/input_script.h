// Scripted input for a program under test. Each time the program blocks for
// input, the checks due run on the screen as it stands, then the next input
// is given; so every input is handled in order and a check placed between
// two inputs sees the screen with every earlier one done.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/scripted_console.h"

namespace vedo::testing {

// Key words and mouse reports. Typed keys come one per wait; the reports of
// one click come together, as a mouse gives them.
struct Input {
  std::vector<platform::InputEvent> events;
  bool together = false;
};

using Check = std::function<void()>;
using Step = std::variant<Input, Check>;

// Key words from texts (CP866, a key a character) and single keys, for
// tables of cases.
using KeyParts = std::initializer_list<std::variant<std::string_view, std::uint16_t>>;
std::vector<std::uint16_t> KeyScript(KeyParts parts);

Input K(std::uint16_t word);
// The key of each CP866 character.
Input T(std::string_view cp866);
Input Keys(const std::vector<std::uint16_t>& words);
Input Keys(KeyParts parts);
// Press and release at one cell.
Input C(int column, int row, std::uint8_t buttons = platform::LeftButton);
// Left pressed, then right as well, then both released.
Input LeftThenRight(int column, int row);

// A check whose failures say which point of the script they belong to.
Check Checkpoint(std::string name, Check check);

// Holds the console's wait hook for its lifetime.
class InputScript {
 public:
  InputScript(platform::ScriptedConsole& console, std::vector<Step> steps);
  ~InputScript();
  InputScript(const InputScript&) = delete;
  InputScript& operator=(const InputScript&) = delete;

  bool Done() const { return steps_.empty(); }

 private:
  void OnWait(platform::ScriptedConsole& console);

  platform::ScriptedConsole& console_;
  std::deque<Step> steps_;
};

// Runs the program part through the script, which it must use up.
template <typename Run>
auto RunScripted(platform::ScriptedConsole& console, std::vector<Step> steps, Run run) {
  InputScript script(console, std::move(steps));
  auto result = run();
  EXPECT_TRUE(script.Done()) << "the run ended before the script did";
  return result;
}

}  // namespace vedo::testing
