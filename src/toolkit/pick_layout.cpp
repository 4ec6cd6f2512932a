/*
 * Works out from the settings, the window's inner size and the item count how many matrix rows a
 * pick list has and how many of them show. ComputePickLayout fills a PickLayout and the other
 * functions read it. MatrixRow, MatrixColumn and Normalise divide by rowsPerColumn, so they need a
 * layout with at least one item.
 */
#include "toolkit/pick_layout.h"

#include <algorithm>

#include "toolkit/pick_settings.h"
#include "toolkit/saved_mouse.h"

namespace vedo::toolkit {

namespace {
constexpr char UpArrow = 0x18, DownArrow = 0x19;
}

PickLayout ComputePickLayout(const PickSettings& settings, int innerWidth, int innerHeight,
                             int itemCount, bool framed, bool mouse) {
  PickLayout layout;
  layout.innerWidth = innerWidth;
  layout.innerHeight = innerHeight;
  layout.itemCount = itemCount;
  // No columns at all would leave nothing to show; one is the least.
  layout.columns = std::max<int>(settings.columns, 1);
  layout.columnWidth = innerWidth / layout.columns;
  // Rounds up, so 10 items in 3 columns need (10 + 2) / 3 = 4 rows, and the columns hold 4, 4 and
  // 2.
  int rows = (itemCount + layout.columns - 1) / layout.columns;
  rows = std::max<int>(rows, settings.minRows);
  layout.rowsPerColumn = std::min(rows, itemCount);
  layout.visibleRows =
      std::min({innerHeight, itemCount, static_cast<int>(settings.maxRows), layout.rowsPerColumn});
  layout.visibleRows = std::max(layout.visibleRows, 0);
  // A list that fits its window wraps whatever stopAtEnds says.
  layout.wrapping = layout.visibleRows == layout.rowsPerColumn || !settings.stopAtEnds;
  const bool longer = layout.rowsPerColumn > layout.visibleRows;
  layout.scrollBar = mouse && settings.scrollBar && framed && longer;
  layout.moreHint = settings.moreHint && framed && longer && innerWidth > 5 && !layout.scrollBar;
  if (innerWidth > 14) {
    layout.moreHintLength = 13;
    layout.moreHintColumn = innerWidth - 14;
  } else {
    layout.moreHintLength = 4;
    layout.moreHintColumn = innerWidth - 5;
  }
  return layout;
}

int MatrixRow(const PickLayout& layout, int item) {
  return (item - 1) % layout.rowsPerColumn + 1;
}

int MatrixColumn(const PickLayout& layout, int item) {
  return (item - 1) / layout.rowsPerColumn;
}

// With 20 rows, 5 in view, choice 19 and bar row 1, only one row follows row 19, so the bar moves
// down to 5 - 1 = 4 and the view starts at row 16.
int Normalise(const PickLayout& layout, int choice, int& barRow) {
  const int a = MatrixRow(layout, choice);
  barRow = std::min({barRow, a, layout.visibleRows});
  if (layout.visibleRows > layout.rowsPerColumn - a)
    barRow = std::max(barRow, layout.visibleRows - (layout.rowsPerColumn - a));
  barRow = std::max(barRow, 1);
  return a - barRow + 1;
}

int PickSliderRow(const PickLayout& layout, int interiorTop, int interiorBottom, int matrixRow) {
  return SliderRow(interiorTop, interiorBottom, matrixRow, layout.rowsPerColumn);
}

std::string MoreHintText(const PickLayout& layout, int firstRow) {
  std::string hint = " || for more ";
  hint[1] = firstRow > 1 ? UpArrow : ' ';
  hint[2] = firstRow + layout.visibleRows <= layout.rowsPerColumn ? DownArrow : ' ';
  hint.resize(static_cast<std::size_t>(layout.moreHintLength));
  return hint;
}

}  // namespace vedo::toolkit
