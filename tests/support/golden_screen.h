// A screen, or a part of it, as a picture a person can read: the glyphs of
// each row as UTF-8, and each cell's attribute as one mark from a legend, one
// line a row. A test compares both with a golden picture; a failure prints
// the lines that differ.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/frame.h"
#include "platform/rect.h"
#include "platform/screen.h"

namespace vedo::testing {

using Rows = std::vector<std::string>;
// The mark of each attribute; an attribute not in it shows as '?'.
using AttrLegend = std::vector<std::pair<char, std::uint8_t>>;

std::string ScreenText(const platform::CellGrid& cells, platform::Rect area = platform::ScreenRect);
std::string ScreenAttrs(const platform::CellGrid& cells, const AttrLegend& legend,
                        platform::Rect area = platform::ScreenRect);
// The rows of a golden picture, one line each.
std::string Picture(const Rows& rows);

// The cells within area against a golden picture: their glyphs against text,
// their attributes, marked by the legend, against attrs.
void ExpectPicture(const platform::CellGrid& cells, platform::Rect area, const Rows& text,
                   const AttrLegend& legend, const Rows& attrs);

}  // namespace vedo::testing
