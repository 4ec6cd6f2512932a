// The mouse driver's state, and the console's mouse reports that change it.
// Taking in input (PumpInput) feeds it; the driver's calls in mouse.h read
// it, so the key buffer and the mouse need not know each other.
#pragma once

#include <cstdint>
#include <deque>

#include "platform/screen.h"

namespace vedo::platform {

// Immediate: a key word on every press. CombineUntilRelease: one key word
// when every button is up again, for the largest chord held meanwhile.
enum class MouseButtonMode : std::uint8_t { Immediate, CombineUntilRelease };

// The console's mouse reports arrive here (from PumpInput).
void ApplyMouseEvent(std::uint8_t buttons, int column, int row);

// The pointer as a frame is composed with it; not visible without a mouse.
struct MousePointer {
  bool visible;
  int column, row;
  std::uint16_t screenMask, cursorMask;
};
MousePointer CurrentMousePointer();

namespace detail {

struct ButtonPress {
  std::uint16_t key;
  int column, row;
};

struct MouseState {
  bool visible = false;
  std::uint16_t screenMask = 0x77FF;
  std::uint16_t cursorMask = 0x7700;
  int column = ScreenWidth / 2 + 1, row = ScreenHeight / 2 + 1;  // a reset driver starts centred
  int left = 1, top = 1, right = ScreenWidth, bottom = ScreenHeight;
  std::uint8_t held = 0;
  std::uint8_t chord = 0;  // largest combination held during the current press
  bool eventsEnabled = false;
  MouseButtonMode mode = MouseButtonMode::Immediate;
  std::deque<ButtonPress> presses;
  int lastColumn = 1, lastRow = 1;
};

// The mouse of the PC in use (platform/pc.h).
MouseState& MouseDriverState();
// Moves the pointer, kept inside the mouse window.
void MovePointer(int column, int row);

}  // namespace detail

}  // namespace vedo::platform
