#include "platform/screen.h"

#include <algorithm>

namespace vedo::platform {

namespace {
// The PC's video memory: one screen, which every layer writes.
VideoBuffer video;
}

VideoBuffer& Video() {
  return video;
}

void ClearScreen() {
  video.cells.fill(Cell{' ', video.textAttr});
  video.cursorColumn = 1;
  video.cursorRow = 1;
}

void SetCursorShape(CursorShape shape) {
  video.cursorShape = shape;
}
void HideCursor() {
  video.cursorShape = CursorShape::Hidden;
}
void NormalCursor() {
  video.cursorShape = CursorShape::Normal;
}

void PutText(std::string_view text, int column, int row, std::uint8_t attr) {
  if (row < 1 || row > ScreenHeight) return;
  for (const char c : text) {
    if (column > ScreenWidth) break;
    if (column >= 1) video.at(column, row) = Cell{static_cast<std::uint8_t>(c), attr};
    ++column;
  }
}

void PutCell(int column, int row, Cell cell) {
  if (VideoBuffer::OnScreen(column, row)) video.at(column, row) = cell;
}

void FillRect(Rect rect, Cell cell) {
  ForEachCell(Clip(rect, ScreenRect),
              [cell](int column, int row) { video.at(column, row) = cell; });
}

ScreenArea SaveArea(Rect rect) {
  const Rect onScreen = Clip(rect, ScreenRect);
  ScreenArea area;
  area.rect = onScreen;
  ForEachCell(onScreen,
              [&area](int column, int row) { area.cells.push_back(video.at(column, row)); });
  return area;
}

void RestoreArea(const ScreenArea& area) {
  auto cell = area.cells.begin();
  ForEachCell(area.rect, [&cell](int column, int row) { video.at(column, row) = *cell++; });
}

}  // namespace vedo::platform
