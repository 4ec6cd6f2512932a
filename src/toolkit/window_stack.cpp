#include "toolkit/window_stack.h"

#include "toolkit/shadow.h"

namespace vedo::toolkit::windows {

using namespace platform;

namespace {

// At namespace scope: the free-function window API of the whole program,
// and every window's destructor, work on this one stack.
WindowStack programWindows;

bool Inside(const ScreenArea& area, int column, int row) {
  return !area.empty() && area.rect.Contains(column, row);
}

Cell& SavedAt(FramedWindow& window, int column, int row) {
  return window.beneath.at(column, row);
}

bool Overlap(const ScreenArea& area, const Rect& rect) {
  return !area.empty() && platform::Overlap(area.rect, rect);
}

// Gives back one cell that the window covers: the value it saved goes to
// the lowest window above that covers the cell, darkened through any shadow
// on the way, or to the screen when nothing above covers it.
void LiftCell(FramedWindow& window, int column, int row) {
  Cell value = SavedAt(window, column, row);
  for (FramedWindow* upper = window.above; upper; upper = upper->above) {
    const CellPart part = PartOf(*upper, column, row);
    // A corner is saved but never changed by its window, so the search goes on upwards.
    if (part == CellPart::Outside || part == CellPart::Corner) continue;
    SavedAt(*upper, column, row) = value;
    if (part == CellPart::Body) return;
    // If the shadow of C and then the body of D lie above, C saves the plain value, D saves the
    // same character in ShadowAttr, and the screen is not touched.
    value.attr = ShadowAttr;
  }
  Video().at(column, row) = value;
}

bool AnyAboveTouches(const FramedWindow& window) {
  for (const FramedWindow* upper = window.above; upper; upper = upper->above)
    if (Overlap(upper->beneath, window.beneath.rect)) return true;
  return false;
}

}  // namespace

WindowStack& ProgramWindows() {
  return programWindows;
}

// Corners are the cells that the saved box takes in beyond body and shadow. For a box at columns
// 10..20, rows 5..8, the saved box is 10..22 by 5..9, and the corners are columns 21 and 22 of row
// 5 and columns 10 and 11 of row 9.
CellPart PartOf(const FramedWindow& window, int column, int row) {
  if (!Inside(window.beneath, column, row)) return CellPart::Outside;
  const Rect& r = window.rect;
  if (r.Contains(column, row)) return CellPart::Body;
  if (!window.HasShadow()) return CellPart::Corner;
  return ShadowOf(r).Contains(column, row) ? CellPart::Shadow : CellPart::Corner;
}

void PushWindow(WindowStack& stack, FramedWindow& window) {
  const Rect& r = window.rect;
  window.beneath = window.HasShadow() ? SaveArea(WithShadow(r)) : SaveArea(r);
  window.below = stack.top;
  window.above = nullptr;
  if (stack.top) stack.top->above = &window;
  stack.top = &window;
}

// Replaces attributes and keeps the characters. The saved box tells where to look, so the window
// must have been pushed first.
void DrawShadow(const FramedWindow& window) {
  ForEachCell(window.beneath.rect, [&window](int column, int row) {
    if (PartOf(window, column, row) == CellPart::Shadow) Video().at(column, row).attr = ShadowAttr;
  });
}

void LiftWindow(WindowStack& stack, FramedWindow& window, bool shadowOnly) {
  ForEachCell(window.beneath.rect, [&](int column, int row) {
    const CellPart part = PartOf(window, column, row);
    if (part == CellPart::Shadow || (part == CellPart::Body && !shadowOnly))
      LiftCell(window, column, row);
  });
  if (!shadowOnly) UnlinkWindow(stack, window);
}

void UnlinkWindow(WindowStack& stack, FramedWindow& window) {
  if (window.below) window.below->above = window.above;
  if (window.above) window.above->below = window.below;
  if (stack.top == &window) stack.top = window.below;
  window.below = window.above = nullptr;
}

// Compares with the whole saved box of each window above, so its shadow, or even just a corner,
// counts as covering.
bool BodyCovered(const FramedWindow& window) {
  for (const FramedWindow* upper = window.above; upper; upper = upper->above)
    if (Overlap(upper->beneath, window.rect)) return true;
  return false;
}

std::vector<Cell> BodyImage(const FramedWindow& window) {
  std::vector<Cell> image;
  const Rect& r = window.rect;
  image.reserve(static_cast<std::size_t>(r.width() * r.height()));
  for (int row = r.top; row <= r.bottom; ++row)
    for (int column = r.left; column <= r.right; ++column) {
      // The lowest window above that covers the cell saved it as this
      // window showed it.
      FramedWindow* cover = window.above;
      while (cover && (PartOf(*cover, column, row) == CellPart::Outside ||
                       PartOf(*cover, column, row) == CellPart::Corner))
        cover = cover->above;
      image.push_back(cover ? SavedAt(*cover, column, row) : Video().at(column, row));
    }
  return image;
}

void RaiseWindow(WindowStack& stack, FramedWindow& window) {
  if (stack.top == &window) return;
  // Nothing above touches the window or its shadow: the screen and every
  // saved box stay as they are, only the order changes. The exercise screen
  // brings its two panes to the front in turn at every key.
  if (!AnyAboveTouches(window)) {
    UnlinkWindow(stack, window);
    window.below = stack.top;
    stack.top->above = &window;
    stack.top = &window;
    return;
  }
  const std::vector<Cell> image = BodyImage(window);
  LiftWindow(stack, window);
  PushWindow(stack, window);
  const Rect& r = window.rect;
  auto cell = image.begin();
  for (int row = r.top; row <= r.bottom; ++row)
    for (int column = r.left; column <= r.right; ++column) Video().at(column, row) = *cell++;
  DrawShadow(window);
}

bool OnStack(const WindowStack& stack, const FramedWindow* window) {
  for (const FramedWindow* w = stack.top; w; w = w->below)
    if (w == window) return true;
  return false;
}

// Stored 1-based within the interior: with its left edge at column 11, screen column 13 is kept as
// 3, and ResumeOutputState turns it back into 11 + 3 - 1 = 13.
void KeepOutputState(FramedWindow& window) {
  const Rect interior = window.Interior();
  window.cursorColumn = Video().cursorColumn - interior.left + 1;
  window.cursorRow = Video().cursorRow - interior.top + 1;
  window.textAttr = Video().textAttr;
}

void ResumeOutputState(const FramedWindow& window) {
  const Rect interior = window.Interior();
  Video().cursorColumn = interior.left + window.cursorColumn - 1;
  Video().cursorRow = interior.top + window.cursorRow - 1;
  Video().textAttr = window.textAttr;
}

}  // namespace vedo::toolkit::windows

namespace vedo::toolkit {

FramedWindow* TopWindow() {
  return windows::ProgramWindows().top;
}
}  // namespace vedo::toolkit
