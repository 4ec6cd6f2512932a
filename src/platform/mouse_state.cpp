#include "platform/mouse_state.h"

#include <algorithm>
#include <bit>

#include "platform/console.h"
#include "platform/key_words.h"

namespace vedo::platform {

namespace detail {

MouseState& MouseDriverState() {
  static MouseState state;
  return state;
}

void MovePointer(int column, int row) {
  MouseState& mouse = MouseDriverState();
  mouse.column = std::clamp(column, mouse.left, mouse.right);
  mouse.row = std::clamp(row, mouse.top, mouse.bottom);
}

}  // namespace detail

using detail::MovePointer;

void ApplyMouseEvent(std::uint8_t buttons, int column, int row) {
  detail::MouseState& mouse = detail::MouseDriverState();
  buttons &= LeftButton | RightButton | MiddleButton;
  MovePointer(column, row);
  const std::uint8_t pressed = buttons & ~mouse.held;
  mouse.held = buttons;
  if (!mouse.eventsEnabled) {
    mouse.chord = 0;
    return;
  }
  if (mouse.mode == MouseButtonMode::Immediate) {
    if (pressed) mouse.presses.push_back({keys::MouseButton(buttons), mouse.column, mouse.row});
    return;
  }
  if (std::popcount(buttons) > std::popcount(mouse.chord)) mouse.chord = buttons;
  if (buttons == 0 && mouse.chord != 0) {
    mouse.presses.push_back({keys::MouseButton(mouse.chord), mouse.column, mouse.row});
    mouse.chord = 0;
  }
}

MousePointer CurrentMousePointer() {
  const detail::MouseState& mouse = detail::MouseDriverState();
  return {mouse.visible && CurrentConsole().HasMouse(), mouse.column, mouse.row, mouse.screenMask,
          mouse.cursorMask};
}

void ResetMouseForTests() {
  detail::MouseDriverState() = detail::MouseState{};
}

}  // namespace vedo::platform
