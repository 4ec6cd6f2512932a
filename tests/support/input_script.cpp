/*
 * Builds inputs from keys, texts and clicks, and plays them with checks in between through the
 * console's wait hook. At each wait InputScript runs the checks that are due, then gives one key
 * or one whole click and returns, so the program handles it before the next step. Steps leave the
 * queue as they are used, which is what Done reports.
 */
#include "support/input_script.h"

#include <utility>

namespace vedo::testing {

using platform::InputEvent;

Input K(std::uint16_t word) {
  return {{InputEvent::Key(word)}};
}

Input T(std::string_view cp866) {
  return Keys(KeyScript({cp866}));
}

Input Keys(const std::vector<std::uint16_t>& words) {
  Input input;
  for (const auto word : words) input.events.push_back(InputEvent::Key(word));
  return input;
}

Input Keys(KeyParts parts) {
  return Keys(KeyScript(parts));
}

Input C(int column, int row, std::uint8_t buttons) {
  return {{InputEvent::Mouse(buttons, column, row), InputEvent::Mouse(0, column, row)}, true};
}

Input LeftThenRight(int column, int row) {
  using platform::LeftButton, platform::RightButton;
  return {
      {InputEvent::Mouse(LeftButton, column, row),
       InputEvent::Mouse(LeftButton | RightButton, column, row), InputEvent::Mouse(0, column, row)},
      true};
}

std::vector<std::uint16_t> KeyScript(KeyParts parts) {
  std::vector<std::uint16_t> words;
  for (const auto& part : parts) {
    if (const auto* text = std::get_if<std::string_view>(&part)) {
      for (const char c : *text) words.push_back(static_cast<std::uint8_t>(c));
    } else {
      words.push_back(std::get<std::uint16_t>(part));
    }
  }
  return words;
}

Check Checkpoint(std::string name, Check check) {
  // The trace lives only while the check runs, so failures outside it don't carry the name.
  return [name = std::move(name), check = std::move(check)] {
    SCOPED_TRACE(name);
    check();
  };
}

InputScript::InputScript(platform::ScriptedConsole& console, std::vector<Step> steps)
    : console_(console), steps_(steps.begin(), steps.end()) {
  console_.OnWait([this](platform::ScriptedConsole& c) { OnWait(c); });
}

InputScript::~InputScript() {
  // Drops the hook, which holds a pointer to this object.
  console_.OnWait(nullptr);
}

namespace {
void Feed(platform::ScriptedConsole& console, const InputEvent& event) {
  if (event.kind == InputEvent::Kind::Key) {
    console.Key(event.key);
  } else {
    console.Mouse(event.buttons, event.column, event.row);
  }
}
}  // namespace

void InputScript::OnWait(platform::ScriptedConsole& console) {
  while (!steps_.empty()) {
    if (auto* check = std::get_if<Check>(&steps_.front())) {
      // Moved out first, because pop_front destroys the queued step.
      const Check due = std::move(*check);
      steps_.pop_front();
      due();
      continue;
    }
    Input& input = std::get<Input>(steps_.front());
    // An input without events, such as T(""), is skipped in the same wait; front() below needs at
    // least one event.
    if (input.events.empty()) {
      steps_.pop_front();
      continue;
    }
    if (input.together) {
      // A click's press and release go in during one wait.
      for (const auto& event : input.events) Feed(console, event);
      steps_.pop_front();
      return;
    }
    Feed(console, input.events.front());
    input.events.erase(input.events.begin());
    // Popped with its last event, so Done is true once the final key is given; an input of three
    // keys takes three waits.
    if (input.events.empty()) steps_.pop_front();
    return;
  }
}

}  // namespace vedo::testing
