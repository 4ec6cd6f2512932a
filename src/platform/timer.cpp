#include "platform/timer.h"

#include "platform/console.h"
#include "platform/input.h"
#include "platform/present.h"

namespace vedo::platform {

std::uint32_t TickCount() {
  return CurrentConsole().Ticks();
}

std::uint64_t MillisecondCount() {
  return CurrentConsole().MillisecondClock();
}

void Sound(unsigned hertz) {
  CurrentConsole().ToneOn(hertz);
}
void NoSound() {
  CurrentConsole().ToneOff();
}
// Presented first, so that animations are seen. Keys typed during a pause
// go into the key buffer as they would on the PC, so that a paste beyond its
// room is dropped while the program is busy rather than replayed later.
void Delay(unsigned milliseconds) {
  PresentScreen();
  CurrentConsole().Delay(milliseconds);
  TakeTypeAhead();
}

void ShortBeep() {
  Sound(150);
  Delay(7);
  NoSound();
}

}  // namespace vedo::platform
