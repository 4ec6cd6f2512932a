/*
 * Input sits in one queue that NextEvent empties from the front. Time is a counter moved by Delay,
 * AdvanceMilliseconds and timeouts that end without an event. Tones and ticks are measured on that
 * same counter.
 */
#include "platform/scripted_console.h"

#include "platform/timer.h"

namespace vedo::platform {

namespace {
// A program that keeps polling an empty script this long is stuck.
constexpr int IdlePollLimit = 2'000'000;
}  // namespace

void ScriptedConsole::Keys(std::initializer_list<std::uint16_t> words) {
  for (const auto word : words) Key(word);
}

void ScriptedConsole::Text(std::string_view cp866) {
  // Without the cast a signed char would be sign-extended: byte 0x80 would become key word 0xFF80.
  for (const char c : cp866) Key(static_cast<std::uint8_t>(c));
}

void ScriptedConsole::Mouse(std::uint8_t buttons, int column, int row) {
  events_.push_back({InputEvent::Mouse(buttons, column, row), false});
}

void ScriptedConsole::Paste(std::initializer_list<InputEvent> events) {
  for (const InputEvent& event : events) events_.push_back({event, true});
}

void ScriptedConsole::Click(int column, int row, std::uint8_t buttons) {
  Mouse(buttons, column, row);
  Mouse(0, column, row);
}

std::optional<InputEvent> ScriptedConsole::NextEvent(int timeoutMs) {
  // A poll that does not wait is no wait: the hook runs only when the
  // program would block.
  if (events_.empty() && timeoutMs != 0) {
    ++waits_;
    if (hook_) hook_(*this);
  }
  // Looked at again because the hook may have queued input.
  if (!events_.empty()) {
    idlePolls_ = 0;
    const InputEvent event = events_.front().event;
    events_.pop_front();
    return event;
  }
  // A negative timeout has no end, so with nothing queued it throws at once. Other empty polls add
  // up until an event resets the count, and the 2,000,001st in a row throws.
  if (timeoutMs < 0 || ++idlePolls_ > IdlePollLimit) throw ScriptExhausted();
  nowMs_ += static_cast<std::uint64_t>(timeoutMs);
  return std::nullopt;
}

std::optional<InputEvent> ScriptedConsole::NextTypedAheadEvent() {
  if (events_.empty() || !events_.front().pasted) return std::nullopt;
  // The queue is not empty here, so this call neither runs the hook nor throws.
  return NextEvent(0);
}

std::uint32_t ScriptedConsole::Ticks() {
  return TicksAfterMs(static_cast<double>(nowMs_));
}

void ScriptedConsole::Delay(unsigned milliseconds) {
  nowMs_ += milliseconds;
}

void ScriptedConsole::ToneOn(unsigned hertz) {
  // The sounding tone must end before the push, since ToneOff writes the length into the last
  // entry.
  if (toneOn_) ToneOff();
  tones_.push_back({hertz, nowMs_, 0});
  toneOn_ = true;
}

void ScriptedConsole::ToneOff() {
  if (!toneOn_) return;
  tones_.back().durationMs = nowMs_ - tones_.back().startMs;
  toneOn_ = false;
}

}  // namespace vedo::platform
