/*
 * Animates boxes opening and closing. StepCount fixes the number of steps, StepRect gives the
 * rectangle of each, and DrawStep and Pause show it for a moment. Closing runs the same steps
 * backwards and needs the saved screen area from beneath the box.
 */
#include "toolkit/explode.h"

#include <algorithm>

#include "platform/timer.h"

namespace vedo::toolkit {

using namespace platform;

namespace {

// Half the longer side, held between 1 and 10: a box of 12 by 4 takes 6 steps. The lower bound
// also keeps StepRect from dividing by zero.
int StepCount(Rect rect) {
  return std::clamp(std::max(rect.width(), rect.height()) / 2, 1, 10);
}

// The rectangle of step k of n, growing about the centre.
Rect StepRect(Rect rect, int k, int n) {
  // Each side moves from the centre by its own distance, so the last step is exactly rect despite
  // the rounding. Columns 10 to 21 in 6 steps begin as 15 to 16.
  const int centreColumn = (rect.left + rect.right) / 2;
  const int centreRow = (rect.top + rect.bottom) / 2;
  return {centreColumn - (centreColumn - rect.left) * k / n,
          centreRow - (centreRow - rect.top) * k / n,
          centreColumn + (rect.right - centreColumn) * k / n,
          centreRow + (rect.bottom - centreRow) * k / n};
}

void DrawStep(Rect step, const ExplodeStyle& style) {
  FillRect(step, Cell{' ', style.fillAttr});
  // Early steps can be a single row or column, too thin for a frame with four separate corners.
  if (step.width() >= 2 && step.height() >= 2) DrawFrame(step, style.frame, style.frameAttr);
}

void Pause(const ExplodeStyle& style, int step) {
  // The pitch follows the step, from 240 Hz at step 1 to 600 Hz at step 10, so it falls while a
  // box closes.
  if (style.sound) Sound(200 + 40 * static_cast<unsigned>(step));
  Delay(style.delayMs);
  if (style.sound) NoSound();
}

}  // namespace

void DrawFrame(Rect rect, const FrameSet& frame, std::uint8_t attr) {
  if (frame.IsNoFrame()) return;
  for (int column = rect.left + 1; column < rect.right; ++column) {
    PutCell(column, rect.top, {frame.horizontal, attr});
    PutCell(column, rect.bottom, {frame.horizontal, attr});
  }
  for (int row = rect.top + 1; row < rect.bottom; ++row) {
    PutCell(rect.left, row, {frame.vertical, attr});
    PutCell(rect.right, row, {frame.vertical, attr});
  }
  PutCell(rect.left, rect.top, {frame.topLeft, attr});
  PutCell(rect.left, rect.bottom, {frame.bottomLeft, attr});
  PutCell(rect.right, rect.top, {frame.topRight, attr});
  PutCell(rect.right, rect.bottom, {frame.bottomRight, attr});
}

void ExplodeOpen(Rect rect, const ExplodeStyle& style) {
  const int n = StepCount(rect);
  for (int k = 1; k <= n; ++k) {
    DrawStep(StepRect(rect, k, n), style);
    Pause(style, k);
  }
}

void ExplodeClose(Rect rect, const ScreenArea& beneath, const ExplodeStyle& style) {
  const int n = StepCount(rect);
  // Starts below n because step n is the full-size box itself. With a single step only the final
  // restore remains.
  for (int k = n - 1; k >= 1; --k) {
    // The smaller step does not cover the rim of the one before, so the background must be put
    // back first.
    RestoreArea(beneath);
    DrawStep(StepRect(rect, k, n), style);
    Pause(style, k);
  }
  RestoreArea(beneath);
}

}  // namespace vedo::toolkit
