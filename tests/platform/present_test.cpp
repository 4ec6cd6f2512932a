/*
 * Checks how the frame to be shown is made from video memory. ComposeFrame copies the cells and
 * the cursor and changes only the cell under a visible pointer, with an AND mask followed by an
 * XOR mask; video memory stays as it was. The last test follows the whole path, from the mouse
 * calls through a poll to the frame the console keeps.
 */
#include "platform/present.h"

#include <gtest/gtest.h>

#include "platform/input.h"
#include "platform/mouse.h"
#include "platform/pc.h"
#include "platform/scripted_console.h"

namespace vedo::platform {
namespace {

class ComposeFrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    video.cells.fill(Cell{' ', 0x17});
    video.at(10, 5) = Cell{'A', 0x1E};
  }
  VideoBuffer video;
};

TEST_F(ComposeFrameTest, PointerCellIsMaskedAndVideoUntouched) {
  const VideoBuffer before = video;
  // The usual software text pointer: keep the character, invert the colours.
  const Frame frame = ComposeFrame(video, {true, 10, 5, 0x77FF, 0x7700});
  // The masks work on a word with the attribute in the high byte: 0x1E41 & 0x77FF = 0x1641, and
  // 0x1641 ^ 0x7700 = 0x6141, which is 'A' in 0x61.
  EXPECT_EQ(frame.at(10, 5), (Cell{'A', 0x61}));
  EXPECT_EQ(frame.at(11, 5), (Cell{' ', 0x17}));
  EXPECT_EQ(video.cells, before.cells);
}

TEST_F(ComposeFrameTest, CursorMaskCanReplaceTheCharacter) {
  const Frame frame = ComposeFrame(video, {true, 10, 5, 0xFF00, 0x0018});
  // 0x1E41 & 0xFF00 clears the character, and ^ 0x0018 puts in the new one: 0x1E18.
  EXPECT_EQ(frame.at(10, 5), (Cell{0x18, 0x1E}));
}

TEST_F(ComposeFrameTest, HiddenPointerLeavesCells) {
  video.cursorColumn = 3;
  video.cursorRow = 4;
  video.cursorShape = CursorShape::Insert;
  const Frame frame = ComposeFrame(video, {false, 10, 5, 0x77FF, 0x7700});
  EXPECT_EQ(frame.cells, video.cells);
  EXPECT_EQ(frame.cursorColumn, 3);
  EXPECT_EQ(frame.cursorRow, 4);
  EXPECT_EQ(frame.cursorShape, CursorShape::Insert);
}

TEST_F(ComposeFrameTest, PointerOffScreenIsIgnored) {
  // One past the last column and row. Masks of zero would blank any cell they touched, so a stray
  // write would show.
  const Frame frame = ComposeFrame(video, {true, 81, 26, 0, 0});
  EXPECT_EQ(frame.cells, video.cells);
}

// The console is handed the frame a user sees, pointer and cursor included.
TEST(PresentScreenTest, TheConsoleKeepsTheFrameAUserSees) {
  ScriptedConsole console;
  Pc pc{&console};
  Video().at(5, 3) = Cell{'x', 0x17};
  Video().cursorColumn = 7;
  Video().cursorRow = 2;
  ShowMouse();
  MouseGotoXY(5, 3);
  EXPECT_FALSE(KeyPressed());  // a poll presents the screen first
  pc.InstallConsole(nullptr);
  // One poll, one frame: taking the console away presents nothing more.
  EXPECT_EQ(console.PresentCount(), 1);
  EXPECT_EQ(console.LastFrame().at(5, 3), (Cell{'x', 0x60}));
  EXPECT_EQ(Video().at(5, 3), (Cell{'x', 0x17}));
  EXPECT_EQ(console.LastFrame().cursorColumn, 7);
  EXPECT_EQ(console.LastFrame().cursorRow, 2);
  HideMouse();
}

}  // namespace
}  // namespace vedo::platform
