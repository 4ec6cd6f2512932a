// The picture of the three letter rows of the keyboard, in the layout of the
// exercise language, shown above the panes during an exercise.
#pragma once

#include <array>
#include <memory>
#include <string_view>

namespace vedo::toolkit {
struct FramedWindow;  // toolkit/framed_window.h, for those that hold or close one
}

namespace vedo::exercise {

// The rows as written at column 2 of interior rows 1 to 3 (CP866).
std::array<std::string_view, 3> KeyboardRows(bool russianText);

// A double-framed grey window from (left, top) to (left + 24, top + 4) with
// the rows of the exercise language. A window that cannot be built or shown
// ends the program with exit code 0.
std::unique_ptr<toolkit::FramedWindow> OpenKeyboardPicture(int left, int top, bool russianText);

}  // namespace vedo::exercise
