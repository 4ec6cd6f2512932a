/*
 * Turns texts and key words into one flat list and feeds it to a line editor through the console's
 * wait hook. Each wait runs the checks at the head of the queue, then gives a single key; with the
 * queue empty it gives nothing.
 */
#include "support/editor_script.h"

namespace vedo::testing {

std::vector<std::uint16_t> KeyScript(
    std::initializer_list<std::variant<std::string_view, std::uint16_t>> parts) {
  std::vector<std::uint16_t> words;
  for (const auto& part : parts) {
    if (const auto* text = std::get_if<std::string_view>(&part)) {
      // The cast keeps a byte from 0x80 up from sign-extending: 0x91 becomes 0x0091, not 0xFF91.
      for (const char c : *text) words.push_back(static_cast<std::uint8_t>(c));
    } else {
      words.push_back(std::get<std::uint16_t>(part));
    }
  }
  return words;
}

KeyFeeder::KeyFeeder(platform::ScriptedConsole& console) : console_(console) {
  console_.OnWait([this](platform::ScriptedConsole& c) { OnWait(c); });
}

KeyFeeder::~KeyFeeder() {
  // The hook captures this, so it must go before the feeder does.
  console_.OnWait(nullptr);
}

KeyFeeder& KeyFeeder::Keys(const std::vector<std::uint16_t>& words) {
  for (const auto word : words) steps_.emplace_back(word);
  return *this;
}

KeyFeeder& KeyFeeder::Then(std::function<void()> check) {
  steps_.emplace_back(std::move(check));
  return *this;
}

void KeyFeeder::OnWait(platform::ScriptedConsole& console) {
  while (!steps_.empty()) {
    auto step = std::move(steps_.front());
    steps_.pop_front();
    if (auto* check = std::get_if<std::function<void()>>(&step)) {
      (*check)();
      continue;
    }
    console.Key(std::get<std::uint16_t>(step));
    return;
  }
}

}  // namespace vedo::testing
