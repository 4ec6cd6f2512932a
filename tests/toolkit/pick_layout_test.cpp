// The layout values of a pick list and how the bar is kept in its window.
#include "toolkit/pick_layout.h"

#include <gtest/gtest.h>

#include "support/print_case.h"
#include "toolkit/pick_settings.h"

namespace vedo::toolkit {
namespace {

using vedo::testing::PrintTo;

// One row of the table below. The rows are filled by position, so the inputs come first, the
// expected values follow, and a new field placed between existing ones would shift the values of
// each row.
struct LayoutCase {
  const char* name;
  int width, height, count;
  std::uint8_t columns = 1;
  std::uint16_t minRows = 0, maxRows = 9999;
  bool stopAtEnds = true, framed = true, mouse = false;
  // Expected.
  int columnWidth, rowsPerColumn, visibleRows;
  // A list that fits its view wraps even with stopAtEnds set; a longer one wraps only without it.
  bool wrapping, moreHint;
  // The hint ends one cell short of the right edge: width 20 less length 13 less 1 gives column 6.
  // The long form needs a width of 15, the short one of 4 needs 6.
  int hintLength, hintColumn;
  // Expected only for a framed list with a mouse that does not fit its view. It then takes the
  // place of the hint.
  bool scrollBar;
  // These two inputs stand last, with defaults, so that only the rows that switch something off
  // spell them out.
  bool moreHintSetting = true, scrollBarSetting = true;
};

class PickLayoutTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(PickLayoutTest, ComputesValues) {
  const LayoutCase& c = GetParam();
  const PickSettings settings{.columns = c.columns,
                              .minRows = c.minRows,
                              .maxRows = c.maxRows,
                              .stopAtEnds = c.stopAtEnds,
                              .moreHint = c.moreHintSetting,
                              .scrollBar = c.scrollBarSetting};
  const PickLayout l = ComputePickLayout(settings, c.width, c.height, c.count, c.framed, c.mouse);
  EXPECT_EQ(l.columnWidth, c.columnWidth);
  EXPECT_EQ(l.rowsPerColumn, c.rowsPerColumn);
  EXPECT_EQ(l.visibleRows, c.visibleRows);
  EXPECT_EQ(l.wrapping, c.wrapping);
  EXPECT_EQ(l.moreHint, c.moreHint);
  // Without a hint its length and column are left unchecked; the zeros in those rows are fillers.
  if (c.moreHint) {
    EXPECT_EQ(l.moreHintLength, c.hintLength);
    EXPECT_EQ(l.moreHintColumn, c.hintColumn);
  }
  EXPECT_EQ(l.scrollBar, c.scrollBar);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, PickLayoutTest, ::testing::Values(
    //          name                    W   H     N  cols min  max   stop framed mouse  CW RPC VR wrap  hint len col scroll
    LayoutCase{"EverythingFits",       20, 65534, 5, 1,   0, 9999, true, true, false, 20, 5,  5, true, false, 0, 0, false},
    LayoutCase{"LongerStopsAtEnds",    20, 6,    20, 1,   0, 9999, true, true, false, 20, 20, 6, false, true, 13, 6, false},
    LayoutCase{"MouseGivesScrollBar",  20, 6,    20, 1,   0, 9999, true, true, true,  20, 20, 6, false, false, 0, 0, true},
    LayoutCase{"UnframedHasNeither",   20, 6,    20, 1,   0, 9999, true, false, true, 20, 20, 6, false, false, 0, 0, false},
    LayoutCase{"NarrowShortHint",      10, 3,     7, 2,   0, 9999, true, true, false,  5, 4,  3, false, true, 4, 5, false},
    LayoutCase{"TooNarrowForHint",      5, 2,     4, 1,   0, 9999, true, true, false,  5, 4,  2, false, false, 0, 0, false},
    LayoutCase{"MinRowsCappedAtCount", 20, 20,    5, 2,   8, 9999, true, true, false, 10, 5,  5, true, false, 0, 0, false},
    LayoutCase{"MinRowsRaisesRows",    20, 20,    5, 2,   4, 9999, true, true, false, 10, 4,  4, true, false, 0, 0, false},
    LayoutCase{"MaxRowsLimitsView",    20, 20,   10, 1,   0, 3,    true, true, false, 20, 10, 3, false, true, 13, 6, false},
    LayoutCase{"NoStopWraps",          20, 6,    20, 1,   0, 9999, false, true, false, 20, 20, 6, true, true, 13, 6, false},
    LayoutCase{"NoItemsNoRows",        20, 6,     0, 1,   0, 9999, true, true, false, 20, 0,  0, true, false, 0, 0, false},
    LayoutCase{"WideEnoughForLongHint",15, 6,    20, 1,   0, 9999, true, true, false, 15, 20, 6, false, true, 13, 1, false},
    LayoutCase{"ShortHintBelowFifteen",14, 6,    20, 1,   0, 9999, true, true, false, 14, 20, 6, false, true, 4, 9, false},
    LayoutCase{"NarrowestShortHint",    6, 6,    20, 1,   0, 9999, true, true, false,  6, 20, 6, false, true, 4, 1, false},
    LayoutCase{"HintSwitchedOff",      20, 6,    20, 1,   0, 9999, true, true, false, 20, 20, 6, false, false, 0, 0, false, false, true},
    LayoutCase{"ScrollBarSwitchedOff", 20, 6,    20, 1,   0, 9999, true, true, true,  20, 20, 6, false, true, 13, 6, false, true, false},
    LayoutCase{"FitsNeedsNeither",     20, 6,     6, 1,   0, 9999, true, true, true,  20, 6,  6, true, false, 0, 0, false}),
    [](const auto& info) { return info.param.name; });
// clang-format on

TEST(PickNormaliseTest, KeepsBarInWindowAndWindowFull) {
  PickLayout layout;
  layout.rowsPerColumn = 20;
  layout.visibleRows = 6;
  const struct {
    // The first item in view is choice - barRow + 1, held between 1 and 15 (20 - 6 + 1) so that
    // six rows stay filled. Choice 19 with bar 1 would start at 19, so it starts at 15 and the bar
    // moves to 5.
    int choice, barRow, wantBar, wantFirst;
  } cases[] = {
      {1, 1, 1, 1}, {20, 1, 6, 15}, {18, 6, 6, 13}, {10, 9, 6, 5},
      {3, 5, 3, 1}, {19, 1, 5, 15}, {5, 0, 1, 5},
  };
  for (const auto& c : cases) {
    // A copy, because Normalise corrects the bar row in place.
    int bar = c.barRow;
    EXPECT_EQ(Normalise(layout, c.choice, bar), c.wantFirst) << c.choice << "/" << c.barRow;
    EXPECT_EQ(bar, c.wantBar) << c.choice << "/" << c.barRow;
  }
}

TEST(PickMoreHintTest, ArrowsWhereThereIsMore) {
  PickLayout layout;
  layout.rowsPerColumn = 20;
  layout.visibleRows = 6;
  layout.moreHintLength = 13;
  // Character 0x18 is the up arrow and 0x19 the down arrow. An arrow that does not apply leaves a
  // space, so the text keeps its 13 cells.
  EXPECT_EQ(MoreHintText(layout, 1), "  \x19 for more ");
  EXPECT_EQ(MoreHintText(layout, 7), " \x18\x19 for more ");
  // Rows 15 to 20 are in view, so nothing is left below.
  EXPECT_EQ(MoreHintText(layout, 15), " \x18  for more ");
  layout.moreHintLength = 4;
  EXPECT_EQ(MoreHintText(layout, 7), " \x18\x19 ");
}

}  // namespace
}  // namespace vedo::toolkit
