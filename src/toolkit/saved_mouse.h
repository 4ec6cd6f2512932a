// The mouse as a window that takes it found it: the pointer's place, its
// window and the button mode, given back when the window is done.
#pragma once

#include "platform/mouse.h"
#include "platform/rect.h"

namespace vedo::toolkit {

class SavedMouse {
 public:
  // Saves the mouse and combines its buttons until release.
  void Take();
  // The pointer's window and mode as taken; the pointer where it stood, or,
  // with centreOutside, in the middle of its window when it stood outside.
  void GiveBack(bool centreOutside = false) const;

  int Column() const { return column_; }
  int Row() const { return row_; }

 private:
  int column_ = 1, row_ = 1;
  platform::Rect area_{};
  platform::MouseButtonMode mode_ = platform::MouseButtonMode::Immediate;
};

// The row of a slider for step (1..steps) between top and bottom.
constexpr int SliderRow(int top, int bottom, int step, int steps) {
  if (steps <= 1) return top;
  return top + (bottom - top) * (step - 1) / (steps - 1);
}

}  // namespace vedo::toolkit
