// The exercise screen of a run and the steps of the run for each character
// typed, on the PC installed (a fresh one, platform/pc.h); and a console
// that draws every frame it is shown through the screen writer, as the
// terminal console does, counting the bytes. The benchmarks use both; a test holds their
// bytes to what a pseudo-terminal receives.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "exercise/exercise_run.h"
#include "platform/console.h"
#include "platform/scripted_console.h"
#include "platform/terminal/screen_writer.h"
#include "toolkit/window.h"

namespace vedo::bench {

// A line of the Latin alphabet in words, as long as the sample pane takes.
inline const std::string TypedLine =
    "abcd efgh ijkl mnop qrst uvwx yzab cdef ghij klmn opqr stuv wxy";

class TypedExercise {
 public:
  // Builds the screen with the first line in the sample pane.
  TypedExercise();
  ~TypedExercise();
  TypedExercise(const TypedExercise&) = delete;
  TypedExercise& operator=(const TypedExercise&) = delete;

  // The character the next step expects.
  std::uint8_t NextChar() const { return static_cast<std::uint8_t>(TypedLine[next_]); }
  // The run's steps for one character (TypeLine's), its key on the way:
  // the marker on it, the keystroke check (which shows the screen and waits
  // for the key), the marker taken off; at the line's end both panes move on
  // and the next line is shown.
  void TypeNext();

 private:
  void ShowLine();

  app::SettingsRecord settings_;  // the built-in ones
  results::ExerciseStatsRecord stats_;
  std::unique_ptr<toolkit::FramedWindow> keyboard_;
  exercise::ExercisePanes panes_;
  exercise::KeystrokeFigures keys_;
  std::size_t next_ = 0;
};

// Input from the script; every frame drawn for a terminal of the given
// colours and features.
class RenderingConsole final : public platform::Console {
 public:
  RenderingConsole(platform::ScriptedConsole& script, platform::terminal::ColourDepth depth,
                   platform::terminal::TerminalFeatures features)
      : script_(script), writer_(depth, features) {}

  std::size_t Bytes() const { return bytes_; }

  void Present(const platform::Frame& frame) override;
  std::optional<platform::InputEvent> NextEvent(int timeoutMs) override {
    return script_.NextEvent(timeoutMs);
  }
  std::optional<platform::InputEvent> NextTypedAheadEvent() override {
    return script_.NextTypedAheadEvent();
  }
  std::uint32_t Ticks() override { return script_.Ticks(); }
  void Delay(unsigned milliseconds) override { script_.Delay(milliseconds); }
  void ToneOn(unsigned hertz) override { script_.ToneOn(hertz); }
  void ToneOff() override { script_.ToneOff(); }
  bool HasMouse() const override { return script_.HasMouse(); }

 private:
  platform::ScriptedConsole& script_;
  platform::terminal::ScreenWriter writer_;
  std::string out_;
  std::size_t bytes_ = 0;
};

}  // namespace vedo::bench
