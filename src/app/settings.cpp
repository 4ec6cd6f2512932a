/*
 * Defines the run's shared globals; ResetSettings repeats their initial literals, so change both
 * together.
 */
#include "app/settings.h"

namespace vedo::app {

SettingsRecord Settings;
std::string UserName = "Man";
bool NameEntered = false;
menu::CommandCode CurrentCommand = 0;

void ResetSettings() {
  Settings = SettingsRecord{};
  UserName = "Man";
  NameEntered = false;
  CurrentCommand = 0;
}

}  // namespace vedo::app
