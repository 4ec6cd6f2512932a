#include "help/help_viewer.h"

#include "platform/io_codes.h"
#include "platform/mouse.h"

namespace vedo::help {

// The help file reader is not built yet: there is no help file to open, so
// the program runs as it does when the file is missing.
struct HelpFile {};

HelpHandle::HelpHandle() = default;
HelpHandle::~HelpHandle() = default;

namespace {
bool mouseAttached = false;
}  // namespace

int OpenHelpFile(std::string_view, int, int, int, int, const HelpColourSet&, HelpHandle& handle) {
  handle.file.reset();
  return platform::IoFileNotFound;
}

void CloseHelpFile(HelpHandle& handle) {
  handle.file.reset();
}

void AttachHelpMouse() {
  if (!platform::MousePresent()) return;
  platform::EnableMouseEvents();
  mouseAttached = true;
}

// With no open file there is nothing to show or pick.
bool ShowHelpTopic(HelpHandle&, std::uint16_t) {
  return false;
}
std::uint16_t PickHelpTopic(HelpHandle&, int, int, int, int) {
  return 0;
}

bool HelpMouseAttached() {
  return mouseAttached;
}
void ResetHelpForTests() {
  mouseAttached = false;
}

}  // namespace vedo::help
