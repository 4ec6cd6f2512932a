/*
 * Copies the video buffer's cells and cursor into a new frame, then recombines the one cell under
 * the pointer if that is visible and on screen.
 */
#include "platform/terminal/frame.h"

namespace vedo::platform::terminal {

Frame ComposeFrame(const VideoBuffer& video, const MousePointer& pointer) {
  Frame frame;
  frame.cells = video.cells;
  frame.cursorColumn = video.cursorColumn;
  frame.cursorRow = video.cursorRow;
  frame.cursorShape = video.cursorShape;
  if (pointer.visible && VideoBuffer::OnScreen(pointer.column, pointer.row)) {
    Cell& cell = frame.cells[(pointer.row - 1) * ScreenWidth + (pointer.column - 1)];
    // With masks 77FF and 7700, word 1F41 becomes 1741, then 6041: same character, attribute 60.
    const auto word = static_cast<std::uint16_t>(((cell.attr << 8 | cell.ch) & pointer.screenMask) ^
                                                 pointer.cursorMask);
    cell = Cell{static_cast<std::uint8_t>(word & 0xFF), static_cast<std::uint8_t>(word >> 8)};
  }
  return frame;
}

}  // namespace vedo::platform::terminal
