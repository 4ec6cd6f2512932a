// The seam between the PC services the program is written against and the
// device that carries them: a real terminal, or a script in tests.
#pragma once

#include <chrono>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string_view>

#include "platform/frame.h"
#include "platform/tick.h"

namespace vedo::platform {

// What a screen reader is told as the program goes (Console::Announce): what
// a learner who cannot see the screen needs without reading all of it.
enum class Announcement : std::uint8_t {
  HelpRow,      // the help row's new text
  LineToType,   // a new line of an exercise, as shown
  ExpectedKey,  // after a wrong key: the character still to type
  Results,      // the figures of the results window as it opens
};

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

// A console's mouse report from a cell that may lie off the screen: a
// button pressed on the screen and released beyond it is released at the
// nearest cell of the edge, so that it does not stay down.
InputEvent MouseOnScreen(std::uint8_t buttons, int column, int row);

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
  // The same clock in milliseconds, for waits timed finer than a tick. By
  // default the tick count's, a tick at a time.
  virtual std::uint64_t ClockMs() {
    return static_cast<std::uint64_t>(static_cast<double>(Ticks()) * MillisecondsPerTick);
  }
  // Pauses (Delay in platform/timer.h presents the screen first).
  virtual void Delay(unsigned milliseconds) = 0;
  virtual void ToneOn(unsigned hertz) = 0;
  virtual void ToneOff() = 0;
  virtual bool HasMouse() const = 0;
  // A file the program wrote is complete (closed, or renamed into place):
  // a device that keeps files elsewhere saves them before this returns.
  // False when they could not be saved (its storage is full): the write
  // has failed, and the files are as they were saved before.
  virtual bool FilesChanged() { return true; }
  // A file shared with other copies of the program is about to be opened:
  // a device that keeps files elsewhere first takes in what they saved.
  virtual void RefreshSharedFiles() {}
  // Tells a screen reader beside the screen (CP866 text); a device with
  // none ignores it.
  virtual void Announce(Announcement /*kind*/, std::string_view /*cp866*/) {}
  // A lock on the open file fd that reaches copies of the program the file
  // system's own lock does not (other tabs of a page), held until
  // UnlockAcrossCopies(fd); once had, what they saved is in the file. False
  // when another holds it past wait. Without such copies, always had.
  virtual bool LockAcrossCopies(int /*fd*/, bool /*exclusive*/,
                                std::chrono::milliseconds /*wait*/) {
    return true;
  }
  virtual void UnlockAcrossCopies(int /*fd*/) {}
  // Whether the user has work that ending the program now would lose (an
  // exercise under way, a result not registered): a device that can be
  // closed from outside asks first while it does.
  virtual void SetWorkAtStake(bool /*atStake*/) {}
  // Help topics written for this device are named as the general topic
  // with this text (code page 866) after it; empty: the general ones hold.
  virtual std::string_view HelpTopicVariant() const { return {}; }
  // Where this device has put the program's data files; empty: in
  // ../share/vedo beside the program (platform/file_paths.h).
  virtual std::string_view DataDirectory() const { return {}; }
  // Gives the device back as it was found; safe to call more than once.
  virtual void Shutdown() {}
};

// The console of the PC in use (platform/pc.h). Until one is installed, a
// console without input that ends the program when it is asked to wait.
Console& CurrentConsole();
void InstallConsole(Console* console);

}  // namespace vedo::platform
