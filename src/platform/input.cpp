/*
 * Moves console events into the key buffer and the mouse state, and hands keys out again as words
 * or as characters. The readers pump input only when nothing is waiting, and pumping presents the
 * screen first, so the user sees the current picture during a wait. KeyboardDriverState holds the
 * state that all of them share, including the scan code one character read leaves for the next.
 */
#include "platform/input.h"

#include "platform/console.h"
#include "platform/halt.h"
#include "platform/mouse_state.h"
#include "platform/present.h"

namespace vedo::platform {

namespace {

// As the keyboard interrupt does: a key that finds the buffer full is lost,
// and Ctrl-Break empties the buffer and puts its zero word in, so that it
// gets through whatever was typed ahead.
void Take(const InputEvent& event) {
  std::deque<std::uint16_t>& keyBuffer = detail::KeyboardDriverState().keys;
  if (event.kind == InputEvent::Kind::Mouse) {
    ApplyMouseEvent(event.buttons, event.column, event.row);
  } else if (event.key == keys::CtrlBreak) {
    keyBuffer.clear();
    keyBuffer.push_back(event.key);
  } else if (keyBuffer.size() < KeyBufferSize) {
    keyBuffer.push_back(event.key);
  }
}

}  // namespace

bool PumpInput(int timeoutMs) {
  PresentScreen();
  Console& console = CurrentConsole();
  const auto event = console.NextEvent(timeoutMs);
  if (event) Take(*event);
  // TakeTypeAhead stands first so that it runs even when an event has already come.
  return TakeTypeAhead() || event;
}

bool TakeTypeAhead() {
  Console& console = CurrentConsole();
  bool taken = false;
  while (auto event = console.NextTypedAheadEvent()) {
    Take(*event);
    taken = true;
  }
  return taken;
}

bool KeyPressed() {
  if (KeyBuffered()) return true;
  PumpInput(0);
  // The pump's own result will not do here, as it is also true for a mouse event.
  return !detail::KeyboardDriverState().keys.empty();
}

bool KeyBuffered() {
  const detail::KeyboardState& keyboard = detail::KeyboardDriverState();
  return keyboard.pendingScanCode || !keyboard.keys.empty();
}

std::uint16_t ReadKeyWord() {
  std::deque<std::uint16_t>& keyBuffer = detail::KeyboardDriverState().keys;
  while (keyBuffer.empty()) PumpInput(-1);
  const std::uint16_t word = keyBuffer.front();
  keyBuffer.pop_front();
  return word;
}

std::uint8_t ReadKeyChar() {
  return ReadTypedKey().character;
}

TypedKey ReadTypedKey() {
  std::optional<std::uint8_t>& pendingScanCode = detail::KeyboardDriverState().pendingScanCode;
  if (pendingScanCode) {
    const std::uint8_t scan = *pendingScanCode;
    pendingScanCode.reset();
    return {scan};
  }
  const std::uint16_t word = ReadKeyWord();
  // With CheckBreak off the zero word goes on below and reads as 0, then 0 again.
  if (word == keys::CtrlBreak && detail::KeyboardDriverState().CheckBreak) HaltOnBreak();
  if (word == keys::Untypable) return {'?', true};
  const auto character = static_cast<std::uint8_t>(word & 0xFF);
  // F1, word 0x3B00, gives 0 now and 0x3B on the next call.
  if (character == 0) pendingScanCode = static_cast<std::uint8_t>(word >> 8);
  return {character};
}

}  // namespace vedo::platform
