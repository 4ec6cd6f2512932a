// A console driven by a script, for tests and benchmarks: key words and
// mouse reports queued in advance, a clock that only the script moves,
// tones recorded, and a hook at every wait to look at the screen and feed
// the next input.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/console.h"

namespace vedo::platform {

// Thrown when the program waits for input that the script does not have.
struct ScriptExhausted : std::runtime_error {
  ScriptExhausted() : std::runtime_error("the program waits for input the script does not give") {}
};

class ScriptedConsole final : public Console {
 public:
  using WaitHook = std::function<void(ScriptedConsole&)>;

  struct Announced {
    Announcement kind;
    std::string cp866;
    bool operator==(const Announced&) const = default;
  };

  struct Tone {
    unsigned hertz;
    std::uint64_t startMs;
    std::uint64_t durationMs;
  };

  // Script. Scripted input is typed when the program looks for it, one
  // event at a look; pasted input has all arrived before the program looks.
  void Key(std::uint16_t word) { events_.push_back({InputEvent::Key(word), false}); }
  void Keys(std::initializer_list<std::uint16_t> words);
  // Each byte of a CP866 text as the key word of that character.
  void Text(std::string_view cp866);
  void Mouse(std::uint8_t buttons, int column, int row);
  // Press and release at one cell.
  void Click(int column, int row, std::uint8_t buttons = LeftButton);
  void Paste(std::initializer_list<InputEvent> events);
  // Called whenever the program waits (a timeout other than zero) and
  // nothing is queued.
  void OnWait(WaitHook hook) { hook_ = std::move(hook); }
  std::size_t Pending() const { return events_.size(); }

  // Clock.
  void AdvanceMilliseconds(std::uint64_t ms) { nowMs_ += ms; }
  std::uint64_t Milliseconds() const { return nowMs_; }

  // What the program did.
  const std::vector<Tone>& Tones() const { return tones_; }
  std::size_t BeepCount() const { return tones_.size(); }
  int PresentCount() const { return presents_; }
  // The frame last presented: what a user would see now.
  const Frame& LastFrame() const { return lastFrame_; }
  int WaitCount() const { return waits_; }
  const std::vector<Announced>& Announcements() const { return announced_; }
  void SetMousePresent(bool present) { mousePresent_ = present; }
  // As a device with help topics of its own names them (console.h).
  void SetHelpTopicVariant(std::string variant) { helpTopicVariant_ = std::move(variant); }
  std::string_view HelpTopicVariant() const override { return helpTopicVariant_; }
  // What the program last said of the user's work at stake.
  void SetWorkAtStake(bool atStake) override { workAtStake_ = atStake; }
  bool WorkAtStake() const { return workAtStake_; }

  void Present(const Frame& frame) override {
    ++presents_;
    lastFrame_ = frame;
  }
  std::optional<InputEvent> NextEvent(int timeoutMs) override;
  std::optional<InputEvent> NextTypedAheadEvent() override;
  std::uint32_t Ticks() override;
  std::uint64_t ClockMs() override { return nowMs_; }
  void Delay(unsigned milliseconds) override;
  void ToneOn(unsigned hertz) override;
  void ToneOff() override;
  bool HasMouse() const override { return mousePresent_; }
  void Announce(Announcement kind, std::string_view cp866) override {
    announced_.push_back({kind, std::string(cp866)});
  }

 private:
  struct Scripted {
    InputEvent event;
    bool pasted;
  };
  std::deque<Scripted> events_;
  WaitHook hook_;
  std::uint64_t nowMs_ = 0;
  std::vector<Tone> tones_;
  bool toneOn_ = false;
  int presents_ = 0;
  Frame lastFrame_;
  int waits_ = 0;
  int idlePolls_ = 0;
  bool mousePresent_ = true;
  std::vector<Announced> announced_;
  std::string helpTopicVariant_;
  bool workAtStake_ = false;
};

}  // namespace vedo::platform
