// The window toolkit: framed windows that save what they cover and give it
// back exactly, and text output into the current window.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/explode.h"
#include "platform/screen.h"
#include "platform/text.h"

namespace vedo::platform {

enum WindowFlags : std::uint8_t {
  WindowFramed = 1,         // draw a frame
  WindowClearInterior = 2,  // clear the interior when shown
  WindowSaveContents = 4,   // accepted for callers; every window saves the screen beneath
  WindowAllFlags = 7,
};

struct FramedWindow {
  // A shown window that is destroyed without WindowClose is taken off the
  // screen at once, so the toolkit never holds a dangling window.
  ~FramedWindow();

  Rect rect{};  // screen coordinates, inclusive; fixed while shown
  std::uint8_t flags = WindowAllFlags;
  std::uint8_t windowAttr = 0x07;
  std::uint8_t frameAttr = 0x07;
  std::uint8_t headerAttr = 0x07;
  std::string header;
  FrameSet frame = ToolkitDefaultFrame;  // may be replaced between create and show

  // With a frame and more than 2 × 2 cells, the rectangle less one cell on
  // every side; otherwise the whole rectangle.
  Rect Interior() const;

  // Whether the shadow falls on the screen: right + 2 within it, bottom above row 25.
  bool HasShadow() const;

  // State of a shown window, kept by the toolkit.
  bool shown = false;
  // The screen under the window and its shadow, as their bounding box.
  ScreenArea beneath;
  // Neighbours in the stack of shown windows.
  FramedWindow* below = nullptr;
  FramedWindow* above = nullptr;
  FramedWindow* previous = nullptr;  // the current window before this one was shown
  std::uint8_t previousTextAttr = 0x07;
  int previousCursorColumn = 1, previousCursorRow = 1;  // absolute
  CursorShape previousCursorShape = CursorShape::Normal;
  int cursorColumn = 1, cursorRow = 1;  // in the interior, kept while another window is current
  std::uint8_t textAttr = 0x07;
};

// The frame set new windows get.
void SetDefaultFrameSet(const FrameSet& frame);
const FrameSet& DefaultFrameSet();

// Builds a window from the default frame set; draws nothing. False only
// when there is no memory for it.
bool WindowCreate(std::unique_ptr<FramedWindow>& window, Rect rect, std::uint8_t flags,
                  std::uint8_t windowAttr, std::uint8_t frameAttr, std::uint8_t headerAttr,
                  std::string_view header);
// Saves what lies beneath, opens with the animation, draws frame, header,
// interior and shadow, and makes the window current with the cursor at (1, 1).
// False, with nothing drawn, for a window already shown or a rectangle that
// is not wholly on the screen.
bool WindowShow(FramedWindow& window);
// Takes the window away, restores the screen and the previous window's
// state, and releases it. A window lower in the stack may be closed too: the
// windows above it stay as they are and will still restore exactly; the
// current window is kept unless it is the one closed.
void WindowClose(std::unique_ptr<FramedWindow>& window);
// Makes a shown window the top and current one again, with its cursor and
// text attribute; a covered window is brought to the front.
bool WindowSelect(FramedWindow& window);
// The top of the stack of shown windows (nullptr: none).
FramedWindow* TopWindow();

// The current output window (none: the whole screen is the window).
FramedWindow* CurrentWindow();
Rect CurrentWindowInterior();
// For the toolkit itself: the window that output goes to (nullptr: screen).
void SetCurrentWindow(FramedWindow* window);

// Output into the current window at the cursor, in the current text
// attribute: wraps at the interior's right edge, scrolls below its last row;
// CR, LF, BS and bell act as on a terminal.
void WriteText(std::string_view text);
// The cursor, 1-based relative to the current window's interior.
void GotoXY(int column, int row);
int WhereX();
int WhereY();

// Straight into the cells, without moving the cursor: at an interior
// position of the current window (cut at its right edge), or at an absolute
// screen position.
void WindowWrite(std::string_view text, int row, int column, std::uint8_t attr);
void ScreenWrite(std::string_view text, int row, int column, std::uint8_t attr);
// Sets the attribute of count cells from an absolute position.
void ScreenRecolour(int count, int row, int column, std::uint8_t attr);
void WindowScrollUp(int lines);
// Clears the interior in the text attribute; cursor to its top-left.
void WindowClear();
// A frame with a centred header around a rectangle.
void WindowReframe(Rect rect, const FrameSet& frame, std::uint8_t frameAttr,
                   std::uint8_t headerAttr, std::string_view header);

void ResetWindowsForTests();

}  // namespace vedo::platform
