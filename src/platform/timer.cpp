#include "platform/timer.h"

#include "platform/console.h"
#include "platform/present.h"

namespace vedo::platform {

std::uint32_t TickCount() {
  return CurrentConsole().Ticks();
}

void Sound(unsigned hertz) {
  CurrentConsole().ToneOn(hertz);
}
void NoSound() {
  CurrentConsole().ToneOff();
}
// Presented first, so that animations are seen.
void Delay(unsigned milliseconds) {
  PresentScreen();
  CurrentConsole().Delay(milliseconds);
}

void ShortBeep() {
  Sound(150);
  Delay(7);
  NoSound();
}

}  // namespace vedo::platform
