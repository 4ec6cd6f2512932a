// The console in a web page: hands each changed frame to the page, which
// draws it on a canvas; takes the page's key and mouse events; waits by
// giving control back to the browser (Asyncify), never by spinning.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/console.h"
#include "platform/frame.h"

namespace vedo::platform::web {

// Where the tick count comes from: the page's monotonic clock, or, for the
// comparison with the scripted console, a clock that only pauses move.
enum class WebClock : std::uint8_t { Page, Pauses };

class WebConsole final : public Console {
 public:
  // Tells the page the program's exit codes it needs to know. The page has
  // put the program's data files in dataDirectory.
  WebConsole(WebClock clock, std::string dataDirectory);

  void Present(const Frame& frame) override;
  std::optional<InputEvent> NextEvent(int timeoutMs) override;
  // Everything the page has queued has arrived.
  std::optional<InputEvent> NextTypedAheadEvent() override { return NextEvent(0); }
  std::uint32_t Ticks() override;
  std::uint64_t ClockMs() override;
  void Delay(unsigned milliseconds) override;
  void ToneOn(unsigned hertz) override;
  void ToneOff() override;
  bool HasMouse() const override { return true; }
  // The register is on the browser's storage once this returns true;
  // false when the storage refused it (over its quota).
  bool FilesChanged() override;
  // What another tab of the page saved is in the working directory once
  // this returns.
  void RefreshSharedFiles() override;
  void Announce(Announcement kind, std::string_view cp866) override;
  // The page's lock of the file's name across its tabs (Web Locks), where
  // the browser has one.
  bool LockAcrossCopies(int fd, bool exclusive, std::chrono::milliseconds wait) override;
  void UnlockAcrossCopies(int fd) override;
  // The page asks before it is closed or reloaded while this holds.
  void SetWorkAtStake(bool atStake) override;
  // The help's topics written for the page.
  std::string_view HelpTopicVariant() const override;
  std::string_view DataDirectory() const override { return dataDirectory_; }

 private:
  // The next queued event the program can take, dropping those it cannot.
  std::optional<InputEvent> TakeQueued();

  WebClock clock_;
  std::string dataDirectory_;
  std::uint64_t pausedMs_ = 0;  // the clock of WebClock::Pauses
  bool presented_ = false;
  Frame shown_;               // what the page shows
  unsigned pollsInARow_ = 0;  // polls that did not wait, since the last wait
  // The mouse as the program was last told; none at first.
  InputEvent lastMouse_ = InputEvent::Mouse(0, 0, 0);
};

}  // namespace vedo::platform::web
