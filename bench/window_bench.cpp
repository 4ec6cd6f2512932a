// Showing and closing windows over a scripted console: the cost of saving,
// drawing, animating and restoring, without the pauses.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/pc.h"
#include "platform/scripted_console.h"
#include "support/fresh_windows.h"
#include "toolkit/window.h"

namespace {

using namespace vedo::platform;
using namespace vedo::toolkit;

// Times one create, show and close per pass: the console and the PC are set up once, outside the
// timed loop, and each pass closes its window before the next opens one.
void ShowAndClose(benchmark::State& state, Rect rect) {
  ScriptedConsole console;
  const Pc pc{&console};
  vedo::testing::ForgetWindows();
  for (auto _ : state) {
    std::unique_ptr<FramedWindow> window;
    WindowCreate(window, rect, WindowAllFlags, 0x37, 0x30, 0x74, " Header ");
    WindowShow(*window);
    WindowClose(window);
  }
  // Marks the screen's cells as used, so that the compiler can't drop them as a result nobody
  // reads.
  benchmark::DoNotOptimize(Video().cells.data());
}

// 66 columns (10 to 75) by 8 rows (15 to 22): 528 cells against the whole screen's 2000.
void BM_ShowCloseTypingPane(benchmark::State& state) {
  ShowAndClose(state, {10, 15, 75, 22});
}
void BM_ShowCloseWholeScreen(benchmark::State& state) {
  ShowAndClose(state, {1, 1, 80, 25});
}

// A lower window closed under two others, the exercise screen's order.
void BM_CloseCoveredWindow(benchmark::State& state) {
  ScriptedConsole console;
  const Pc pc{&console};
  vedo::testing::ForgetWindows();
  for (auto _ : state) {
    std::unique_ptr<FramedWindow> keyboard, typing, sample;
    WindowCreate(keyboard, {45, 1, 69, 5}, WindowAllFlags, 0x70, 0x70, 0x7C, "");
    WindowShow(*keyboard);
    WindowCreate(typing, {10, 15, 75, 22}, WindowAllFlags, 0x37, 0x30, 0x74, "");
    WindowShow(*typing);
    WindowCreate(sample, {10, 6, 75, 12}, WindowAllFlags, 0x37, 0x30, 0x74, "");
    WindowShow(*sample);
    // Shown first, the keyboard is the lowest of the three when it closes; sample and typing then
    // close from the top down.
    WindowClose(keyboard);
    WindowClose(sample);
    WindowClose(typing);
  }
}

BENCHMARK(BM_ShowCloseTypingPane);
BENCHMARK(BM_ShowCloseWholeScreen);
BENCHMARK(BM_CloseCoveredWindow);

}  // namespace
