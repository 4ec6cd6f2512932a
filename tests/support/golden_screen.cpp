/*
 * Renders a rectangle of cells as two pictures, one of glyphs and one of attribute marks, in the
 * same layout as the golden rows. Both end in Picture, so actual and expected strings differ only
 * where the cells do. Rectangle edges are inclusive: rows 13 to 21 give nine lines.
 */
#include "support/golden_screen.h"

#include <gtest/gtest.h>

#include "platform/cp866.h"

namespace vedo::testing {

std::string ScreenText(const platform::CellGrid& cells, platform::Rect area) {
  Rows rows;
  for (int row = area.top; row <= area.bottom; ++row) {
    std::string bytes;
    for (int column = area.left; column <= area.right; ++column)
      bytes += static_cast<char>(cells[platform::CellIndex(column, row)].ch);
    rows.push_back(platform::Cp866ToUtf8(bytes));
  }
  return Picture(rows);
}

std::string ScreenAttrs(const platform::CellGrid& cells, const AttrLegend& legend,
                        platform::Rect area) {
  Rows rows;
  for (int row = area.top; row <= area.bottom; ++row) {
    std::string marks;
    for (int column = area.left; column <= area.right; ++column) {
      const std::uint8_t attr = cells[platform::CellIndex(column, row)].attr;
      char mark = '?';
      // The scan doesn't stop at a match, so if two marks share an attribute the later one wins.
      for (const auto& [legendMark, legendAttr] : legend)
        if (legendAttr == attr) mark = legendMark;
      marks += mark;
    }
    rows.push_back(marks);
  }
  return Picture(rows);
}

std::string Picture(const Rows& rows) {
  std::string picture;
  // The last row gets a newline too, so a missing blank row still shows as a difference.
  for (const std::string& row : rows) picture += row + "\n";
  return picture;
}

void ExpectPicture(const platform::CellGrid& cells, platform::Rect area, const Rows& text,
                   const AttrLegend& legend, const Rows& attrs) {
  EXPECT_EQ(ScreenText(cells, area), Picture(text));
  EXPECT_EQ(ScreenAttrs(cells, legend, area), Picture(attrs));
}

}  // namespace vedo::testing
