/*
 * Draws into the one shared buffer that Video() returns, at 1-based positions. Text, single cells
 * and filled rectangles are cut to the screen before a cell is indexed. SaveArea and RestoreArea
 * work as a pair through ScreenArea.
 */
#include "platform/screen.h"

#include <algorithm>

namespace vedo::platform {

void ClearScreen() {
  VideoBuffer& video = Video();
  video.cells.fill(Cell{' ', video.textAttr});
  video.cursorColumn = 1;
  video.cursorRow = 1;
}

void SetCursorShape(CursorShape shape) {
  Video().cursorShape = shape;
}
void HideCursor() {
  Video().cursorShape = CursorShape::Hidden;
}
void NormalCursor() {
  Video().cursorShape = CursorShape::Normal;
}

void PutText(std::string_view text, int column, int row, std::uint8_t attr) {
  VideoBuffer& video = Video();
  if (row < 1 || row > ScreenHeight) return;
  // Characters left of column 1 are skipped but still take up their place: "abcd" at column -1
  // shows only c and d, in columns 1 and 2.
  for (const char c : text) {
    if (column > ScreenWidth) break;
    if (column >= 1) video.at(column, row) = Cell{static_cast<std::uint8_t>(c), attr};
    ++column;
  }
}

void PutCell(int column, int row, Cell cell) {
  VideoBuffer& video = Video();
  if (VideoBuffer::OnScreen(column, row)) video.at(column, row) = cell;
}

void FillRect(Rect rect, Cell cell) {
  VideoBuffer& video = Video();
  ForEachCell(Clip(rect, ScreenRect),
              [&video, cell](int column, int row) { video.at(column, row) = cell; });
}

ScreenArea SaveArea(Rect rect) {
  VideoBuffer& video = Video();
  const Rect onScreen = Clip(rect, ScreenRect);
  ScreenArea area;
  area.rect = onScreen;
  ForEachCell(onScreen, [&video, &area](int column, int row) {
    area.cells.push_back(video.at(column, row));
  });
  return area;
}

void RestoreArea(const ScreenArea& area) {
  VideoBuffer& video = Video();
  // Cells are read back in the order SaveArea pushed them, so area.cells must hold one for each
  // position of area.rect, which is not clipped again here.
  auto cell = area.cells.begin();
  ForEachCell(area.rect, [&video, &cell](int column, int row) { video.at(column, row) = *cell++; });
}

}  // namespace vedo::platform
