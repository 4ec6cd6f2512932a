// VEDO: a touch-typing tutor on an 80 × 25 colour text screen.
#include "platform/input.h"
#include "platform/screen.h"

using namespace vedo::platform;

int main() {
  Video().textAttr = 0x17;
  ClearScreen();
  HideCursor();
  ReadKeyWord();
  return 0;
}
