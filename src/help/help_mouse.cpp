#include "help/help_mouse.h"

#include "help/pick_list.h"
#include "platform/key_reader.h"

namespace vedo::help {

namespace {
platform::KeyReader helpKeys;
}  // namespace

void AttachHelpMouse() {
  platform::AttachMouse(helpKeys);
}

bool HelpMouseAttached() {
  return helpKeys.mouse;
}

platform::KeyFunction HelpReadKey() {
  return helpKeys.readKey;
}

PickMouseForIndex::PickMouseForIndex() : taken_(helpKeys.mouse && !PickMouseAttached()) {
  if (taken_) AttachPickMouse();
}

PickMouseForIndex::~PickMouseForIndex() {
  if (!taken_) return;
  DetachPickMouse();
  AttachHelpMouse();
}

void ResetHelpMouseForTests() {
  helpKeys = {};
}

}  // namespace vedo::help
