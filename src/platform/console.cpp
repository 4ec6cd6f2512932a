#include "platform/console.h"

#include <algorithm>
#include <cstdlib>

#include "platform/halt_handler.h"

namespace vedo::platform {

namespace {

// There is nothing to give back, so this ends as Halt(0) would.
[[noreturn]] void EndWithoutInput() {
  RunHaltHandler(0);
  std::exit(0);
}

// Stands in until a real console is installed: no input, no sound; asked to
// wait for input that can never come, it ends the program.
class NullConsole final : public Console {
 public:
  void Present(const Frame&) override {}
  std::optional<InputEvent> NextEvent(int timeoutMs) override {
    if (timeoutMs < 0) EndWithoutInput();
    return std::nullopt;
  }
  std::uint32_t Ticks() override { return 0; }
  void Delay(unsigned) override {}
  void ToneOn(unsigned) override {}
  void ToneOff() override {}
  bool HasMouse() const override { return false; }
};

// The console every PC service reaches its device through, one for the
// run; the stand-in until main installs the real one.
NullConsole nullConsole;
Console* current = &nullConsole;

}  // namespace

InputEvent MouseOnScreen(std::uint8_t buttons, int column, int row) {
  return InputEvent::Mouse(buttons, std::clamp(column, 1, ScreenWidth),
                           std::clamp(row, 1, ScreenHeight));
}

Console& CurrentConsole() {
  return *current;
}

void InstallConsole(Console* console) {
  current = console ? console : &nullConsole;
}

}  // namespace vedo::platform
