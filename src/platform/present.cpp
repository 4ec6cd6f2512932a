/*
 * Merges the mouse pointer into a copy of the video buffer and passes the result to the current
 * console, so the stored cells never hold the pointer.
 */
#include "platform/present.h"

#include "platform/console.h"

namespace vedo::platform {

Frame ComposeFrame(const VideoBuffer& video, const MousePointer& pointer) {
  Frame frame;
  frame.cells = video.cells;
  frame.cursorColumn = video.cursorColumn;
  frame.cursorRow = video.cursorRow;
  frame.cursorShape = video.cursorShape;
  if (pointer.visible && VideoBuffer::OnScreen(pointer.column, pointer.row)) {
    Cell& cell = frame.at(pointer.column, pointer.row);
    // Cell 0x0741 with screen mask 0x77FF and cursor mask 0x7700 becomes 0x7041: same character,
    // colours swapped.
    const auto word = static_cast<std::uint16_t>(((cell.attr << 8 | cell.ch) & pointer.screenMask) ^
                                                 pointer.cursorMask);
    cell = Cell{static_cast<std::uint8_t>(word & 0xFF), static_cast<std::uint8_t>(word >> 8)};
  }
  return frame;
}

Frame ScreenFrame() {
  return ComposeFrame(Video(), CurrentMousePointer());
}

void PresentScreen() {
  CurrentConsole().Present(ScreenFrame());
}

}  // namespace vedo::platform
