/*
 * Checks the notice shown when a window is smaller than 80 × 25, and which keys pressed there end
 * the program. The rendering tests go through one helper that plays the output into a virtual
 * terminal and reads the cells back, so they compare what a user would see and not escape
 * sequences. One test pins exact text and position at chosen sizes; another sweeps the smaller
 * sizes for rules that hold throughout. The key test calls the classifier directly and needs no
 * terminal.
 */
#include "platform/terminal/small_window_notice.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/key_words.h"
#include "support/virtual_terminal.h"

namespace vedo::platform::terminal {
namespace {

using vedo::testing::VirtualTerminal;

// The window's rows as they read, trailing blanks dropped.
std::vector<std::string> ShownRows(int columns, int rows) {
  std::string out;
  RenderSmallWindowNotice(columns, rows, out);
  VirtualTerminal terminal(columns, rows);
  terminal.Feed(out);
  // Checked here so that each size rendered by either test also proves the cursor is hidden.
  EXPECT_FALSE(terminal.cursorVisible);
  std::vector<std::string> shown;
  for (int row = 0; row < rows; ++row) {
    std::string line;
    for (int column = 0; column < columns; ++column) line += terminal.at(column, row).glyph;
    // On an all-blank row the search gives npos, and npos + 1 wraps to 0, so the whole line is
    // erased and reads as "".
    line.erase(line.find_last_not_of(' ') + 1);
    shown.push_back(line);
  }
  return shown;
}

struct NoticeCase {
  int columns, rows;
  // The two lines are centred as a pair, the odd spare row going below: (24 - 2) / 2 = 11, and (5
  // - 2) / 2 = 1.
  int firstRow;  // 0-based row of the first line
  // With a single row, second is "" and is never compared, as its row lies outside the window.
  std::string first, second;
};

void PrintTo(const NoticeCase& c, std::ostream* os) {
  *os << c.columns << " x " << c.rows;
}

class SmallWindowNoticeTest : public ::testing::TestWithParam<NoticeCase> {};

// Each line is centred: as many blanks before it as the width leaves, half.
std::string Centred(const std::string& text, int columns) {
  int length = 0;
  // Counts characters, not bytes, by skipping UTF-8 continuation bytes (10xxxxxx): "80 × 25" is 8
  // bytes but 7 columns, so at width 12 it gets (12 - 7) / 2 = 2 blanks.
  for (const char byte : text) length += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
  return std::string(static_cast<std::size_t>(std::max(0, (columns - length) / 2)), ' ') + text;
}

TEST_P(SmallWindowNoticeTest, ShowsTwoCentredLinesThatFitTheWidth) {
  const NoticeCase& c = GetParam();
  const std::vector<std::string> shown = ShownRows(c.columns, c.rows);
  for (int row = 0; row < c.rows; ++row) {
    SCOPED_TRACE(row);
    if (row == c.firstRow)
      EXPECT_EQ(shown[row], Centred(c.first, c.columns));
    else if (row == c.firstRow + 1)
      EXPECT_EQ(shown[row], Centred(c.second, c.columns));
    else
      EXPECT_EQ(shown[row], "");
  }
}

// The widths sit around the points where a wording stops fitting: "Нужно 80 × 25" takes 13
// columns, so 12 falls back to "80 × 25", and that takes 7, so 6 drops its blanks.
INSTANTIATE_TEST_SUITE_P(
    WindowSizes, SmallWindowNoticeTest,
    ::testing::Values(
        NoticeCase{80, 24, 11, "Окно 80 × 24 мало для VEDO: нужно не меньше 80 × 25.",
                   "Растяните окно — экран появится сам — или выйдите клавишей Esc."},
        NoticeCase{200, 3, 0, "Окно 200 × 3 мало для VEDO: нужно не меньше 80 × 25.",
                   "Растяните окно — экран появится сам — или выйдите клавишей Esc."},
        NoticeCase{40, 10, 4, "Нужно окно не меньше 80 × 25", "Растяните окно или выйдите: Esc"},
        NoticeCase{20, 5, 1, "Нужно 80 × 25", "Выход: Esc"},
        NoticeCase{12, 3, 0, "80 × 25", "Выход: Esc"},
        NoticeCase{10, 2, 0, "80 × 25", "Выход: Esc"}, NoticeCase{6, 2, 0, "80×25", "Esc"},
        NoticeCase{200, 1, 0, "Нужно окно не меньше 80 × 25; выход: Esc", ""},
        NoticeCase{20, 1, 0, "80×25, выход: Esc", ""}, NoticeCase{5, 1, 0, "Esc", ""}),
    [](const auto& info) {
      // The size is the test's name, so a size listed twice would clash.
      return std::to_string(info.param.columns) + "x" + std::to_string(info.param.rows);
    });

// At every size down to 1 × 1, each line reads as one of its wordings
// whole (never one cut into an untrue size or a half-named key), and the
// way out is named wherever "Esc" fits, at one row as well.
TEST(SmallWindowNoticeWordingTest, EveryLineIsAWholeWording) {
  for (int rows = 1; rows <= 24; ++rows)
    for (int columns = 1; columns <= 80; ++columns) {
      SCOPED_TRACE(std::to_string(columns) + " x " + std::to_string(rows));
      const std::string size = std::to_string(columns) + " × " + std::to_string(rows);
      // Holds the real size of this pass, so a notice quoting any other size fails.
      const std::set<std::string> wordings = {
          "Окно " + size + " мало для VEDO: нужно не меньше 80 × 25.",
          "Нужно окно не меньше 80 × 25",
          "Нужно 80 × 25",
          "80 × 25",
          "80×25",
          "Растяните окно — экран появится сам — или выйдите клавишей Esc.",
          "Растяните окно или выйдите: Esc",
          "Выход: Esc",
          "Esc",
          "Нужно окно не меньше 80 × 25; выход: Esc",
          "Нужно 80 × 25; выход: Esc",
          "80×25, выход: Esc",
      };
      bool wayOut = false, needed = false;
      for (const std::string& row : ShownRows(columns, rows)) {
        const std::size_t first = row.find_first_not_of(' ');
        if (first == std::string::npos) continue;
        const std::string line = row.substr(first);
        EXPECT_TRUE(wordings.count(line)) << "\"" << line << "\"";
        wayOut |= line.find("Esc") != std::string::npos;
        needed |= line.find("25") != std::string::npos;
      }
      // "Esc" needs three columns; at one or two, no wording fits and the rows must be blank.
      EXPECT_EQ(wayOut, columns >= 3);
      // One row is exempt because the way out comes first there: at 5 × 1 only "Esc" is shown,
      // though "80×25" would fit.
      if (rows >= 2) EXPECT_EQ(needed, columns >= 5);
    }
}

TEST(KeyOnNoticeTest, OnlyTheWaysOutEndTheProgram) {
  struct KeyCase {
    std::uint16_t key;
    NoticeKey expected;
  };
  // Alt-Q and Ctrl-Q share the high byte 0x10 with q, so that byte alone cannot decide; й and Й
  // have a zero high byte and are told by the low one.
  for (const KeyCase& c : {
           KeyCase{keys::CtrlBreak, NoticeKey::Break},
           KeyCase{keys::CtrlC, NoticeKey::Break},
           KeyCase{keys::Esc, NoticeKey::Quit},
           KeyCase{0x1071, NoticeKey::Quit},  // q
           KeyCase{0x1051, NoticeKey::Quit},  // Q
           KeyCase{0x00A9, NoticeKey::Quit},  // й
           KeyCase{0x0089, NoticeKey::Quit},  // Й
           KeyCase{keys::Enter, NoticeKey::Ignored},
           KeyCase{keys::F10, NoticeKey::Ignored},
           KeyCase{0x1000, NoticeKey::Ignored},  // Alt-Q
           KeyCase{0x1011, NoticeKey::Ignored},  // Ctrl-Q
           KeyCase{0x1E61, NoticeKey::Ignored},  // a
           KeyCase{keys::MouseLeft, NoticeKey::Ignored},
       }) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(KeyOnNotice(c.key), c.expected);
  }
}

}  // namespace
}  // namespace vedo::platform::terminal
