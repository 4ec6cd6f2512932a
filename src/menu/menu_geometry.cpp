/*
 * Computes where a submenu's box and entries lie, in 1-based screen cells with right and bottom
 * inclusive. The box starts empty, GrowForEntry stretches it for an added entry, and BoundToScreen
 * cuts it back. Drawing and the mouse hit test both take an entry's position from PlaceEntry, so
 * they agree.
 */
#include "menu/menu_geometry.h"

#include <algorithm>

namespace vedo::menu::detail {

using platform::ScreenHeight;
using platform::ScreenWidth;

namespace {

std::uint8_t AsByte(int value) {
  return static_cast<std::uint8_t>(std::clamp(value, 0, 255));
}

int NameLength(const MenuEntry& entry) {
  return static_cast<int>(entry.name.size());
}

bool IsColumn(const Submenu& submenu) {
  return submenu.orientation == Orientation::Vertical;
}

}  // namespace

int FrameWidth(const Submenu& submenu) {
  return submenu.noFrame ? 0 : 1;
}
int ShadowWidth(const Submenu& submenu) {
  return submenu.shadow ? 1 : 0;
}

// A frame costs 4 columns, a border and a blank on each side, and 2 rows. A framed column at left
// 16, top 6 starts with right 19 and bottom 7.
void SetInitialSize(Submenu& submenu) {
  const int f = FrameWidth(submenu);
  submenu.right = AsByte(submenu.left - 1 + 4 * f);
  submenu.bottom = AsByte(submenu.top + 2 * f - (IsColumn(submenu) ? 1 : 0));
  BoundToScreen(submenu);
}

void GrowForEntry(Submenu& submenu, const MenuEntry& entry) {
  const int f = FrameWidth(submenu);
  const int position = entry.displayPosition;
  // With left 16, top 6 and a frame, a 7-character name at position 3 needs bottom 6 - 1 + 2 + 3 =
  // 10 and right 16 - 1 + 4 + 7 = 26.
  if (IsColumn(submenu)) {
    submenu.bottom = AsByte(std::max<int>(submenu.bottom, submenu.top - 1 + 2 * f + position));
    submenu.right =
        AsByte(std::max<int>(submenu.right, submenu.left - 1 + 4 * f + NameLength(entry)));
  } else {
    submenu.right = AsByte(
        std::max<int>(submenu.right, submenu.left + 3 * f - 2 + position + NameLength(entry)));
  }
  BoundToScreen(submenu);
}

void BoundToScreen(Submenu& submenu) {
  const int s = ShadowWidth(submenu);
  // The shadow takes 2 columns and 1 row beyond the box.
  submenu.right = AsByte(std::min<int>(submenu.right, ScreenWidth - 2 * s));
  submenu.bottom = AsByte(std::min<int>(submenu.bottom, ScreenHeight - s));
}

platform::Rect BoxRect(const Submenu& submenu) {
  return {submenu.left, submenu.top, submenu.right, submenu.bottom};
}

EntryPlace PlaceEntry(const Submenu& submenu, const MenuEntry& entry) {
  const int f = FrameWidth(submenu);
  const int position = entry.displayPosition;
  const int select = entry.selectPosition;
  if (IsColumn(submenu)) {
    const int width = f ? submenu.right - submenu.left - 1 : submenu.right - submenu.left + 1;
    // A framed column's text begins with a blank that LaidOutText adds, which moves the select
    // letter one place on; 0 must stay 0 to mean none.
    return {submenu.left + f, submenu.top + f + position - 1,
            std::max(width, NameLength(entry) + f), select ? select + f : 0};
  }
  return {submenu.left + f + position - 1, submenu.top + f, NameLength(entry), select};
}

std::string LaidOutText(const Submenu& submenu, const MenuEntry& entry) {
  if (!IsColumn(submenu)) return entry.name;
  std::string text = FrameWidth(submenu) ? " " + entry.name : entry.name;
  const auto length = static_cast<std::size_t>(PlaceEntry(submenu, entry).length);
  if (text.size() < length) text.resize(length, ' ');
  return text;
}

bool EntryHit(const Submenu& submenu, const MenuEntry& entry, int column, int row) {
  const EntryPlace place = PlaceEntry(submenu, entry);
  return row == place.row && column >= place.column && column < place.column + place.length;
}

}  // namespace vedo::menu::detail
