// Bytes the terminal console's writer sends: for one changed cell, for a
// whole repaint of the blue screen, and for a busy screen of every glyph
// and colour.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/terminal/screen_writer.h"

namespace {

using vedo::platform::Cell;
using vedo::platform::Frame;
using vedo::platform::terminal::ColourDepth;
using vedo::platform::terminal::ScreenWriter;

Frame BlueFrame() {
  Frame frame;
  frame.cells.fill(Cell{' ', 0x17});
  return frame;
}

Frame BusyFrame() {
  Frame frame;
  // Seven is odd, so any 256 cells in a row run through all 256 character codes, while the
  // attribute rises by one every 40 cells. Cell 300 gets 2100 % 256 = 52 with attribute 7.
  for (std::size_t i = 0; i < frame.cells.size(); ++i)
    frame.cells[i] = Cell{static_cast<std::uint8_t>(i * 7), static_cast<std::uint8_t>(i / 40)};
  return frame;
}

void ReportBytes(benchmark::State& state, std::size_t bytes) {
  state.counters["bytes"] =
      benchmark::Counter(static_cast<double>(bytes), benchmark::Counter::kAvgIterations);
}

void BM_OneCellChange(benchmark::State& state) {
  ScreenWriter writer(ColourDepth::Sixteen);
  Frame frame = BlueFrame();
  std::string out;
  // The first frame goes out before counting starts, so the loop measures only the change against
  // it.
  writer.Render(frame, out);
  std::size_t bytes = 0;
  for (auto _ : state) {
    Cell& cell = frame.cells[12 * 80 + 40];
    // The cell switches back and forth, so every pass has a new character and a new colour to
    // send. An unchanged frame would measure nothing.
    cell = cell.ch == ' ' ? Cell{'X', 0x4F} : Cell{' ', 0x17};
    out.clear();
    writer.Render(frame, out);
    bytes += out.size();
    benchmark::DoNotOptimize(out.data());
  }
  ReportBytes(state, bytes);
}
BENCHMARK(BM_OneCellChange);

void Repaint(benchmark::State& state, const Frame& frame) {
  ScreenWriter writer(ColourDepth::Sixteen);
  std::string out;
  std::size_t bytes = 0;
  for (auto _ : state) {
    // Without this the writer would compare the frame with the same one sent before, and a pass
    // after the first would no longer be a whole repaint.
    writer.Invalidate();
    out.clear();
    writer.Render(frame, out);
    bytes += out.size();
    benchmark::DoNotOptimize(out.data());
  }
  ReportBytes(state, bytes);
}

void BM_FullRepaintBlue(benchmark::State& state) {
  Repaint(state, BlueFrame());
}
BENCHMARK(BM_FullRepaintBlue);

void BM_FullRepaintBusy(benchmark::State& state) {
  Repaint(state, BusyFrame());
}
BENCHMARK(BM_FullRepaintBusy);

}  // namespace
