// A console that shows nothing, reads no input and never waits: a test
// derives from it and overrides only what it watches.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/console.h"

namespace vedo::testing {

class QuietConsole : public platform::Console {
 public:
  void Present(const platform::Frame&) override {}
  std::optional<platform::InputEvent> NextEvent(int) override { return std::nullopt; }
  std::uint32_t Ticks() override { return 0; }
  void Delay(unsigned) override {}
  void ToneOn(unsigned) override {}
  void ToneOff() override {}
  bool HasMouse() const override { return false; }
};

}  // namespace vedo::testing
