// A screen where every cell differs from every other, so a test that
// compares cells sees any one that is not given back. No busy cell has the
// attribute 07 (the shadow's) or one above 6F.
#pragma once

#include <array>
#include <cstdint>

#include "platform/screen.h"

namespace vedo::testing {

using Screen = std::array<platform::Cell, platform::ScreenWidth * platform::ScreenHeight>;

inline platform::Cell BusyCell(int column, int row) {
  const int i = (row - 1) * platform::ScreenWidth + (column - 1);
  return {static_cast<std::uint8_t>(i & 0xFF),
          static_cast<std::uint8_t>(((i >> 8) & 7) | (((i % 13) + 1) << 3))};
}

inline Screen FillBusyScreen() {
  for (int row = 1; row <= platform::ScreenHeight; ++row)
    for (int column = 1; column <= platform::ScreenWidth; ++column)
      platform::Video().at(column, row) = BusyCell(column, row);
  return platform::Video().cells;
}

}  // namespace vedo::testing
