/*
 * Answers the mouse driver's calls from the one shared MouseState, which ApplyMouseEvent fills as
 * input is taken in. Setters change only that state. Button presses come out through
 * ReadKeyOrButton, and the queue behind it gains entries only while mouse events are enabled.
 */
#include "platform/mouse.h"

#include <algorithm>

#include "platform/input.h"
#include "platform/mouse_state.h"
#include "platform/screen.h"

namespace vedo::platform {

namespace {
// The driver's state, as mouse_state.h keeps it.
detail::MouseState& Mouse() {
  return detail::MouseDriverState();
}
}  // namespace

bool MousePresent() {
  return CurrentConsole().HasMouse();
}

void ShowMouse() {
  Mouse().visible = true;
}
void HideMouse() {
  Mouse().visible = false;
}
bool MouseVisible() {
  return Mouse().visible;
}

void SetSoftwareTextPointer(std::uint16_t screenMask, std::uint16_t cursorMask) {
  Mouse().screenMask = screenMask;
  Mouse().cursorMask = cursorMask;
}

int MouseColumn() {
  return Mouse().column;
}
int MouseRow() {
  return Mouse().row;
}

void MouseGotoXY(int column, int row) {
  detail::MovePointer(column, row);
}

// Left and top are set first because right and bottom are clamped against them: left 10 with right
// 5 gives columns 10 to 10, never an empty window.
void MouseWindow(Rect rect) {
  Mouse().left = std::clamp(rect.left, 1, ScreenWidth);
  Mouse().top = std::clamp(rect.top, 1, ScreenHeight);
  Mouse().right = std::clamp(rect.right, Mouse().left, ScreenWidth);
  Mouse().bottom = std::clamp(rect.bottom, Mouse().top, ScreenHeight);
  // Pulls a pointer now outside the new window back to its edge.
  MouseGotoXY(Mouse().column, Mouse().row);
}

Rect CurrentMouseWindow() {
  return {Mouse().left, Mouse().top, Mouse().right, Mouse().bottom};
}

bool MouseButtonHeld() {
  return MousePresent() && Mouse().held != 0;
}

// A chord belongs to the handler and the mode it began under; one carried
// over would come out later as a click nobody made.
void EnableMouseEvents() {
  Mouse().eventsEnabled = true;
}
void DisableMouseEvents() {
  Mouse().eventsEnabled = false;
  Mouse().chord = 0;
  Mouse().presses.clear();
}
bool MouseEventsEnabled() {
  return Mouse().eventsEnabled;
}

MouseButtonMode GetMouseButtonMode() {
  return Mouse().mode;
}
void SetMouseButtonMode(MouseButtonMode mode) {
  // Setting the mode already in force keeps a chord in progress; presses already queued stay
  // either way.
  if (mode != Mouse().mode) Mouse().chord = 0;
  Mouse().mode = mode;
}

std::uint16_t ReadKeyOrButton() {
  for (;;) {
    if (KeyPressed()) return ReadKeyWord();
    if (!Mouse().presses.empty()) {
      const detail::ButtonPress press = Mouse().presses.front();
      Mouse().presses.pop_front();
      // Copied only as the press is taken, so the last position belongs to the key word returned,
      // wherever the pointer is now.
      Mouse().lastColumn = press.column;
      Mouse().lastRow = press.row;
      return press.key;
    }
    // What arrives may be a mere pointer move or a release, so both sources are checked again.
    PumpInput(-1);
  }
}

int MouseLastColumn() {
  return Mouse().lastColumn;
}
int MouseLastRow() {
  return Mouse().lastRow;
}

}  // namespace vedo::platform
