/*
 * Plays the bytes of a screen writer onto a grid of cells, so that a test can look at the
 * resulting picture. Feed splits the input into printable characters, which it puts at the cursor
 * in the pen's look, and CSI sequences, which it hands to Csi. Csi moves the cursor, erases,
 * scrolls or sets modes, and passes colours on to Sgr, which changes the pen for the characters
 * that follow. Cursor, pen and scroll region last from one Feed to the next, but each sequence and
 * character must be complete within one call.
 */
#include "support/virtual_terminal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "platform/utf8.h"

namespace vedo::testing {

namespace {
// Splits at semicolons, with 0 for a parameter left out: "12;5" gives {12, 5}, ";5" gives {0, 5}
// and "" gives {0}. The result therefore has at least one element, and callers may read [0]
// unchecked.
std::vector<int> Numbers(std::string_view parameters) {
  std::vector<int> numbers{0};
  for (const char c : parameters) {
    if (c == ';')
      numbers.push_back(0);
    else
      numbers.back() = numbers.back() * 10 + (c - '0');
  }
  return numbers;
}
}  // namespace

VirtualTerminal::VirtualTerminal(int columns, int rows)
    : columns_(columns), rows_(rows), scrollBottom_(rows - 1), cells_(static_cast<std::size_t>(columns * rows)) {}

void VirtualTerminal::Feed(std::string_view bytes) {
  for (std::size_t i = 0; i < bytes.size();) {
    const auto byte = static_cast<unsigned char>(bytes[i]);
    if (byte == 0x1B) {
      ASSERT_LT(i + 1, bytes.size());
      ASSERT_EQ(bytes[i + 1], '[') << "only CSI sequences expected";
      // A sequence runs to its final byte, 0x40 to 0x7E; for ESC [ 5 X, Csi gets "5" and 'X'.
      std::size_t end = i + 2;
      while (end < bytes.size() && !(bytes[end] >= 0x40 && bytes[end] <= 0x7E)) ++end;
      ASSERT_LT(end, bytes.size()) << "unterminated sequence";
      Csi(bytes.substr(i + 2, end - i - 2), bytes[end]);
      i = end + 1;
      continue;
    }
    if (byte == 0x07 || byte == 0x18) {  // the bell; CAN, which ends any sequence
      ++i;
      continue;
    }
    ASSERT_GE(byte, 0x20) << "raw control byte " << int(byte) << " at " << i;
    ASSERT_NE(byte, 0x7F) << "raw DEL at " << i;
    std::size_t next = i;
    // Decoding moves next past the character, so next - i is its length in bytes, while on the
    // screen it takes one cell.
    ASSERT_NE(platform::DecodeUtf8(bytes, next), platform::Utf8Malformed)
        << "malformed UTF-8 at " << i;
    const std::size_t length = next - i;
    VirtualCell cell = pen_;
    cell.glyph = std::string(bytes.substr(i, length));
    cells_[cursorRow * columns_ + cursorColumn] = cell;
    // Autowrap is off: the cursor stays in the last column.
    cursorColumn = std::min(cursorColumn + 1, columns_ - 1);
    i += length;
  }
}

void VirtualTerminal::Csi(std::string_view parameters, char final) {
  if (final == 'H') {
    const auto numbers = Numbers(parameters);
    ASSERT_EQ(numbers.size(), 2u);
    // Positions in the sequence count from 1, row first: "3;10" puts the cursor at row 2, column
    // 9.
    cursorRow = numbers[0] - 1;
    cursorColumn = numbers[1] - 1;
    ASSERT_TRUE(cursorRow >= 0 && cursorRow < rows_ && cursorColumn >= 0 &&
                cursorColumn < columns_);
  } else if (final == 'm') {
    Sgr(parameters);
  } else if (final == 'X') {
    // Erases in the current background; the cursor stays.
    const int count = std::max(1, Numbers(parameters)[0]);
    // Blanks take the pen's colours but not its bold.
    VirtualCell blank;
    blank.foreground = pen_.foreground;
    blank.background = pen_.background;
    for (int column = cursorColumn; column < std::min(columns_, cursorColumn + count); ++column)
      cells_[cursorRow * columns_ + column] = blank;
  } else if (final == 'r') {
    const auto numbers = Numbers(parameters);
    scrollTop_ = parameters.empty() ? 0 : numbers[0] - 1;
    scrollBottom_ = parameters.empty() ? rows_ - 1 : numbers.at(1) - 1;
    ASSERT_TRUE(scrollTop_ >= 0 && scrollTop_ < scrollBottom_ && scrollBottom_ < rows_);
    cursorRow = cursorColumn = 0;  // a new region takes the cursor home
  } else if (final == 'S' || final == 'T') {
    ASSERT_TRUE(parameters.empty());
    Scroll(final == 'S');
  } else if (final == 'J') {
    ASSERT_EQ(parameters, "2");
    VirtualCell blank;
    blank.foreground = pen_.foreground;
    blank.background = pen_.background;
    std::fill(cells_.begin(), cells_.end(), blank);
  } else if (final == 'l' || final == 'h') {
    ASSERT_TRUE(parameters.size() > 1 && parameters[0] == '?');
    const int mode = Numbers(parameters.substr(1))[0];
    if (final == 'h')
      modes.insert(mode);
    else
      modes.erase(mode);
    // Mode 25 is the cursor's visibility, kept in modes as well as in its own flag.
    if (mode == 25) cursorVisible = final == 'h';
  } else if (final == 'q') {
    ASSERT_TRUE(parameters.size() == 2 && parameters[1] == ' ');
    cursorStyle = parameters[0] - '0';
  } else {
    FAIL() << "unexpected sequence final " << final;
  }
}

void VirtualTerminal::Scroll(bool up) {
  // The row brought in is blank in the current background, as in xterm.
  VirtualCell blank;
  blank.foreground = pen_.foreground;
  blank.background = pen_.background;
  const auto row = [&](int r) { return cells_.begin() + r * columns_; };
  if (up) {
    // With a region of rows 2 to 5, rows 3 to 5 move to 2 to 4 and row 5 is blanked; rows outside
    // the region stay.
    std::copy(row(scrollTop_ + 1), row(scrollBottom_ + 1), row(scrollTop_));
    std::fill(row(scrollBottom_), row(scrollBottom_ + 1), blank);
  } else {
    // Source and target overlap with the target further on, so the copy must run from the end, or
    // it would overwrite rows not yet moved.
    std::copy_backward(row(scrollTop_), row(scrollBottom_), row(scrollBottom_ + 1));
    std::fill(row(scrollTop_), row(scrollTop_ + 1), blank);
  }
}

// Applies the numbers from left to right, so in "0;1;31" the reset comes before bold and red. An
// empty parameter string reads as 0 and resets the pen too.
void VirtualTerminal::Sgr(std::string_view parameters) {
  for (const int n : Numbers(parameters)) {
    if (n == 0)
      pen_ = VirtualCell{};
    else if (n == 1)
      pen_.bold = true;
    else if (n == 22)
      pen_.bold = false;
    else if ((n >= 30 && n <= 37) || (n >= 90 && n <= 97))
      pen_.foreground = n;
    else if (n >= 40 && n <= 47)
      pen_.background = n;
    else
      FAIL() << "unexpected SGR " << n;
  }
}

}  // namespace vedo::testing
