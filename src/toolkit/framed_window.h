// A framed window: its place, colours and header, and the state the toolkit
// keeps while it is shown.
#pragma once

#include <cstdint>
#include <string>

#include "platform/rect.h"
#include "platform/screen.h"
#include "platform/text.h"

namespace vedo::toolkit {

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

  platform::Rect rect{};  // screen coordinates, inclusive; fixed while shown
  std::uint8_t flags = WindowAllFlags;
  std::uint8_t windowAttr = 0x07;
  std::uint8_t frameAttr = 0x07;
  std::uint8_t headerAttr = 0x07;
  std::string header;
  platform::FrameSet frame =
      platform::ToolkitDefaultFrame;  // may be replaced between create and show

  // With a frame and more than 2 × 2 cells, the rectangle less one cell on
  // every side; otherwise the whole rectangle.
  platform::Rect Interior() const;

  // Whether the shadow falls on the screen: right + 2 within it, bottom above row 25.
  bool HasShadow() const;

  // State of a shown window, kept by the toolkit.
  bool shown = false;
  // The screen under the window and its shadow, as their bounding box.
  platform::ScreenArea beneath;
  // Neighbours in the stack of shown windows.
  FramedWindow* below = nullptr;
  FramedWindow* above = nullptr;
  FramedWindow* previous = nullptr;  // the current window before this one was shown
  std::uint8_t previousTextAttr = 0x07;
  int previousCursorColumn = 1, previousCursorRow = 1;  // absolute
  platform::CursorShape previousCursorShape = platform::CursorShape::Normal;
  int cursorColumn = 1, cursorRow = 1;  // in the interior, kept while another window is current
  std::uint8_t textAttr = 0x07;
};

}  // namespace vedo::toolkit
