/*
 * Checks the arithmetic of rectangles whose four edges all belong to them. Clip, Overlap, Contains
 * and ForEachCell are tried on plain values; FillRect and SaveArea then show the same clipping
 * applied to the screen cells that Video() gives.
 */
#include "platform/rect.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "platform/pc.h"
#include "platform/screen.h"

namespace vedo::platform {
namespace {

TEST(RectTest, ClipKeepsThePartInsideTheBounds) {
  EXPECT_EQ(Clip({-3, 0, 90, 30}, ScreenRect), ScreenRect);
  EXPECT_EQ(Clip({70, 20, 85, 27}, ScreenRect), (Rect{70, 20, 80, 25}));
  // The larger left and top and the smaller right and bottom win: 8 over 5, 5 over 1, 10 over 20,
  // 6 over 10.
  EXPECT_EQ(Clip({5, 5, 10, 10}, {8, 1, 20, 6}), (Rect{8, 5, 10, 6}));
}

TEST(RectTest, RectanglesThatDoNotMeetClipToNothing) {
  EXPECT_TRUE(Clip({1, 1, 5, 5}, {6, 1, 9, 5}).empty());
  EXPECT_FALSE(Overlap({1, 1, 5, 5}, {6, 1, 9, 5}));
  EXPECT_TRUE(Overlap({1, 1, 5, 5}, {5, 5, 9, 9}));  // edges are inclusive
  EXPECT_TRUE(Clip({81, 1, 90, 5}, ScreenRect).empty());
}

TEST(RectTest, ContainsCountsTheEdges) {
  const Rect rect{3, 4, 6, 8};
  EXPECT_TRUE(rect.Contains(3, 4));
  EXPECT_TRUE(rect.Contains(6, 8));
  EXPECT_FALSE(rect.Contains(2, 4));
  EXPECT_FALSE(rect.Contains(6, 9));
  // Inclusive edges add one: 6 - 3 + 1 = 4.
  EXPECT_EQ(rect.width(), 4);
  EXPECT_EQ(rect.height(), 5);
}

TEST(RectTest, ForEachCellVisitsRowByRowLeftToRight) {
  std::vector<std::pair<int, int>> visited;
  ForEachCell({2, 7, 3, 8}, [&](int column, int row) { visited.emplace_back(column, row); });
  EXPECT_EQ(visited, (std::vector<std::pair<int, int>>{{2, 7}, {3, 7}, {2, 8}, {3, 8}}));
  visited.clear();
  // The right edge lies before the left one, so the callback must not run.
  ForEachCell({5, 5, 4, 5}, [&](int column, int row) { visited.emplace_back(column, row); });
  EXPECT_TRUE(visited.empty());
}

TEST(RectTest, FillRectAndSaveAreaKeepToTheScreen) {
  const Pc pc;
  FillRect({78, 24, 83, 27}, Cell{'#', 0x4F});
  EXPECT_EQ(Video().at(80, 25), (Cell{'#', 0x4F}));
  EXPECT_EQ(Video().at(77, 24), Cell{});
  const ScreenArea saved = SaveArea({78, 24, 83, 27});
  EXPECT_EQ(saved.rect, (Rect{78, 24, 80, 25}));
  // Columns 78 to 80 by rows 24 to 25 give 3 × 2 cells.
  EXPECT_EQ(saved.cells.size(), 6u);
}

}  // namespace
}  // namespace vedo::platform
