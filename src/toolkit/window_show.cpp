/*
 * Creates, shows, selects and closes framed windows on the program's stack, and keeps track of the
 * one that output goes to. WindowCreate only fills in the record; WindowShow notes the current
 * window, cursor and text attribute, draws the new window and makes it current. TakeDown undoes
 * this for both WindowClose and TakeDownAtOnce, and puts the noted state back if the window was
 * current. WindowSelect changes the current window without touching those notes.
 */
#include "toolkit/window_show.h"

#include <new>

#include "platform/halt.h"
#include "toolkit/explode.h"
#include "toolkit/window_current.h"
#include "toolkit/window_frame.h"
#include "toolkit/window_stack.h"
#include "toolkit/window_teardown.h"

namespace vedo::toolkit {

using namespace platform;

using windows::KeepOutputState;
using windows::OnStack;
using windows::ProgramWindows;
using windows::WindowStack;

namespace {

bool WhollyOnScreen(const Rect& r) {
  return r.left >= 1 && r.left <= r.right && r.right <= ScreenWidth && r.top >= 1 &&
         r.top <= r.bottom && r.bottom <= ScreenHeight;
}

bool DrawsFrame(const FramedWindow& window) {
  return (window.flags & WindowFramed) && window.Interior() != window.rect;
}

// The animation grows blank rectangles in the window's own colours.
ExplodeStyle AnimationOf(const FramedWindow& window) {
  if (DrawsFrame(window)) return {window.frame, window.frameAttr, window.windowAttr};
  return {BlankFrame, window.windowAttr, window.windowAttr};
}

ScreenArea BodyBeneath(const FramedWindow& window) {
  const Rect& r = window.rect;
  ScreenArea body;
  body.rect = r;
  body.cells.reserve(static_cast<std::size_t>(r.width() * r.height()));
  ForEachCell(r,
              [&](int column, int row) { body.cells.push_back(window.beneath.at(column, row)); });
  return body;
}

// Takes a shown window away. The previous state comes back only when it was
// the current window; windows shown on top of it inherit what it would have
// restored, as if the stack had been closed in order.
void TakeDown(WindowStack& stack, FramedWindow& window, bool animate) {
  const bool wasCurrent = stack.current == &window;
  if (animate && !windows::BodyCovered(window)) {
    // The shadow is lifted first and the closing animation then deals with the body; this way is
    // taken only when nothing covers that body.
    windows::LiftWindow(stack, window, /*shadowOnly=*/true);
    ExplodeClose(window.rect, BodyBeneath(window), AnimationOf(window));
    windows::UnlinkWindow(stack, window);
  } else {
    windows::LiftWindow(stack, window);
  }
  window.shown = false;
  window.beneath = {};

  // If A, B and C were shown in turn and B closes first, C now leads back to A with the state B
  // had noted; without this C would keep pointing at a closed window.
  for (FramedWindow* w = stack.top; w; w = w->below) {
    if (w->previous != &window) continue;
    w->previous = window.previous;
    w->previousTextAttr = window.previousTextAttr;
    w->previousCursorColumn = window.previousCursorColumn;
    w->previousCursorRow = window.previousCursorRow;
    w->previousCursorShape = window.previousCursorShape;
  }
  if (!wasCurrent) return;
  stack.current = window.previous;
  // Output goes to the top of the stack, so the window coming back is raised.
  if (window.previous) windows::RaiseWindow(stack, *window.previous);
  VideoBuffer& video = Video();
  video.textAttr = window.previousTextAttr;
  video.cursorColumn = window.previousCursorColumn;
  video.cursorRow = window.previousCursorRow;
  video.cursorShape = window.previousCursorShape;
}

}  // namespace

// Leaves the record itself to its owner; a window not shown or not on the stack is passed over.
void TakeDownAtOnce(FramedWindow& window) {
  WindowStack& stack = ProgramWindows();
  if (window.shown && OnStack(stack, &window)) TakeDown(stack, window, /*animate=*/false);
}

bool WindowCreate(std::unique_ptr<FramedWindow>& window, Rect rect, std::uint8_t flags,
                  std::uint8_t windowAttr, std::uint8_t frameAttr, std::uint8_t headerAttr,
                  std::string_view header, const FrameSet& frame) {
  // Destroys any window the pointer held before; nothrow makes a failed allocation of the record a
  // false result instead of an exception.
  window.reset(new (std::nothrow) FramedWindow);
  if (!window) return false;
  window->rect = rect;
  window->flags = flags;
  window->windowAttr = windowAttr;
  window->frameAttr = frameAttr;
  window->headerAttr = headerAttr;
  window->header = header;
  window->frame = frame;
  return true;
}

bool WindowShow(FramedWindow& window) {
  // Refuses before anything changes. Only the box has to fit on the screen; its shadow is not part
  // of the test.
  if (window.shown || !WhollyOnScreen(window.rect)) return false;
  WindowStack& stack = ProgramWindows();
  VideoBuffer& video = Video();
  // The window losing the output keeps its own state, for WindowSelect to resume later.
  if (FramedWindow* prior = stack.current) KeepOutputState(*prior);
  window.previous = stack.current;
  window.previousTextAttr = video.textAttr;
  window.previousCursorColumn = video.cursorColumn;
  window.previousCursorRow = video.cursorRow;
  window.previousCursorShape = video.cursorShape;

  windows::PushWindow(stack, window);
  ExplodeOpen(window.rect, AnimationOf(window));
  if (DrawsFrame(window))
    WindowReframe(window.rect, window.frame, window.frameAttr, window.headerAttr, window.header);
  const Rect interior = window.Interior();
  if (window.flags & WindowClearInterior) FillRect(interior, Cell{' ', window.windowAttr});
  windows::DrawShadow(window);
  window.shown = true;

  stack.current = &window;
  video.textAttr = window.windowAttr;
  video.cursorColumn = interior.left;
  video.cursorRow = interior.top;
  return true;
}

void WindowClose(std::unique_ptr<FramedWindow>& window) {
  if (!window) return;
  WindowStack& stack = ProgramWindows();
  // A window created but never shown is simply destroyed. The pointer is null afterwards, so
  // closing twice does nothing.
  if (window->shown && OnStack(stack, window.get())) TakeDown(stack, *window, /*animate=*/true);
  window.reset();
}

bool WindowSelect(FramedWindow& window) {
  WindowStack& stack = ProgramWindows();
  if (!window.shown || !OnStack(stack, &window)) return false;
  FramedWindow* prior = stack.current;
  // The current window's output state is the live one, so raising it is enough; nothing has to be
  // kept or resumed.
  if (prior == &window) {
    windows::RaiseWindow(stack, window);
    return true;
  }
  if (prior) KeepOutputState(*prior);
  windows::RaiseWindow(stack, window);
  stack.current = &window;
  windows::ResumeOutputState(window);
  return true;
}

std::unique_ptr<FramedWindow> ShowWindowOrHalt(const WindowSetup& setup) {
  std::unique_ptr<FramedWindow> window;
  // Both steps must succeed, else the program halts, so callers get a window that is shown and
  // need not test for null.
  if (!WindowCreate(window, setup.rect, setup.flags, setup.windowAttr, setup.frameAttr,
                    setup.headerAttr, setup.header, setup.frame.value_or(ToolkitDefaultFrame)))
    Halt(0);
  if (!WindowShow(*window)) Halt(0);
  return window;
}

}  // namespace vedo::toolkit
