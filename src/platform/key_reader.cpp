/*
 * Swaps a reader's key function together with the driver's one event flag; detaching any attached
 * reader turns that flag off for all.
 */
#include "platform/key_reader.h"

#include "platform/mouse.h"

namespace vedo::platform {

void AttachMouse(KeyReader& reader) {
  if (!MousePresent()) return;
  reader.readKey = ReadKeyOrButton;
  EnableMouseEvents();
  reader.mouse = true;
}

void DetachMouse(KeyReader& reader) {
  if (!reader.mouse) return;
  reader.readKey = ReadKeyWord;
  DisableMouseEvents();
  reader.mouse = false;
}

}  // namespace vedo::platform
