// The animation of a submenu box: it grows from the centre in the
// submenu's own frame characters, one 15 ms pause a step, a tone a step only
// with sound, and shrinks back over what lay beneath when it closes.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "menu/menu.h"
#include "menu/small_menu.h"

namespace vedo::testing {
namespace {

using namespace keys;
using platform::Rect;

// Passes everything on to the scripted console and keeps a copy of the
// screen at every pause and a count of the tones.
class PauseRecorder final : public platform::Console {
 public:
  struct Pause {
    unsigned ms;
    Screen screen;
  };
  explicit PauseRecorder(platform::ScriptedConsole& inner) : inner_(inner) {}

  std::vector<Pause> pauses;
  int tones = 0;

  void Present(const platform::Frame& frame) override { inner_.Present(frame); }
  std::optional<platform::InputEvent> NextEvent(int timeoutMs) override {
    return inner_.NextEvent(timeoutMs);
  }
  std::optional<platform::InputEvent> NextTypedAheadEvent() override {
    return inner_.NextTypedAheadEvent();
  }
  std::uint32_t Ticks() override { return inner_.Ticks(); }
  void Delay(unsigned ms) override {
    pauses.push_back({ms, Snapshot()});
    inner_.Delay(ms);
  }
  void ToneOn(unsigned hertz) override {
    ++tones;
    inner_.ToneOn(hertz);
  }
  void ToneOff() override { inner_.ToneOff(); }
  bool HasMouse() const override { return inner_.HasMouse(); }

 private:
  platform::ScriptedConsole& inner_;
};

platform::Cell At(const Screen& screen, int column, int row) {
  return screen[(row - 1) * platform::ScreenWidth + column - 1];
}

// The smallest rectangle holding every cell of the area that differs from
// the screen before; none when nothing does. The help row is left out: it
// is blanked before the box grows.
std::optional<Rect> ChangedPart(const Screen& before, const Screen& now) {
  std::optional<Rect> changed;
  for (int row = 1; row < platform::ScreenHeight; ++row)
    for (int column = 1; column <= platform::ScreenWidth; ++column) {
      if (At(now, column, row) == At(before, column, row)) continue;
      if (!changed) changed = Rect{column, row, column, row};
      changed->left = std::min(changed->left, column);
      changed->top = std::min(changed->top, row);
      changed->right = std::max(changed->right, column);
      changed->bottom = std::max(changed->bottom, row);
    }
  return changed;
}

bool Within(Rect outer, Rect inner) {
  return outer.left <= inner.left && outer.top <= inner.top && outer.right >= inner.right &&
         outer.bottom >= inner.bottom;
}

// A step is a rectangle about the box's centre, framed in the submenu's
// frame characters once it is at least 2 × 2, blank inside.
void ExpectStep(const Screen& screen, Rect step, Rect box, const platform::FrameSet& frame) {
  const int centreColumn = (box.left + box.right) / 2, centreRow = (box.top + box.bottom) / 2;
  EXPECT_TRUE(step.Contains(centreColumn, centreRow));
  EXPECT_TRUE(Within(box, step));
  if (step.width() < 2 || step.height() < 2) return;
  const auto ch = [&](int column, int row) { return At(screen, column, row).ch; };
  EXPECT_EQ(ch(step.left, step.top), frame.topLeft);
  EXPECT_EQ(ch(step.left, step.bottom), frame.bottomLeft);
  EXPECT_EQ(ch(step.right, step.top), frame.topRight);
  EXPECT_EQ(ch(step.right, step.bottom), frame.bottomRight);
  for (int column = step.left + 1; column < step.right; ++column) {
    EXPECT_EQ(ch(column, step.top), frame.horizontal) << column;
    EXPECT_EQ(ch(column, step.bottom), frame.horizontal) << column;
  }
  for (int row = step.top + 1; row < step.bottom; ++row) {
    EXPECT_EQ(ch(step.left, row), frame.vertical) << row;
    EXPECT_EQ(ch(step.right, row), frame.vertical) << row;
    for (int column = step.left + 1; column < step.right; ++column)
      EXPECT_EQ(ch(column, row), ' ') << column << "," << row;
  }
}

class MenuExplodeTest : public MenuTest, public ::testing::WithParamInterface<bool> {};

TEST_P(MenuExplodeTest, GrowsInFrameCharactersAndShrinksBack) {
  const bool sound = GetParam();
  const Rect box{2, 3, 10, 8};  // column A, single line
  Build();
  menu::SetWindowEffects(*tree, true, false, sound);
  PauseRecorder recorder(console);
  platform::InstallConsole(&recorder);
  FillBusyScreen();

  Screen before{};
  std::vector<PauseRecorder::Pause> opening, closing;
  int openingTones = 0;
  const auto restart = [&] {
    recorder.pauses.clear();
    recorder.tones = 0;
  };
  EXPECT_EQ(RunScript({[&] {
                         before = Snapshot();
                         restart();
                       },
                       K(Enter),
                       [&] {
                         opening = recorder.pauses;
                         openingTones = recorder.tones;
                         restart();
                       },
                       K(Esc),
                       [&] {
                         closing = recorder.pauses;
                         EXPECT_EQ(ChangedCells(before, Snapshot()), (std::vector<std::pair<int, int>>{}));
                       },
                       K(Blank)})
                .code,
            1);
  platform::InstallConsole(&console);

  ASSERT_GE(opening.size(), 2u);
  std::optional<Rect> last;
  for (const auto& pause : opening) {
    EXPECT_EQ(pause.ms, 15u);
    const std::optional<Rect> step = ChangedPart(before, pause.screen);
    ASSERT_TRUE(step);
    ExpectStep(pause.screen, *step, box, platform::SingleLineFrame);
    if (last) {
      EXPECT_TRUE(Within(*step, *last) && *step != *last) << "each step is larger";
    }
    last = step;
  }
  EXPECT_EQ(*last, box);
  EXPECT_EQ(openingTones, sound ? static_cast<int>(opening.size()) : 0);

  ASSERT_GE(closing.size(), 1u);
  last = box;
  for (const auto& pause : closing) {
    EXPECT_EQ(pause.ms, 15u);
    const std::optional<Rect> step = ChangedPart(before, pause.screen);
    ASSERT_TRUE(step);
    ExpectStep(pause.screen, *step, box, platform::SingleLineFrame);
    EXPECT_TRUE(Within(*last, *step) && *step != *last) << "each step is smaller";
    last = step;
  }
  EXPECT_EQ(recorder.tones, sound ? static_cast<int>(closing.size()) : 0);
}

INSTANTIATE_TEST_SUITE_P(Sound, MenuExplodeTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "WithSound" : "Silent"; });

}  // namespace
}  // namespace vedo::testing
