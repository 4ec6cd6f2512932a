// One correctly typed character of an exercise: the marker, the keystroke
// check and the echo on the full exercise screen, and the bytes the terminal
// console sends to show it — a frame each time the run waits for a key, with
// the marker on the character to type, as a terminal receives them.
#include <benchmark/benchmark.h>

#include "platform/pc.h"
#include "platform/scripted_console.h"
#include "typed_exercise.h"

namespace {

using namespace vedo;
using bench::RenderingConsole;
using bench::TypedExercise;
using platform::terminal::ColourDepth;
using platform::terminal::TerminalFeatures;

void BM_TypedCharacter(benchmark::State& state) {
  platform::ScriptedConsole console;
  const platform::Pc pc{&console};
  {
    TypedExercise exercise;
    for (auto _ : state) {
      console.Key(exercise.NextChar());
      exercise.TypeNext();
    }
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TypedCharacter);

// Bytes per character typed, on a terminal that erases and scrolls (xterm:
// argument 1) and on one that does neither (0).
void BM_TypedCharacterPresented(benchmark::State& state) {
  platform::ScriptedConsole script;
  const bool xterm = state.range(0) == 1;
  RenderingConsole console(script, ColourDepth::Sixteen,
                           {.eraseCharacters = xterm, .scrollRegions = xterm});
  const platform::Pc pc{&console};
  std::size_t bytes = 0;
  {
    TypedExercise exercise;
    const std::size_t before = console.Bytes();
    for (auto _ : state) {
      script.Key(exercise.NextChar());
      exercise.TypeNext();
    }
    bytes = console.Bytes() - before;
  }
  state.counters["bytes"] =
      benchmark::Counter(static_cast<double>(bytes), benchmark::Counter::kAvgIterations);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TypedCharacterPresented)->Arg(0)->Arg(1);

}  // namespace
