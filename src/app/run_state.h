// What the program's run holds from start-up to shutdown that every
// subsystem may read: the settings, the name under which results are
// registered and the command last chosen. Made by the shell, handed down to
// what uses it; a fresh one holds the start-up values.
#pragma once

#include <string>

#include "app/settings.h"
#include "menu/command_code.h"

namespace vedo::app {

struct RunState {
  SettingsRecord Settings;
  std::string UserName = "Man";  // CP866, at most 10 characters
  bool NameEntered = false;
  menu::CommandCode CurrentCommand = 0;
};

}  // namespace vedo::app
