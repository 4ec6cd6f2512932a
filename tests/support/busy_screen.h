// A screen where every cell differs from every other, so a test that
// compares cells sees any one that is not given back. Busy cells are in
// magenta attributes 50–57, which no window, box or shadow of the program
// uses.
#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/screen.h"

namespace vedo::testing {

using Screen = platform::CellGrid;

inline platform::Cell BusyCell(int column, int row) {
  const int i = (row - 1) * platform::ScreenWidth + (column - 1);
  return {static_cast<std::uint8_t>(i & 0xFF), static_cast<std::uint8_t>(0x50 | ((i >> 8) & 7))};
}

inline Screen FillBusyScreen() {
  for (int row = 1; row <= platform::ScreenHeight; ++row)
    for (int column = 1; column <= platform::ScreenWidth; ++column)
      platform::Video().at(column, row) = BusyCell(column, row);
  return platform::Video().cells;
}

inline Screen Snapshot() {
  return platform::Video().cells;
}

// The cells that differ between two screens, as (column, row) pairs.
inline std::vector<std::pair<int, int>> ChangedCells(const Screen& before, const Screen& after) {
  std::vector<std::pair<int, int>> changed;
  for (int row = 1; row <= platform::ScreenHeight; ++row)
    for (int column = 1; column <= platform::ScreenWidth; ++column) {
      const std::size_t i = (row - 1) * platform::ScreenWidth + (column - 1);
      if (!(before[i] == after[i])) changed.emplace_back(column, row);
    }
  return changed;
}

}  // namespace vedo::testing
