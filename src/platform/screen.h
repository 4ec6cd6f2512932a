// The 80 × 25 video buffer: the single truth of what the screen shows.
// Everything above writes cells here; a console presents them.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/frame.h"
#include "platform/rect.h"

namespace vedo::platform {

inline constexpr Rect ScreenRect{1, 1, ScreenWidth, ScreenHeight};

struct VideoBuffer {
  CellGrid cells{};
  int cursorColumn = 1;  // 1-based screen position
  int cursorRow = 1;
  CursorShape cursorShape = CursorShape::Normal;
  std::uint8_t textAttr = 0x07;  // the current text attribute

  static constexpr bool OnScreen(int column, int row) {
    return column >= 1 && column <= ScreenWidth && row >= 1 && row <= ScreenHeight;
  }
  Cell& at(int column, int row) { return cells[CellIndex(column, row)]; }
  const Cell& at(int column, int row) const { return cells[CellIndex(column, row)]; }
};

// The video buffer of the PC in use (platform/pc.h).
VideoBuffer& Video();

// Whole screen blank in the current text attribute, cursor at the top-left.
void ClearScreen();
void SetCursorShape(CursorShape shape);
void HideCursor();
void NormalCursor();

// Keeps the cursor's position and shape while it lives, and puts them back.
class SavedCursor {
 public:
  SavedCursor()
      : column_(Video().cursorColumn), row_(Video().cursorRow), shape_(Video().cursorShape) {}
  ~SavedCursor() {
    Video().cursorColumn = column_;
    Video().cursorRow = row_;
    Video().cursorShape = shape_;
  }
  SavedCursor(const SavedCursor&) = delete;
  SavedCursor& operator=(const SavedCursor&) = delete;

 private:
  int column_, row_;
  CursorShape shape_;
};

// Writes straight into the cells at an absolute position, cut at the screen's
// right edge; the cursor does not move.
void PutText(std::string_view text, int column, int row, std::uint8_t attr);
void PutCell(int column, int row, Cell cell);
// Fills the part of the rectangle that is on the screen.
void FillRect(Rect rect, Cell cell);

// A saved rectangle of cells, put back exactly.
struct ScreenArea {
  Rect rect{1, 1, 0, 0};    // where the cells came from; empty when none did
  std::vector<Cell> cells;  // row by row
  bool empty() const { return cells.empty(); }
  // The saved cell of a screen position inside rect.
  Cell& at(int column, int row) { return cells[Index(column, row)]; }
  const Cell& at(int column, int row) const { return cells[Index(column, row)]; }

 private:
  std::size_t Index(int column, int row) const {
    return static_cast<std::size_t>((row - rect.top) * rect.width() + (column - rect.left));
  }
};
// Saves the part of the rectangle that is on the screen.
ScreenArea SaveArea(Rect rect);
void RestoreArea(const ScreenArea& area);

}  // namespace vedo::platform
