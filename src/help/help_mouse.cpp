/*
 * One key reader, shared by the whole viewer, holds both the mouse state and the read function
 * that goes with it.
 */
#include "help/help_mouse.h"

#include "platform/key_reader.h"
#include "toolkit/pick_list.h"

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

// An already attached pick list keeps its mouse, and the destructor then changes nothing.
PickMouseForIndex::PickMouseForIndex() : taken_(helpKeys.mouse && !toolkit::PickMouseAttached()) {
  if (taken_) toolkit::AttachPickMouse();
}

PickMouseForIndex::~PickMouseForIndex() {
  if (!taken_) return;
  // The pick list lets go before the viewer attaches again.
  toolkit::DetachPickMouse();
  AttachHelpMouse();
}

void ResetHelpMouseForTests() {
  helpKeys = {};
}

}  // namespace vedo::help
