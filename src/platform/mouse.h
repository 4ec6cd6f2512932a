// The mouse driver: pointer, position, buttons, and the toolkit's event
// handler that turns button presses into key words.
#pragma once

#include <cstdint>

#include "platform/console.h"

namespace vedo::platform {

// Button key words: character 0, scan code F0 minus the button bits
// (EF left, EE right, ED left and right, EC middle, … E9 all three).
constexpr std::uint16_t MouseButtonKey(std::uint8_t buttons) {
  return static_cast<std::uint16_t>((0xF0 - buttons) << 8);
}
inline constexpr std::uint16_t MouseLeftKey = MouseButtonKey(LeftButton);
inline constexpr std::uint16_t MouseRightKey = MouseButtonKey(RightButton);
inline constexpr std::uint16_t MouseBothKey = MouseButtonKey(LeftButton | RightButton);
constexpr bool IsMouseButtonKey(std::uint16_t word) {
  return (word & 0xFF) == 0 && (word >> 8) >= 0xE9 && (word >> 8) <= 0xEF;
}

bool MousePresent();

// The pointer is drawn by the console at presentation time: the cell word
// (attribute << 8 | character) is ANDed with the screen mask and XORed with
// the cursor mask. It is never written into the video buffer.
void ShowMouse();
void HideMouse();
bool MouseVisible();
void SetSoftwareTextPointer(std::uint16_t screenMask, std::uint16_t cursorMask);
struct MousePointer {
  bool visible;
  int column, row;
  std::uint16_t screenMask, cursorMask;
};
MousePointer CurrentMousePointer();

int MouseColumn();
int MouseRow();
void MouseGotoXY(int column, int row);
// The rectangle the pointer stays in (1-based, inclusive).
void MouseWindow(int left, int top, int right, int bottom);
struct MouseArea {
  int left, top, right, bottom;
};
MouseArea CurrentMouseWindow();
// Whether any button is held now.
bool MouseButtonDown();
// The same from what has been taken in already; no input is read.
bool MouseButtonHeld();

// The toolkit's event handler: while installed, button presses become key
// words for ReadKeyOrButton.
void EnableMouseEvents();
void DisableMouseEvents();
bool MouseEventsEnabled();

// Immediate: a key word on every press. CombineUntilRelease: one key word
// when every button is up again, for the largest chord held meanwhile.
enum class MouseButtonMode : std::uint8_t { Immediate, CombineUntilRelease };
MouseButtonMode GetMouseButtonMode();
void SetMouseButtonMode(MouseButtonMode mode);

// Waits for a key or a mouse button; a waiting key is read first.
std::uint16_t ReadKeyOrButton();
bool KeyOrButtonPressed();
// Where the pointer was at the last mouse event of the last button key word.
int MouseLastColumn();
int MouseLastRow();

// The console's mouse reports arrive here (from PumpInput).
void ApplyMouseEvent(std::uint8_t buttons, int column, int row);
void ResetMouseForTests();

}  // namespace vedo::platform
