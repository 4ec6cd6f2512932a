// A rectangle of screen cells: 1-based, edges inclusive.
#pragma once

#include <algorithm>
#include <iosfwd>

namespace vedo::platform {

struct Rect {
  int left, top, right, bottom;
  constexpr int width() const { return right - left + 1; }
  constexpr int height() const { return bottom - top + 1; }
  constexpr bool empty() const { return left > right || top > bottom; }
  constexpr bool Contains(int column, int row) const {
    return column >= left && column <= right && row >= top && row <= bottom;
  }
  constexpr bool operator==(const Rect&) const = default;
};
// Rect{left 2, top 3, right 10, bottom 8} (printing.cpp).
void PrintTo(const Rect& rect, std::ostream* out);

// The part of the rectangle inside the bounds (empty when they do not meet).
constexpr Rect Clip(Rect rect, Rect bounds) {
  return {std::max(rect.left, bounds.left), std::max(rect.top, bounds.top),
          std::min(rect.right, bounds.right), std::min(rect.bottom, bounds.bottom)};
}

constexpr bool Overlap(Rect a, Rect b) {
  return !Clip(a, b).empty();
}

// Calls visit(column, row) for every cell, row by row, left to right.
template <typename Visit>
constexpr void ForEachCell(Rect rect, Visit&& visit) {
  for (int row = rect.top; row <= rect.bottom; ++row)
    for (int column = rect.left; column <= rect.right; ++column) visit(column, row);
}

}  // namespace vedo::platform
