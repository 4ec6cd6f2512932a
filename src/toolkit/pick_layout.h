// How a pick list lies in its window: the matrix of items filled column by
// column, the rows in view, the bar's place, the MoreHint and the scroll bar.
#pragma once

#include <cstdint>
#include <string>

#include "toolkit/pick_settings.h"

namespace vedo::toolkit {

struct PickLayout {
  int innerWidth = 0, innerHeight = 0;  // W and H of the window's interior
  int itemCount = 0;                    // N
  int columns = 1;
  int columnWidth = 0;
  int rowsPerColumn = 0;
  int visibleRows = 0;
  bool wrapping = false;
  bool moreHint = false;
  int moreHintLength = 0;  // 13, or 4 in a narrow window
  int moreHintColumn = 0;  // inner column on the bottom frame line
  bool scrollBar = false;
};

// Framed and mouse say whether the window has a frame and the list's mouse
// support is on.
PickLayout ComputePickLayout(const PickSettings& settings, int innerWidth, int innerHeight,
                             int itemCount, bool framed, bool mouse);

// The matrix row (1-based) of an item, and its column (0-based).
int MatrixRow(const PickLayout& layout, int item);
int MatrixColumn(const PickLayout& layout, int item);

// Keeps the bar inside the window and the window full where the list is
// long enough; gives the first matrix row in view.
int Normalise(const PickLayout& layout, int choice, int& barRow);

// The slider's row for a matrix row, between the interior's top and bottom.
int PickSliderRow(const PickLayout& layout, int interiorTop, int interiorBottom, int matrixRow);

// " || for more " with arrows where there is more above or below; the short
// form is its first 4 characters.
std::string MoreHintText(const PickLayout& layout, int firstRow);

}  // namespace vedo::toolkit
