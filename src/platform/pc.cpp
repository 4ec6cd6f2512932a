#include "platform/pc.h"

namespace vedo::platform {

namespace {
// The one pointer the PC's free functions need: they are the program's
// services of the screen, keyboard and mouse, called from every layer
// without a PC in hand.
Pc* installed = nullptr;
}  // namespace

Pc::Pc(Console* console) : before_(installed) {
  InstallConsole(console);
  installed = this;
}

Pc::Pc(StandIn) {}

Pc::~Pc() {
  if (installed == this) installed = before_;
}

Pc& CurrentPc() {
  if (installed) return *installed;
  // Made at the first call, so that it is there however early that is.
  static Pc standIn{Pc::StandIn{}};
  return standIn;
}

VideoBuffer& Video() {
  return CurrentPc().video;
}

namespace detail {

KeyboardState& KeyboardDriverState() {
  return CurrentPc().keyboard;
}

MouseState& MouseDriverState() {
  return CurrentPc().mouse;
}

}  // namespace detail

Console& CurrentConsole() {
  return CurrentPc().console();
}

void InstallConsole(Console* console) {
  CurrentPc().InstallConsole(console);
}

void SetHaltHandler(HaltHandler handler) {
  CurrentPc().haltHandler = handler;
}

void RunHaltHandler(int exitCode) {
  if (const HaltHandler handler = CurrentPc().haltHandler) handler(exitCode);
}

}  // namespace vedo::platform
