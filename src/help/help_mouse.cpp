#include "help/help_mouse.h"

#include "help/pick_list.h"
#include "platform/input.h"
#include "platform/mouse.h"

namespace vedo::help {

namespace {
platform::KeyFunction helpReadKey = platform::ReadKeyWord;
bool helpMouse = false;
}  // namespace

void AttachHelpMouse() {
  if (!platform::MousePresent()) return;
  helpReadKey = platform::ReadKeyOrButton;
  platform::EnableMouseEvents();
  helpMouse = true;
}

bool HelpMouseAttached() {
  return helpMouse;
}

platform::KeyFunction HelpReadKey() {
  return helpReadKey;
}

PickMouseForIndex::PickMouseForIndex() : taken_(helpMouse && !PickMouseAttached()) {
  if (taken_) AttachPickMouse();
}

PickMouseForIndex::~PickMouseForIndex() {
  if (!taken_) return;
  DetachPickMouse();
  AttachHelpMouse();
}

void ResetHelpMouseForTests() {
  helpReadKey = platform::ReadKeyWord;
  helpMouse = false;
}

}  // namespace vedo::help
