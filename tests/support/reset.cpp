#include "support/reset.h"

#include "help/help_viewer.h"
#include "menu/menu_tree.h"
#include "platform/input.h"
#include "platform/mouse_state.h"
#include "platform/screen.h"
#include "support/fresh_platform.h"
#include "support/fresh_windows.h"
#include "toolkit/pick_settings.h"

namespace vedo::testing {

void ResetProgramState() {
  ForgetWindows();
  ResetMouse();
  ResetInput();
  ResetVideo();
}

}  // namespace vedo::testing
