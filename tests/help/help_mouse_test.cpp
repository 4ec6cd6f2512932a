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
    help::AttachHelpMouse(handle);
  }
};

TEST_F(HelpMouseTest, MarksAndMouseArea) {
  Open();
  platform::MouseGotoXY(70, 22);
  platform::ShowMouse();
  EXPECT_TRUE(Show(1, {CellIs("diamond", 8, 5, "♦", FrameColour),
                       Checkpoint("area of a one-page topic",
                                  [] {
                                    const platform::Rect area = platform::CurrentMouseWindow();
                                    EXPECT_EQ(area.left, 8);
                                    EXPECT_EQ(area.top, 5);
                                    EXPECT_EQ(area.right, 46);
                                    EXPECT_EQ(area.bottom, 19);
                                    EXPECT_EQ(TextAt(47, 5, 1), "╕") << "no arrows";
                                  }),
                       Checkpoint("pointer on the corner, chords reported",
                                  [] {
                                    EXPECT_EQ(platform::MouseColumn(), 8);
                                    EXPECT_EQ(platform::MouseRow(), 5);
                                    EXPECT_EQ(platform::GetMouseButtonMode(),
                                              platform::MouseButtonMode::CombineUntilRelease);
                                  }),
                       K(Esc)}));
  EXPECT_EQ(platform::CurrentMouseWindow().right, 80);
  EXPECT_EQ(platform::MouseColumn(), 70);
  EXPECT_EQ(platform::MouseRow(), 22);
  EXPECT_EQ(platform::GetMouseButtonMode(), platform::MouseButtonMode::Immediate);
  EXPECT_TRUE(platform::MouseVisible());
}

TEST_F(HelpMouseTest, ScrollBar) {
  Open();
  // Interior rows 6..19; three pages put the slider on rows 6, 12 and 19.
  EXPECT_TRUE(
      Show(3, {CellIs("up arrow", 47, 5, "↑", FrameColour), CellIs("down arrow", 47, 20, "↓", FrameColour),
               CellIs("slider", 47, 6, "▓", FrameColour), C(47, 20), TextAt(10, 6, "Line 15"),
               CellIs("slider moved", 47, 12, "▓", FrameColour),
               CellIs("track back", 47, 6, "░", FrameColour), C(47, 5), TextAt(10, 6, "Line 1 "),
               C(47, 6), TextAt(10, 6, "Line 1 ") /* the slider's row */, C(47, 16),
               TextAt(10, 6, "Line 29"), CellIs("slider at the end", 47, 19, "▓", FrameColour),
               C(47, 10), TextAt(10, 6, "Line 1 "), K(Esc)}));
}

TEST_F(HelpMouseTest, ClicksOnCrossReferences) {
  Open();
  EXPECT_TRUE(Show(
      1,
      {C(24, 7), CellIs("selected by a click", 22, 7, "T", SelectedColour),
       CellIs("old one plain", 14, 7, "T", Ref), C(30, 7),
       CellIs("a click beside it does nothing", 22, 7, "T", SelectedColour), C(24, 7), HeaderIs("Three"),
       C(8, 5), HeaderIs("Intro"), CellIs("back with the selection", 22, 7, "T", SelectedColour),
       C(8, 5), HeaderIs("Intro") /* an empty history */,
       C(30, 12, platform::LeftButton | platform::RightButton),
       Checkpoint("both buttons: the index", [] { EXPECT_EQ(TextAt(26, 5, 3), " ♥ "); }), C(20, 8),
       C(20, 8), HeaderIs("Two"), K(Esc)}));
}

TEST_F(HelpMouseTest, CrossReferenceOverALineEnd) {
  Open({{"Wrap", "abc " + help::testing::Link(1, "one\rtwo") + " " + help::testing::Link(1, "x")}},
       {1});
  EXPECT_TRUE(
      Show(1, {K(Right), C(11, 7), CellIs("second line of the first", 10, 7, "t", SelectedColour),
               CellIs("first line too", 14, 6, "o", SelectedColour), K(Esc)}));
}

TEST_F(HelpMouseTest, MarksRenewedWithEveryChangeOfTopic) {
  Open();
  auto area = [](const char* name, int right, int bottom) {
    return Checkpoint(name, [=] {
      const platform::Rect rect = platform::CurrentMouseWindow();
      EXPECT_EQ(rect.left, 8);
      EXPECT_EQ(rect.top, 5);
      EXPECT_EQ(rect.right, right);
      EXPECT_EQ(rect.bottom, bottom);
    });
  };
  EXPECT_TRUE(Show(1, {CellIs("no up arrow on one page", 47, 5, "╕", FrameColour),
                       area("the interior", 46, 19),
                       K(Right),
                       K(Enter),
                       HeaderIs("Three"),
                       CellIs("diamond again", 8, 5, "♦", FrameColour),
                       CellIs("up arrow", 47, 5, "↑", FrameColour),
                       CellIs("down arrow", 47, 20, "↓", FrameColour),
                       CellIs("slider", 47, 6, "▓", FrameColour),
                       area("the whole frame", 47, 20),
                       K(PgDn),
                       CellIs("slider on page 2", 47, 12, "▓", FrameColour),
                       K(F1),
                       K(AltF1),
                       HeaderIs("Three"),
                       CellIs("diamond after the index", 8, 5, "♦", FrameColour),
                       CellIs("up arrow after the index", 47, 5, "↑", FrameColour),
                       CellIs("slider after the index", 47, 12, "▓", FrameColour),
                       CellIs("track after the index", 47, 6, "░", FrameColour),
                       K(AltF1),
                       HeaderIs("Intro"),
                       CellIs("diamond back", 8, 5, "♦", FrameColour),
                       CellIs("arrows gone", 47, 5, "╕", FrameColour),
                       CellIs("down arrow gone", 47, 20, "╛", FrameColour),
                       area("the interior again", 46, 19),
                       K(Esc)}));
}

TEST_F(HelpMouseTest, ClicksOnTheScrollBar) {
  // Interior rows 6..19 put the slider of page k of n on row
  // 6 + 13 * (k - 1) div (n - 1): with five pages rows 6, 9, 12, 15, 19;
  // with fourteen every row from 6 on; with nineteen pages 4, 5 and 6 have
  // rows 8, 8 and 9.
  const struct {
    int pages, from, row, to;
  } cases[] = {
      {5, 3, 5, 2},     // the up arrow
      {5, 3, 20, 4},    // the down arrow
      {5, 3, 12, 3},    // the slider itself
      {5, 1, 7, 2},     // below the slider: the first page whose slider is below the row
      {5, 1, 9, 3},     // on page 2's slider row: past it
      {5, 1, 18, 5},    // not beyond the last page
      {5, 3, 13, 4},    //
      {5, 5, 18, 4},    // above the slider: the last page whose slider is above the row
      {5, 5, 12, 2},    //
      {5, 3, 11, 2},    //
      {5, 5, 6, 1},     // not before the first page
      {14, 1, 10, 6},   // on page 5's slider row, from above: past it
      {14, 14, 10, 4},  // on page 5's slider row, from below: before it
      {19, 1, 8, 6},    // past both pages of that row
      {19, 19, 8, 3},   // before both
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.pages << " pages, from " << c.from << ", row " << c.row);
    std::string text = "P1";
    for (int page = 2; page <= c.pages; ++page) text += "\fP" + std::to_string(page);
    Open({{"Pages", text}}, {1});
    std::vector<Step> steps;
    if (c.from == c.pages)
      steps.push_back(K(End));
    else
      for (int page = 1; page < c.from; ++page) steps.push_back(K(PgDn));
    steps.push_back(TextAt(10, 6, "P" + std::to_string(c.from) + " "));
    steps.push_back(C(47, c.row));
    steps.push_back(TextAt(10, 6, "P" + std::to_string(c.to) + " "));
    const int slider = 6 + 13 * (c.to - 1) / (c.pages - 1);
    steps.push_back(CellIs("slider", 47, slider, "▓", FrameColour));
    steps.push_back(K(Esc));
    EXPECT_TRUE(Show(1, std::move(steps)));
    help::CloseHelpFile(handle);
  }
}

TEST_F(HelpMouseTest, RightButtonInTheIndexLeavesTheViewer) {
  Open();
  EXPECT_TRUE(Show(1, {K(F1), C(30, 12, platform::RightButton)}));
}

}  // namespace
}  // namespace vedo::testing
