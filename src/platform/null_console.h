// The console in place while none is installed: no input, no sound; asked
// to wait for input that can never come, it ends the program.
#pragma once

#include "platform/console.h"

namespace vedo::platform {

class NullConsole final : public Console {
 public:
  void Present(const Frame&) override {}
  std::optional<InputEvent> NextEvent(int timeoutMs) override;
  std::uint32_t Ticks() override { return 0; }
  void Delay(unsigned) override {}
  void ToneOn(unsigned) override {}
  void ToneOff() override {}
  bool HasMouse() const override { return false; }
};

}  // namespace vedo::platform
