// The seam between the PC services the program is written against and the
// device that carries them: a real terminal, or a script in tests.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>

#include "platform/frame.h"

namespace vedo::platform {

// Mouse buttons as a bit set.
enum MouseButtons : std::uint8_t { LeftButton = 1, RightButton = 2, MiddleButton = 4 };

// What a console reports: a PC key word (character in the low byte, scan
// code in the high byte), or the mouse's buttons and 1-based cell position.
struct InputEvent {
  enum class Kind : std::uint8_t { Key, Mouse } kind = Kind::Key;
  std::uint16_t key = 0;
  std::uint8_t buttons = 0;
  int column = 1;
  int row = 1;

  static InputEvent Key(std::uint16_t word) { return {Kind::Key, word, 0, 1, 1}; }
  static InputEvent Mouse(std::uint8_t buttons, int column, int row) {
    return {Kind::Mouse, 0, buttons, column, row};
  }
};
// Key{0x2100} or Mouse{buttons 1 at 10,5} (printing.cpp).
void PrintTo(const InputEvent& event, std::ostream* out);

class Console {
 public:
  virtual ~Console() = default;

  // Shows the frame: the video buffer with the mouse pointer over it, as
  // platform/present.h composes it. A display adapter handed what to flush.
  virtual void Present(const Frame& frame) = 0;
  // Waits at most timeoutMs (negative: without limit) for the next input.
  virtual std::optional<InputEvent> NextEvent(int timeoutMs) = 0;
  // The next input that has already arrived, without waiting: what a paste
  // or fast typing left while the program was busy. None by default.
  virtual std::optional<InputEvent> NextTypedAheadEvent() { return std::nullopt; }
  // The tick count: monotonic, 1/0.054925 ticks a second.
  virtual std::uint32_t Ticks() = 0;
  // The same clock in milliseconds, for timings finer than a tick; by
  // default the tick count in milliseconds.
  virtual std::uint64_t MillisecondClock();
  // Pauses (Delay in platform/timer.h presents the screen first).
  virtual void Delay(unsigned milliseconds) = 0;
  virtual void ToneOn(unsigned hertz) = 0;
  virtual void ToneOff() = 0;
  virtual bool HasMouse() const = 0;
  // A file the program wrote is complete (closed, or renamed into place):
  // a device that keeps files elsewhere saves them before this returns.
  virtual void FilesChanged() {}
  // A file shared with other copies of the program is about to be opened:
  // a device that keeps files elsewhere first takes in what they saved.
  virtual void RefreshSharedFiles() {}
  // Gives the device back as it was found; safe to call more than once.
  virtual void Shutdown() {}
};

// The console in use. Until one is installed, a console without input that
// ends the program when it is asked to wait.
Console& CurrentConsole();
void InstallConsole(Console* console);

}  // namespace vedo::platform
