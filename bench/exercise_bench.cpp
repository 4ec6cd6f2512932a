// One correctly typed character of an exercise: the marker, the keystroke
// check and the echo on the full exercise screen, and the bytes the terminal
// console would then send to show it.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "exercise/exercise_run.h"
#include "exercise/keyboard_picture.h"
#include "exercise/keystroke_check.h"
#include "platform/mouse.h"
#include "platform/present.h"
#include "platform/scripted_console.h"
#include "platform/terminal/screen_writer.h"
#include "results/exercise_stats.h"
#include "toolkit/window.h"

namespace {

using namespace vedo;
using namespace vedo::exercise;
using platform::ScreenFrame;
using platform::terminal::ColourDepth;
using platform::terminal::ScreenWriter;

const std::string kLine = "abcd efgh ijkl mnop qrst uvwx yzab cdef ghij klmn opqr stuv wxy";

// The exercise screen of a run, with the first line in the sample pane.
class ExerciseScreen {
 public:
  ExerciseScreen() {
    platform::InstallConsole(&console);
    platform::ResetVideoForTests();
    toolkit::ResetWindowsForTests();
    results::ResetExerciseStats();
    platform::Video().textAttr = 0x17;
    platform::ClearScreen();
    keyboard = OpenKeyboardPicture(KeyboardPlace.left, KeyboardPlace.top);
    typing.Open(TypingPlace.left, TypingPlace.top, TypingPlace.right, TypingPlace.bottom,
                " Typing ");
    sample.Open(SamplePlace.left, SamplePlace.top, SamplePlace.right, SamplePlace.bottom,
                SampleHeader("job1a.rus"));
    ShowLine();
  }
  ~ExerciseScreen() {
    toolkit::WindowClose(keyboard);
    sample.Close();
    typing.Close();
    platform::InstallConsole(nullptr);
  }

  // The steps of the run for one character, the key typed ahead; at the end
  // of the line both panes move on and the next line is shown.
  void TypeNext() {
    const auto c = static_cast<std::uint8_t>(kLine[next_]);
    console.Key(c);
    ++results::ExerciseStats.TypedChars;
    sample.Activate();
    sample.MarkNext();
    typing.Activate();
    CheckKeystroke(c, typing, results::ExerciseStats);
    sample.UnmarkPrevious();
    if (++next_ == kLine.size()) {
      next_ = 0;
      sample.NewLine();
      typing.NewLine();
      ShowLine();
    }
  }

  platform::ScriptedConsole console;

 private:
  void ShowLine() {
    sample.Activate();
    toolkit::WindowWrite(kLine, 1, sample.Row(), PaneTextAttr);
  }

  std::unique_ptr<toolkit::FramedWindow> keyboard;
  TextPane typing;
  TextPane sample;
  std::size_t next_ = 0;
};

void BM_TypedCharacter(benchmark::State& state) {
  ExerciseScreen screen;
  for (auto _ : state) screen.TypeNext();
  benchmark::DoNotOptimize(platform::Video().cells.data());
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TypedCharacter);

// The same with the frame rendered after every key, as the console does
// before it waits for the next one; bytes per character typed.
void BM_TypedCharacterPresented(benchmark::State& state) {
  ExerciseScreen screen;
  ScreenWriter writer(ColourDepth::Sixteen);
  std::string out;
  writer.Render(ScreenFrame(), out);
  std::size_t bytes = 0;
  for (auto _ : state) {
    screen.TypeNext();
    out.clear();
    writer.Render(ScreenFrame(), out);
    bytes += out.size();
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["bytes"] =
      benchmark::Counter(static_cast<double>(bytes), benchmark::Counter::kAvgIterations);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TypedCharacterPresented);

}  // namespace
