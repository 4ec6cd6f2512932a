// What a screen shows: a grid of 80 × 25 character cells and the cursor.
// The video buffer keeps one grid; a console is handed a whole frame.
#pragma once

#include <array>
#include <cstdint>
#include <iosfwd>

namespace vedo::platform {

inline constexpr int ScreenWidth = 80;
inline constexpr int ScreenHeight = 25;

struct Cell {
  std::uint8_t ch = ' ';
  std::uint8_t attr = 0x07;
  constexpr bool operator==(const Cell&) const = default;
};
// Cell{'Ж' 0x1E}: the glyph, and the attribute in hex (printing.cpp).
void PrintTo(const Cell& cell, std::ostream* out);

enum class CursorShape : std::uint8_t { Hidden, Normal, Insert };

// The screen's cells, row by row; (column, row) are 1-based.
using CellGrid = std::array<Cell, ScreenWidth * ScreenHeight>;
constexpr std::size_t CellIndex(int column, int row) {
  return static_cast<std::size_t>((row - 1) * ScreenWidth + (column - 1));
}

// One frame as the user is to see it: the cells with the mouse pointer laid
// over them, and the cursor.
struct Frame {
  CellGrid cells{};
  int cursorColumn = 1;  // 1-based screen position
  int cursorRow = 1;
  CursorShape cursorShape = CursorShape::Hidden;

  Cell& at(int column, int row) { return cells[CellIndex(column, row)]; }
  const Cell& at(int column, int row) const { return cells[CellIndex(column, row)]; }
};

}  // namespace vedo::platform
