#include "platform/pc.h"

namespace vedo::platform {

namespace {

// The one pointer the PC's free functions need: they are the program's
// services of the screen, keyboard and mouse, called from every layer
// without a PC in hand.
Pc* installed = nullptr;

// Before main or a test makes a PC, and after the last has ended: made at
// the first call, however early, and installed like any other from then on.
[[gnu::noinline]] Pc& StandIn() {
  static Pc standIn;
  return standIn;
}

// Internal, so that the services below fold it in: the screen's are called
// for every cell.
Pc& Installed() {
  return installed ? *installed : StandIn();
}

}  // namespace

Pc::Pc(Console* console) : before_(installed) {
  InstallConsole(console);
  installed = this;
}

Pc::~Pc() {
  if (installed == this) installed = before_;
}

Pc& CurrentPc() {
  return Installed();
}

VideoBuffer& Video() {
  return Installed().video;
}

namespace detail {

KeyboardState& KeyboardDriverState() {
  return Installed().keyboard;
}

MouseState& MouseDriverState() {
  return Installed().mouse;
}

}  // namespace detail

Console& CurrentConsole() {
  return Installed().console();
}

void InstallConsole(Console* console) {
  Installed().InstallConsole(console);
}

void SetHaltHandler(HaltHandler handler) {
  Installed().haltHandler = handler;
}

void RunHaltHandler(int exitCode) {
  if (const HaltHandler handler = Installed().haltHandler) handler(exitCode);
}

}  // namespace vedo::platform
