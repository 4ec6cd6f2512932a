// The console on a real terminal: shows the frames it is handed through the
// screen writer, reads keys and mouse reports through the key decoder, and
// gives the terminal back on every way out.
#pragma once

#include <cstdint>
#include <string>

#include "platform/console.h"
#include "platform/frame.h"
#include "platform/terminal/key_decoder.h"
#include "platform/terminal/screen_writer.h"

namespace vedo::platform::terminal {

class TerminalConsole final : public Console {
 public:
  TerminalConsole() = default;
  TerminalConsole(const TerminalConsole&) = delete;
  TerminalConsole& operator=(const TerminalConsole&) = delete;
  ~TerminalConsole() override { Shutdown(); }

  // Takes over the terminal on standard input and output (or the given
  // descriptors); false, with the reason, when there is none.
  bool Open(std::string& error);
  bool Open(int inFd, int outFd, std::string& error);

  void Present(const Frame& frame) override;
  std::optional<InputEvent> NextEvent(int timeoutMs) override;
  // Everything the terminal holds has arrived.
  std::optional<InputEvent> NextTypedAheadEvent() override { return NextEvent(0); }
  std::uint32_t Ticks() override;
  std::uint64_t ClockMs() override;
  void Delay(unsigned milliseconds) override;
  void ToneOn(unsigned hertz) override;
  void ToneOff() override {}
  bool HasMouse() const override { return mouse_; }
  void Shutdown() override;

 private:
  void UpdateSize();
  // Brings the terminal to the last frame presented.
  void Show();
  // Waits at most timeoutMs (negative: without limit) for input or a repaint
  // request, repainting for the latter; true only when input arrived, so
  // that no stream of repaints or signals holds a caller past its time.
  bool Wait(int timeoutMs);
  // The terminal's event as the program is to see it, or none.
  std::optional<InputEvent> ToScreen(const InputEvent& event);

  bool open_ = false;
  int inFd_ = -1;
  int outFd_ = -1;
  bool mouse_ = false;
  ScreenWriter writer_{ColourDepth::Eight};
  ByteQueue input_;
  KeyDecoder decoder_;
  int columns_ = ScreenWidth;
  int rows_ = ScreenHeight;
  bool tooSmall_ = false;
  bool noticeShown_ = false;
  std::uint8_t shownButtons_ = 0;   // held, as the program was last told
  std::uint8_t hiddenButtons_ = 0;  // held, but pressed off the screen
  Frame frame_;                     // the last frame presented, shown again after a resize
  std::string bytes_;
};

}  // namespace vedo::platform::terminal
