// The mouse driver: pointer, position, buttons, and the toolkit's event
// handler that turns button presses into key words.
#pragma once

#include <cstdint>

#include "platform/console.h"
#include "platform/key_words.h"
#include "platform/mouse_state.h"
#include "platform/rect.h"

namespace vedo::platform {

// The key words of the buttons are keys::MouseButton and its kin in
// platform/key_words.h.

bool MousePresent();

// The pointer is drawn by the console at presentation time: the cell word
// (attribute << 8 | character) is ANDed with the screen mask and XORed with
// the cursor mask. It is never written into the video buffer.
void ShowMouse();
void HideMouse();
bool MouseVisible();
void SetSoftwareTextPointer(std::uint16_t screenMask, std::uint16_t cursorMask);
// The pointer as it is to be drawn: CurrentMousePointer in mouse_state.h.

int MouseColumn();
int MouseRow();
void MouseGotoXY(int column, int row);
// The rectangle the pointer stays in (1-based, inclusive).
void MouseWindow(Rect rect);
Rect CurrentMouseWindow();
// Whether any button is held, from what has been taken in already; no
// input is read.
bool MouseButtonHeld();

// The toolkit's event handler: while installed, button presses become key
// words for ReadKeyOrButton.
void EnableMouseEvents();
void DisableMouseEvents();
bool MouseEventsEnabled();

MouseButtonMode GetMouseButtonMode();
void SetMouseButtonMode(MouseButtonMode mode);

// Waits for a key or a mouse button; a waiting key is read first.
std::uint16_t ReadKeyOrButton();
// Where the pointer was at the last mouse event of the last button key word.
int MouseLastColumn();
int MouseLastRow();

}  // namespace vedo::platform
