// The opening and closing animation of a window: each step is on the screen
// for its 15 ms pause, silently.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "support/busy_screen.h"
#include "support/console_fixture.h"
#include "support/print_case.h"
#include "support/quiet_console.h"
#include "toolkit/window.h"

namespace vedo::toolkit {
namespace {

using vedo::testing::PrintTo;
using namespace platform;

using testing::BusyCell;
using testing::FillBusyScreen;

constexpr std::uint8_t WindowAttr = 0x74;
constexpr std::uint8_t FrameAttr = 0x7F;

// Keeps a copy of the screen at every pause.
class RecordingConsole final : public testing::QuietConsole {
 public:
  // The screen is held as a copy, because the next step draws over the live one.
  struct Pause {
    unsigned ms;
    testing::Screen screen;
  };
  std::vector<Pause> pauses;
  int tones = 0;

  // Returns at once instead of waiting, so the test costs no real time and still sees each step as
  // it stood during its pause.
  void Delay(unsigned ms) override { pauses.push_back({ms, Video().cells}); }
  void ToneOn(unsigned) override { ++tones; }
};

// The part of the window's rectangle that differs from the busy screen.
std::optional<Rect> DrawnPart(const testing::Screen& screen, Rect window) {
  // Stays empty when no cell differs, which the callers treat as a failed step.
  std::optional<Rect> drawn;
  for (int row = window.top; row <= window.bottom; ++row)
    for (int column = window.left; column <= window.right; ++column) {
      // Coordinates start at 1 and the cells lie row by row: column 10, row 5 is index 4 * 80 + 9
      // = 329.
      if (screen[(row - 1) * ScreenWidth + column - 1] == BusyCell(column, row)) continue;
      // The first differing cell becomes a 1 by 1 rectangle, which the lines below widen to take
      // in the later ones.
      if (!drawn) drawn = Rect{column, row, column, row};
      drawn->left = std::min(drawn->left, column);
      drawn->top = std::min(drawn->top, row);
      drawn->right = std::max(drawn->right, column);
      drawn->bottom = std::max(drawn->bottom, row);
    }
  return drawn;
}

bool Contains(Rect outer, Rect inner) {
  return outer.left <= inner.left && outer.top <= inner.top && outer.right >= inner.right &&
         outer.bottom >= inner.bottom;
}

// Each step is a blank rectangle in the window's colours about the centre,
// with the busy screen everywhere else.
void ExpectStep(const testing::Screen& screen, Rect window, Rect step) {
  // Integer division rounds down: columns 10 to 29 and rows 5 to 14 have their centre at 19, 9.
  const int centreColumn = (window.left + window.right) / 2;
  const int centreRow = (window.top + window.bottom) / 2;
  EXPECT_TRUE(Contains(step, {centreColumn, centreRow, centreColumn, centreRow}));
  for (int row = 1; row <= ScreenHeight; ++row)
    for (int column = 1; column <= ScreenWidth; ++column) {
      const Cell cell = screen[(row - 1) * ScreenWidth + column - 1];
      if (Contains(step, {column, row, column, row})) {
        // Only these two colours are accepted. The header colour 0x7C is not among them, so a
        // header drawn during a step would fail here.
        ASSERT_TRUE(cell.attr == WindowAttr || cell.attr == FrameAttr) << column << "," << row;
      } else {
        ASSERT_EQ(cell, BusyCell(column, row)) << column << "," << row;
      }
    }
}

class WindowAnimationTest : public testing::ConsoleTest {};

TEST_F(WindowAnimationTest, GrowsStepByStepThenShrinksBack) {
  RecordingConsole recorder;
  // Must come before WindowShow, or the opening pauses would go to the fixture's console.
  InstallConsole(&recorder);
  const Rect rect{10, 5, 29, 14};
  FillBusyScreen();
  std::unique_ptr<FramedWindow> window;
  ASSERT_TRUE(WindowCreate(window, rect, WindowAllFlags, WindowAttr, FrameAttr, 0x7C, "Head"));
  ASSERT_TRUE(WindowShow(*window));

  // A copy, since the recorder's list is emptied before closing.
  const auto opening = recorder.pauses;
  ASSERT_EQ(opening.size(), 10u);
  std::optional<Rect> last;
  for (const auto& pause : opening) {
    EXPECT_EQ(pause.ms, 15u);
    const auto step = DrawnPart(pause.screen, rect);
    ASSERT_TRUE(step);
    ExpectStep(pause.screen, rect, *step);
    if (last) {
      // Containing the last step and differing from it means that each step is strictly larger.
      EXPECT_TRUE(Contains(*step, *last) && *step != *last);
    }
    last = step;
  }
  EXPECT_EQ(*last, rect);

  recorder.pauses.clear();
  WindowClose(window);
  const auto closing = recorder.pauses;
  // One step fewer than the opening: the full size is not paused on again. Starting from rect
  // makes the first closing step already smaller.
  ASSERT_EQ(closing.size(), 9u);
  last = rect;
  for (const auto& pause : closing) {
    EXPECT_EQ(pause.ms, 15u);
    const auto step = DrawnPart(pause.screen, rect);
    ASSERT_TRUE(step);
    ExpectStep(pause.screen, rect, *step);
    EXPECT_TRUE(Contains(*last, *step) && *step != *last);
    last = step;
  }
  EXPECT_EQ(recorder.tones, 0);
  for (int row = 1; row <= ScreenHeight; ++row)
    for (int column = 1; column <= ScreenWidth; ++column)
      ASSERT_EQ(Video().at(column, row), BusyCell(column, row));
}

struct ClockCase {
  const char* name;
  Rect rect;
  // Totals of the 15 ms pauses: ten opening steps make 150, nine closing steps 135.
  std::uint64_t openMs, closeMs;
};

class AnimationClockTest : public testing::ConsoleTest,
                           public ::testing::WithParamInterface<ClockCase> {};

TEST_P(AnimationClockTest, ScriptedClockAdvances15MsAStep) {
  const ClockCase& c = GetParam();
  std::unique_ptr<FramedWindow> window;
  ASSERT_TRUE(WindowCreate(window, c.rect, WindowAllFlags, 0x37, 0x30, 0x74, ""));
  ASSERT_TRUE(WindowShow(*window));
  // Compared as an absolute time, so the scripted clock has to stand at 0 when the test begins.
  EXPECT_EQ(console.Milliseconds(), c.openMs);
  WindowClose(window);
  EXPECT_EQ(console.Milliseconds(), c.openMs + c.closeMs);
  EXPECT_EQ(console.BeepCount(), 0u);
  // WindowClose also empties the caller's pointer.
  EXPECT_EQ(window, nullptr);
}

// The opening steps here equal half the width, rounded down, but at most ten: width 8 gives 4
// steps or 60 ms, width 3 gives 1 step or 15 ms, and widths 25 and 66 both give 10. Closing takes
// one step less, so the smallest window closes with no pause.
INSTANTIATE_TEST_SUITE_P(Sizes, AnimationClockTest,
                         ::testing::Values(ClockCase{"TypingPane", {10, 15, 75, 22}, 150, 135},
                                           ClockCase{"KeyboardPicture", {45, 1, 69, 5}, 150, 135},
                                           ClockCase{"EightWide", {10, 5, 17, 7}, 60, 45},
                                           ClockCase{"ThreeByThree", {10, 5, 12, 7}, 15, 0}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace vedo::toolkit
