// How big a submenu's box grows while entries are added, and where the
// screen's edges stop it.
#include <gtest/gtest.h>

#include <string_view>
#include <utility>
#include <vector>

#include "menu/menu.h"
#include "menu/small_menu.h"
#include "support/print_case.h"

namespace vedo::testing {
namespace {

using menu::Orientation;
using vedo::testing::PrintTo;

// Builds small submenus entry by entry and checks the box each one ends up with, first as numbers
// in the tree and then as cells on the screen. The table holds one submenu per case, and its test
// only builds, so right and bottom there are what building alone works out. The other tests also
// run the menu and read text and attributes back at fixed cells, which ties the stored box to the
// drawing. Columns and rows count from 1, and the edges belong to the box.
struct GeometryCase {
  const char* name;
  Orientation orientation;
  platform::FrameSet frame;
  std::uint8_t left, top;
  std::vector<std::pair<std::uint8_t, std::string_view>> entries;  // display position, name
  int right, bottom;
};

// GetParam works only inside TEST_P. The TEST_F tests that share this fixture have to build their
// own menu and must not ask for a case.
class MenuGeometryTest : public MenuTest, public ::testing::WithParamInterface<GeometryCase> {};

TEST_P(MenuGeometryTest, BoxHoldsItsEntries) {
  const GeometryCase& c = GetParam();
  tree = menu::CreateMenu({}, nullptr);
  menu::AddSubmenu(*tree, {.left = c.left,
                           .top = c.top,
                           .helpRow = 0,
                           .orientation = c.orientation,
                           .frame = c.frame,
                           .colours = TestColours});
  // An empty list skips the loop, so the empty cases measure what opening and ending a submenu
  // give without any entry.
  for (const auto& [position, name] : c.entries)
    menu::AddMenuEntry(*tree,
                       {.name = name, .displayPosition = position, .selectPosition = 0, .code = 1});
  menu::EndSubmenu(*tree);
  // An assertion that stops the test, because the next two lines read through root.
  ASSERT_NE(tree->root, nullptr);
  EXPECT_EQ(tree->root->right, c.right);
  EXPECT_EQ(tree->root->bottom, c.bottom);
}

// In a framed column right is left + longest name + 3, for two frame sides and a blank on each
// side of the name: 5 + 7 + 3 = 15. Bottom is top + highest position + 1: 3 + 4 + 1 = 8. Without a
// frame they are 5 + 3 - 1 = 7 and 3 + 2 - 1 = 4. In an unframed bar the position counts too: 66
// starts at column 3 + 66 - 1 = 68, and seven letters end at 74. StopsAtScreenEdges would reach 89
// and 29, so 80 and 25 are kept.
INSTANTIATE_TEST_SUITE_P(
    Building, MenuGeometryTest,
    ::testing::Values(
        GeometryCase{"FramedColumn",
                     Orientation::Vertical,
                     platform::SingleLineFrame,
                     5,
                     3,
                     {{1, "abc"}, {4, "abcdefg"}},
                     15,
                     8},
        GeometryCase{"BlankFrameIsAFrame",
                     Orientation::Vertical,
                     platform::BlankFrame,
                     5,
                     3,
                     {{1, "abc"}, {4, "abcdefg"}},
                     15,
                     8},
        GeometryCase{"ShorterLaterEntryKeepsWidth",
                     Orientation::Vertical,
                     platform::SingleLineFrame,
                     5,
                     3,
                     {{1, "abcdefgh"}, {2, "ab"}},
                     16,
                     6},
        GeometryCase{
            "UnframedColumn", Orientation::Vertical, platform::NoFrame, 5, 3, {{2, "abc"}}, 7, 4},
        GeometryCase{
            "EmptyFramedColumn", Orientation::Vertical, platform::SingleLineFrame, 5, 3, {}, 8, 4},
        GeometryCase{
            "EmptyUnframedBar", Orientation::Horizontal, platform::NoFrame, 3, 2, {}, 2, 2},
        GeometryCase{"FramedBar",
                     Orientation::Horizontal,
                     platform::SingleLineFrame,
                     1,
                     1,
                     {{1, "ab"}, {5, "cdef"}},
                     11,
                     3},
        GeometryCase{"UnframedBar",
                     Orientation::Horizontal,
                     platform::NoFrame,
                     3,
                     2,
                     {{3, "abcdefghijkl"}, {66, "abcdefg"}},
                     74,
                     2},
        GeometryCase{"StopsAtScreenEdges",
                     Orientation::Vertical,
                     platform::SingleLineFrame,
                     70,
                     20,
                     {{8, "a long name here"}},
                     80,
                     25}),
    [](const auto& info) { return info.param.name; });

// With a shadow the box is kept two columns and one row off the edges when
// it opens, so that its shadow stays on the screen.
TEST_F(MenuGeometryTest, OpeningWithShadowKeepsShadowOnScreen) {
  tree = menu::CreateMenu({}, nullptr);
  menu::AddSubmenu(*tree, {.left = 70,
                           .top = 20,
                           .helpRow = 0,
                           .orientation = Orientation::Vertical,
                           .frame = platform::SingleLineFrame,
                           .colours = TestColours});
  menu::AddMenuEntry(
      *tree, {.name = "a long name here", .displayPosition = 3, .selectPosition = 0, .code = 7});
  menu::EndSubmenu(*tree);
  // Has to come before the run, since the box is fitted to its shadow when it opens.
  menu::SetWindowEffects(*tree, false, true, false);
  EXPECT_EQ(Run({K(keys::Enter)}).code, 7);
  // Building had stopped this edge at 80, because 70 + 16 + 3 is 89, and opening pulls it in to
  // 78. Bottom was 20 + 3 + 1 = 24 from the start, which already leaves a row for the shadow.
  EXPECT_EQ(tree->root->right, 78);
  EXPECT_EQ(tree->root->bottom, 24);
  EXPECT_EQ(TextAt(70, 24, 9), "└───────┘");
  // Columns 79 and 80 are the two just right of the box; row 21 is one below its top.
  EXPECT_EQ(AttrAt(80, 24), ShadowAttr);
  EXPECT_EQ(AttrAt(79, 21), ShadowAttr);
  EXPECT_EQ(TextAt(71, 23, 8), " a long ") << "the name is cut at the screen edge";
}

// Without a frame a column's entries start in its first column and fill
// its whole width; the select letter stands at its plain position.
TEST_F(MenuGeometryTest, UnframedColumnLayout) {
  tree = menu::CreateMenu({}, nullptr);
  menu::AddSubmenu(*tree, {.left = 5,
                           .top = 3,
                           .helpRow = 0,
                           .orientation = Orientation::Vertical,
                           .frame = platform::NoFrame,
                           .colours = TestColours});
  menu::AddMenuEntry(*tree, {.name = "ab", .displayPosition = 1, .selectPosition = 1, .code = 1});
  // The name above has a b too, but not at its select position, so typing b must give 2 and not 1.
  menu::AddMenuEntry(*tree, {.name = "abcd", .displayPosition = 2, .selectPosition = 2, .code = 2});
  menu::EndSubmenu(*tree);
  menu::ResetSelections(*tree);
  EXPECT_EQ(Run({T("b")}).code, 2);
  // The box covers columns 5 to 8, as 5 + 4 - 1 = 8, so this reads one cell beyond it on either
  // side. The checks of columns 4 and 9 below show that the entry colour does not spill over.
  EXPECT_EQ(TextAt(4, 3, 6), " ab   ");
  EXPECT_EQ(TextAt(5, 4, 4), "abcd");
  EXPECT_EQ(AttrAt(5, 3), LetterAttr);
  EXPECT_EQ(AttrAt(6, 3), EntryAttr);
  EXPECT_EQ(AttrAt(8, 3), EntryAttr);
  EXPECT_EQ(AttrAt(5, 4), SelectedAttr);
  EXPECT_EQ(AttrAt(8, 4), SelectedAttr);
  EXPECT_EQ(AttrAt(4, 3), 0x07);
  EXPECT_EQ(AttrAt(9, 3), 0x07);
}

// In a framed bar the entries stand on the row inside the frame, each at
// its column offset from the first column inside; a click hits only a name.
TEST_F(MenuGeometryTest, FramedBarLayout) {
  tree = menu::CreateMenu({}, nullptr);
  menu::AddSubmenu(*tree, {.left = 1,
                           .top = 1,
                           .helpRow = 0,
                           .orientation = Orientation::Horizontal,
                           .frame = platform::SingleLineFrame,
                           .colours = TestColours});
  menu::AddMenuEntry(*tree, {.name = "ab", .displayPosition = 1, .selectPosition = 2, .code = 1});
  menu::AddMenuEntry(*tree, {.name = "cd", .displayPosition = 5, .selectPosition = 1, .code = 2});
  menu::EndSubmenu(*tree);
  menu::ResetSelections(*tree);
  menu::AttachMenuMouse(*tree);
  const auto drawn = [] {
    EXPECT_EQ(TextAt(1, 1, 9), "┌───────┐");
    EXPECT_EQ(TextAt(1, 2, 9), "│ab  cd │");
    EXPECT_EQ(TextAt(1, 3, 9), "└───────┘");
    EXPECT_EQ(AttrAt(2, 2), SelectedAttr);
    // Column 3 holds the select letter of the selected entry: the selected colour wins over the
    // letter colour.
    EXPECT_EQ(AttrAt(3, 2), SelectedAttr);
    EXPECT_EQ(AttrAt(4, 2), EntryAttr);
    EXPECT_EQ(AttrAt(6, 2), LetterAttr);
    EXPECT_EQ(AttrAt(7, 2), EntryAttr);
  };
  // The first three clicks must do nothing: column 5 is the gap between the names, column 8 the
  // blank before the frame, and row 1 the frame above cd. Column 7 is the d, as cd starts at 1 + 5
  // = 6, and that click ends the run.
  EXPECT_EQ(RunScript({drawn, C(5, 2), C(8, 2), C(6, 1), C(7, 2)}).code, 2);
}

}  // namespace
}  // namespace vedo::testing
