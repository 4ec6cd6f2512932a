// The help viewer with a mouse: its marks, the scroll bar, clicks on
// cross-references and on the diamond.
#include <gtest/gtest.h>

#include "help/viewer_fixture.h"
#include "platform/mouse.h"

namespace vedo::testing {
namespace {

using namespace keys;

class HelpMouseTest : public HelpViewerTest {
 protected:
  void SetUp() override {
    HelpViewerTest::SetUp();
    console.SetMousePresent(true);
    help::AttachHelpMouse();
  }
};

TEST_F(HelpMouseTest, MarksAndMouseArea) {
  Open();
  platform::MouseGotoXY(70, 22);
  platform::ShowMouse();
  EXPECT_TRUE(Show(1, {CellIs("diamond", 8, 5, "♦", kFrame),
                       Checkpoint("area of a one-page topic",
                                  [] {
                                    const platform::Rect area = platform::CurrentMouseWindow();
                                    EXPECT_EQ(area.left, 8);
                                    EXPECT_EQ(area.top, 5);
                                    EXPECT_EQ(area.right, 46);
                                    EXPECT_EQ(area.bottom, 19);
                                    EXPECT_EQ(TextAt(47, 5, 1), "╕") << "no arrows";
                                  }),
                       K(Esc)}));
  EXPECT_EQ(platform::CurrentMouseWindow().right, 80);
  EXPECT_EQ(platform::MouseColumn(), 70);
  EXPECT_TRUE(platform::MouseVisible());
}

TEST_F(HelpMouseTest, ScrollBar) {
  Open();
  // Interior rows 6..19; three pages put the slider on rows 6, 12 and 19.
  EXPECT_TRUE(
      Show(3, {CellIs("up arrow", 47, 5, "↑", kFrame), CellIs("down arrow", 47, 20, "↓", kFrame),
               CellIs("slider", 47, 6, "▓", kFrame), C(47, 20), TextAt(10, 6, "Line 15"),
               CellIs("slider moved", 47, 12, "▓", kFrame),
               CellIs("track back", 47, 6, "░", kFrame), C(47, 5), TextAt(10, 6, "Line 1 "),
               C(47, 6), TextAt(10, 6, "Line 1 ") /* the slider's row */, C(47, 16),
               TextAt(10, 6, "Line 29"), CellIs("slider at the end", 47, 19, "▓", kFrame),
               C(47, 10), TextAt(10, 6, "Line 1 "), K(Esc)}));
}

TEST_F(HelpMouseTest, ClicksOnCrossReferences) {
  Open();
  EXPECT_TRUE(Show(
      1,
      {C(24, 7), CellIs("selected by a click", 22, 7, "T", kSelected),
       CellIs("old one plain", 14, 7, "T", kRef), C(30, 7),
       CellIs("a click beside it does nothing", 22, 7, "T", kSelected), C(24, 7), HeaderIs("Three"),
       C(8, 5), HeaderIs("Intro"), CellIs("back with the selection", 22, 7, "T", kSelected),
       C(8, 5), HeaderIs("Intro") /* an empty history */,
       C(30, 12, platform::LeftButton | platform::RightButton),
       Checkpoint("both buttons: the index", [] { EXPECT_EQ(TextAt(26, 5, 3), " ♥ "); }), C(20, 8),
       C(20, 8), HeaderIs("Two"), K(Esc)}));
}

TEST_F(HelpMouseTest, CrossReferenceOverALineEnd) {
  Open({{"Wrap", "abc " + help::testing::Link(1, "one\rtwo") + " " + help::testing::Link(1, "x")}},
       {1});
  EXPECT_TRUE(
      Show(1, {K(Right), C(11, 7), CellIs("second line of the first", 10, 7, "t", kSelected),
               CellIs("first line too", 14, 6, "o", kSelected), K(Esc)}));
}

}  // namespace
}  // namespace vedo::testing
