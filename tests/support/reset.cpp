#include "support/reset.h"

#include "help/help_viewer.h"
#include "menu/menu_engine.h"
#include "menu/menu_tree.h"
#include "platform/input.h"
#include "platform/mouse_state.h"
#include "platform/screen.h"
#include "support/fresh_platform.h"
#include "toolkit/pick_keys.h"
#include "toolkit/pick_list.h"
#include "toolkit/pick_settings.h"
#include "toolkit/window_show.h"

namespace vedo::testing {

void ResetProgramState() {
  toolkit::ResetPickListForTests();
  toolkit::ResetPickKeysForTests();
  menu::ResetMenuEngineForTests();
  toolkit::ResetWindowsForTests();
  ResetMouse();
  ResetInput();
  ResetVideo();
}

}  // namespace vedo::testing
