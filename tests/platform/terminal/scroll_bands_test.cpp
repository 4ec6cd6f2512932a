#include "platform/terminal/scroll_bands.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "support/print_case.h"

namespace vedo::platform::terminal {

void PrintTo(const ScrollBand& band, std::ostream* out) {
  *out << "rows " << band.top << "-" << band.bottom << (band.up ? " up" : " down");
}

namespace {

using vedo::testing::PrintTo;

// Rows as short strings of eight cells; a row costs one cell per differing
// character, and drawing a row brought in by a scroll a little more than a
// whole row.
std::vector<ScrollBand> BandsBetween(const std::vector<std::string>& shown,
                                     const std::vector<std::string>& next, int newRowCost) {
  auto differing = [&](int nextRow, int shownRow) {
    const std::string& a = next[nextRow - 1];
    const std::string& b = shown[shownRow - 1];
    int count = 0;
    for (std::size_t i = 0; i < a.size(); ++i) count += a[i] != b[i];
    return count;
  };
  return FindScrollBands(static_cast<int>(shown.size()), 8, differing, newRowCost);
}

const std::vector<std::string> Shown = {"########", "abcdefgh", "ijklmnop",
                                         "qrstuvwx", "yzABCDEF", "########",
                                         "GHIJKLMN", "OPQRSTUV", "########"};

struct BandCase {
  const char* name;
  std::vector<std::string> next;
  int newRowCost;
  std::vector<ScrollBand> bands;
};

class ScrollBandsTest : public ::testing::TestWithParam<BandCase> {};

TEST_P(ScrollBandsTest, ChoosesTheBandsThatSaveMost) {
  EXPECT_EQ(BandsBetween(Shown, GetParam().next, GetParam().newRowCost), GetParam().bands);
}

INSTANTIATE_TEST_SUITE_P(
    Frames, ScrollBandsTest,
    ::testing::Values(
        BandCase{"NothingChanged", Shown, 10, {}},
        BandCase{"OneRowChanged",
                 {"########", "abcdefgh", "ijklmnop", "qrstuvwx", "yzABCDEX", "########",
                  "GHIJKLMN", "OPQRSTUV", "########"},
                 10,
                 {}},
        // The text moved up a row inside its frame, a new row at the bottom
        // (with one cell of the moved rows changed on the way).
        BandCase{"OneBandUp",
                 {"########", "ijklmnop", "qrstuvwX", "yzABCDEF", "12345678", "########",
                  "GHIJKLMN", "OPQRSTUV", "########"},
                 10,
                 {{2, 5, true}}},
        BandCase{"OneBandDown",
                 {"########", "12345678", "abcdefgh", "ijklmnop", "qrstuvwx", "########",
                  "GHIJKLMN", "OPQRSTUV", "########"},
                 10,
                 {{2, 5, false}}},
        BandCase{"TwoBands",
                 {"########", "ijklmnop", "qrstuvwx", "yzABCDEF", "12345678", "########",
                  "OPQRSTUV", "        ", "########"},
                 10,
                 {{2, 5, true}, {7, 8, true}}},
        // Drawing the new row costs more than the rows moved would: no scroll.
        BandCase{"NotWorthIt",
                 {"########", "ijklmnop", "qrstuvwx", "yzABCDEF", "12345678", "########",
                  "GHIJKLMN", "OPQRSTUV", "########"},
                 40,
                 {}},
        BandCase{"RowsChangedWithoutMoving",
                 {"########", "hgfedcba", "ponmlkji", "xwvutsrq", "FEDCBAzy", "########",
                  "GHIJKLMN", "OPQRSTUV", "########"},
                 10,
                 {}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace vedo::platform::terminal
