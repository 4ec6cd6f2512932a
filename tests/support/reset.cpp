/*
 * Clears the window state that tests share by handing over to ForgetWindows.
 */
#include "support/reset.h"

#include "help/help_viewer.h"
#include "menu/menu_tree.h"
#include "support/fresh_windows.h"
#include "toolkit/pick_settings.h"

namespace vedo::testing {

void ResetProgramState() {
  ForgetWindows();
}

}  // namespace vedo::testing
