/*
 * Clamps each coordinate on its own: column 95, row 0 becomes column 80, row 1.
 */
#include "platform/console.h"

#include <algorithm>

namespace vedo::platform {

InputEvent MouseOnScreen(std::uint8_t buttons, int column, int row) {
  return InputEvent::Mouse(buttons, std::clamp(column, 1, ScreenWidth),
                           std::clamp(row, 1, ScreenHeight));
}

}  // namespace vedo::platform
