/*
 * Records the pointer's place, its window and the button mode, and later puts them back; Take has
 * to run before GiveBack.
 */
#include "toolkit/saved_mouse.h"

namespace vedo::toolkit {

void SavedMouse::Take() {
  column_ = platform::MouseColumn();
  row_ = platform::MouseRow();
  area_ = platform::CurrentMouseWindow();
  mode_ = platform::GetMouseButtonMode();
  platform::SetMouseButtonMode(platform::MouseButtonMode::CombineUntilRelease);
}

void SavedMouse::GiveBack(bool centreOutside) const {
  // The pointer's old window comes first, since the place restored next belongs to it.
  platform::MouseWindow(area_);
  if (centreOutside && !area_.Contains(column_, row_))
    platform::MouseGotoXY((area_.left + area_.right) / 2, (area_.top + area_.bottom) / 2);
  else
    platform::MouseGotoXY(column_, row_);
  platform::SetMouseButtonMode(mode_);
}

}  // namespace vedo::toolkit
