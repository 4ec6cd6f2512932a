#include "platform/mouse.h"

#include <algorithm>
#include <bit>
#include <deque>

#include "platform/input.h"
#include "platform/screen.h"

namespace vedo::platform {

namespace {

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

MouseState mouse;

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

MousePointer CurrentMousePointer() {
  return {mouse.visible && MousePresent(), mouse.column, mouse.row, mouse.screenMask,
          mouse.cursorMask};
}

int MouseColumn() {
  return mouse.column;
}
int MouseRow() {
  return mouse.row;
}

void MouseGotoXY(int column, int row) {
  mouse.column = std::clamp(column, mouse.left, mouse.right);
  mouse.row = std::clamp(row, mouse.top, mouse.bottom);
}

void MouseWindow(int left, int top, int right, int bottom) {
  mouse.left = std::clamp(left, 1, ScreenWidth);
  mouse.top = std::clamp(top, 1, ScreenHeight);
  mouse.right = std::clamp(right, mouse.left, ScreenWidth);
  mouse.bottom = std::clamp(bottom, mouse.top, ScreenHeight);
  MouseGotoXY(mouse.column, mouse.row);
}

MouseArea CurrentMouseWindow() {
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

void ApplyMouseEvent(std::uint8_t buttons, int column, int row) {
  buttons &= LeftButton | RightButton | MiddleButton;
  MouseGotoXY(column, row);
  const std::uint8_t pressed = buttons & ~mouse.held;
  mouse.held = buttons;
  if (!mouse.eventsEnabled) {
    mouse.chord = 0;
    return;
  }
  if (mouse.mode == MouseButtonMode::Immediate) {
    if (pressed) mouse.presses.push_back({MouseButtonKey(buttons), mouse.column, mouse.row});
    return;
  }
  if (std::popcount(buttons) > std::popcount(mouse.chord)) mouse.chord = buttons;
  if (buttons == 0 && mouse.chord != 0) {
    mouse.presses.push_back({MouseButtonKey(mouse.chord), mouse.column, mouse.row});
    mouse.chord = 0;
  }
}

bool KeyOrButtonPressed() {
  if (KeyPressed()) return true;
  return !mouse.presses.empty();
}

std::uint16_t ReadKeyOrButton() {
  for (;;) {
    if (KeyPressed()) return ReadKeyWord();
    if (!mouse.presses.empty()) {
      const ButtonPress press = mouse.presses.front();
      mouse.presses.pop_front();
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

void ResetMouseForTests() {
  mouse = MouseState{};
}

}  // namespace vedo::platform
