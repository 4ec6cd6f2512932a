#include "platform/terminal/scroll_bands.h"

namespace vedo::platform::terminal {

std::vector<ScrollBand> FindScrollBands(int rows, int columns,
                                        const std::function<int(int, int)>& differing,
                                        int newRowCost) {
  // Sums from row 1 of the cells to send for each row drawn in place, taken
  // from the row below it (a band moved up) and from the row above (down).
  std::vector<int> inPlace(rows + 1, 0), fromBelow(rows + 1, 0), fromAbove(rows + 1, 0);
  std::vector<int> same(rows + 1, 0);
  int rowsChanged = 0;
  for (int row = 1; row <= rows; ++row) {
    same[row] = differing(row, row);
    rowsChanged += same[row] > 0;
    inPlace[row] = inPlace[row - 1] + same[row];
  }
  if (rowsChanged < 2) return {};
  // A row that stays as it is gains nothing from a move: it is counted as
  // wholly rewritten there rather than compared, which keeps a frame of a
  // few changed rows cheap to look at.
  for (int row = 1; row <= rows; ++row) {
    const bool changed = same[row] > 0;
    fromBelow[row] =
        fromBelow[row - 1] + (row < rows ? (changed ? differing(row, row + 1) : columns) : 0);
    fromAbove[row] =
        fromAbove[row - 1] + (row > 1 ? (changed ? differing(row, row - 1) : columns) : 0);
  }

  // best[row]: the most saved over rows 1..row, and the band that ends there.
  std::vector<int> best(rows + 1, 0);
  std::vector<ScrollBand> endingAt(rows + 1, ScrollBand{0, 0, false});
  for (int bottom = 2; bottom <= rows; ++bottom) {
    best[bottom] = best[bottom - 1];
    for (int top = 1; top < bottom; ++top) {
      const int drawn = inPlace[bottom] - inPlace[top - 1];
      const int up = drawn - (fromBelow[bottom - 1] - fromBelow[top - 1]) - newRowCost;
      const int down = drawn - (fromAbove[bottom] - fromAbove[top]) - newRowCost;
      const int saving = best[top - 1] + std::max(up, down);
      if (std::max(up, down) > 0 && saving > best[bottom]) {
        best[bottom] = saving;
        endingAt[bottom] = ScrollBand{top, bottom, up >= down};
      }
    }
  }
  std::vector<ScrollBand> bands;
  for (int row = rows; row >= 2;) {
    if (best[row] == best[row - 1] || endingAt[row].bottom != row) {
      --row;
      continue;
    }
    bands.insert(bands.begin(), endingAt[row]);
    row = endingAt[row].top - 1;
  }
  return bands;
}

}  // namespace vedo::platform::terminal
