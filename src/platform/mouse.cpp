/*
 * Reads and sets the one shared MouseState, which PumpInput fills through ApplyMouseEvent. The
 * plain position and held-button calls show the state as of the last pump, while MouseButtonDown,
 * KeyOrButtonPressed and ReadKeyOrButton may take in input first. With events enabled, presses
 * queue there as key words until ReadKeyOrButton hands them out.
 */
#include "platform/mouse.h"

#include <algorithm>

#include "platform/input.h"
#include "platform/mouse_state.h"
#include "platform/screen.h"

namespace vedo::platform {

namespace {
detail::MouseState& mouse = detail::MouseDriverState();
}  // namespace

bool MousePresent() {
  return CurrentConsole().HasMouse();
}

void ShowMouse() {
  mouse.visible = true;
}
void HideMouse() {
  mouse.visible = false;
}
bool MouseVisible() {
  return mouse.visible;
}

void SetSoftwareTextPointer(std::uint16_t screenMask, std::uint16_t cursorMask) {
  mouse.screenMask = screenMask;
  mouse.cursorMask = cursorMask;
}

int MouseColumn() {
  return mouse.column;
}
int MouseRow() {
  return mouse.row;
}

void MouseGotoXY(int column, int row) {
  detail::MovePointer(column, row);
}

void MouseWindow(Rect rect) {
  mouse.left = std::clamp(rect.left, 1, ScreenWidth);
  mouse.top = std::clamp(rect.top, 1, ScreenHeight);
  // Clamped from the left edge just set, so the window keeps at least one column: left 90 and
  // right 10 both become 80.
  mouse.right = std::clamp(rect.right, mouse.left, ScreenWidth);
  mouse.bottom = std::clamp(rect.bottom, mouse.top, ScreenHeight);
  MouseGotoXY(mouse.column, mouse.row);
}

Rect CurrentMouseWindow() {
  return {mouse.left, mouse.top, mouse.right, mouse.bottom};
}

bool MouseButtonDown() {
  if (!MousePresent()) return false;
  PumpInput(0);
  return mouse.held != 0;
}

bool MouseButtonHeld() {
  return MousePresent() && mouse.held != 0;
}

// A chord belongs to the handler and the mode it began under; one carried
// over would come out later as a click nobody made.
void EnableMouseEvents() {
  mouse.eventsEnabled = true;
}
void DisableMouseEvents() {
  mouse.eventsEnabled = false;
  mouse.chord = 0;
  mouse.presses.clear();
}
bool MouseEventsEnabled() {
  return mouse.eventsEnabled;
}

MouseButtonMode GetMouseButtonMode() {
  return mouse.mode;
}
void SetMouseButtonMode(MouseButtonMode mode) {
  if (mode != mouse.mode) mouse.chord = 0;
  mouse.mode = mode;
}

bool KeyOrButtonPressed() {
  if (KeyPressed()) return true;
  return !mouse.presses.empty();
}

std::uint16_t ReadKeyOrButton() {
  for (;;) {
    // With no key buffered, KeyPressed pumps without waiting, so the press queue is up to date
    // when it is looked at next.
    if (KeyPressed()) return ReadKeyWord();
    if (!mouse.presses.empty()) {
      const detail::ButtonPress press = mouse.presses.front();
      mouse.presses.pop_front();
      // The position saved when the word was queued, as the pointer may have moved since.
      mouse.lastColumn = press.column;
      mouse.lastRow = press.row;
      return press.key;
    }
    PumpInput(-1);
  }
}

int MouseLastColumn() {
  return mouse.lastColumn;
}
int MouseLastRow() {
  return mouse.lastRow;
}

}  // namespace vedo::platform
