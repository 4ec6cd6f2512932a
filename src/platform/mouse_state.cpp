/*
 * Turns each mouse report into a pointer position, the buttons held and, while events are enabled,
 * queued key words. Immediate mode queues at the press, the other mode at the release of the last
 * button.
 */
#include "platform/mouse_state.h"

#include <algorithm>
#include <bit>

#include "platform/console.h"
#include "platform/key_words.h"

namespace vedo::platform {

namespace detail {

void MovePointer(int column, int row) {
  MouseState& mouse = MouseDriverState();
  mouse.column = std::clamp(column, mouse.left, mouse.right);
  mouse.row = std::clamp(row, mouse.top, mouse.bottom);
}

}  // namespace detail

using detail::MovePointer;

namespace {

// Button key words waiting to be read: as many as the key buffer holds
// keys; presses beyond are lost, as keys are.
constexpr std::size_t PressQueueSize = 15;

void QueuePress(detail::MouseState& mouse, std::uint16_t key) {
  if (mouse.presses.size() < PressQueueSize)
    mouse.presses.push_back({key, mouse.column, mouse.row});
}

}  // namespace

void ApplyMouseEvent(std::uint8_t buttons, int column, int row) {
  detail::MouseState& mouse = detail::MouseDriverState();
  buttons &= LeftButton | RightButton | MiddleButton;
  // Moved before anything is queued, since QueuePress records the pointer's position.
  MovePointer(column, row);
  const std::uint8_t pressed = buttons & ~mouse.held;
  // Kept up even with events off, so a button already down when they are enabled is no new press
  // in Immediate mode.
  mouse.held = buttons;
  if (!mouse.eventsEnabled) {
    mouse.chord = 0;
    return;
  }
  if (mouse.mode == MouseButtonMode::Immediate) {
    // The word names all buttons down: right pressed while left is held gives 0xED00.
    if (pressed) QueuePress(mouse, keys::MouseButton(buttons));
    return;
  }
  // Only a larger count replaces the chord, so letting go of one button of two still yields both.
  if (std::popcount(buttons) > std::popcount(mouse.chord)) mouse.chord = buttons;
  if (buttons == 0 && mouse.chord != 0) {
    QueuePress(mouse, keys::MouseButton(mouse.chord));
    mouse.chord = 0;
  }
}

MousePointer CurrentMousePointer() {
  const detail::MouseState& mouse = detail::MouseDriverState();
  return {mouse.visible && CurrentConsole().HasMouse(), mouse.column, mouse.row, mouse.screenMask,
          mouse.cursorMask};
}

}  // namespace vedo::platform
