// The stack of shown windows, for the toolkit's own use. Each window keeps
// what lay beneath it when it was put on the stack; the toolkit keeps those
// saved cells true when a window lower down is taken away or brought to the
// front, so every window gives back exactly what it covers. The stack also
// knows the current window, the one text output goes to.
#pragma once

#include <vector>

#include "platform/screen.h"
#include "toolkit/framed_window.h"

namespace vedo::toolkit::windows {

// How a window touches one screen cell.
enum class CellPart {
  Outside,  // not in the saved box
  Corner,   // in the saved box but left alone (beside the shadow)
  Body,     // the window's own rectangle
  Shadow,   // the shadow: character kept, attribute 07
};

inline constexpr std::uint8_t ShadowAttr = 0x07;

// The shown windows, linked from the top down through `below`, and the
// current output window (none: the whole screen is the window).
struct WindowStack {
  FramedWindow* top = nullptr;
  FramedWindow* current = nullptr;
};

// The program's one stack, which the free-function window API (WindowShow,
// CurrentWindow, a window's destructor) works on.
WindowStack& ProgramWindows();

CellPart PartOf(const FramedWindow& window, int column, int row);

// Saves the box under the window and its shadow, and puts it on top.
void PushWindow(WindowStack& stack, FramedWindow& window);
// Darkens the shadow cells on the screen.
void DrawShadow(const FramedWindow& window);
// Takes the window off the stack; the cells it covers come back on the
// screen or, where a window above lies over them, in that window's saved
// cells. With shadowOnly the body is left for the caller (the closing
// animation) and the window stays on the stack.
void LiftWindow(WindowStack& stack, FramedWindow& window, bool shadowOnly = false);
void UnlinkWindow(WindowStack& stack, FramedWindow& window);
// Whether a window above lies over any cell of this one's rectangle.
bool BodyCovered(const FramedWindow& window);
// The window's own cells, row by row, also where others cover it.
std::vector<platform::Cell> BodyImage(const FramedWindow& window);
// Brings a shown window to the top of the stack, on the screen too.
void RaiseWindow(WindowStack& stack, FramedWindow& window);
bool OnStack(const WindowStack& stack, const FramedWindow* window);

// The current window's cursor and text attribute, kept in the window while
// another one is current, and put back.
void KeepOutputState(FramedWindow& window);
void ResumeOutputState(const FramedWindow& window);

}  // namespace vedo::toolkit::windows

namespace vedo::toolkit {

// The top of the stack of shown windows (nullptr: none).
FramedWindow* TopWindow();

}  // namespace vedo::toolkit
