/*
 * Empties the window stack around each test and reads single cells or runs of text from the
 * current video buffer, not from the console's frames.
 */
#include "support/console_fixture.h"

#include "platform/cp866.h"
#include "platform/input.h"
#include "platform/mouse.h"
#include "platform/screen.h"
#include "support/fresh_windows.h"

namespace vedo::testing {

void ConsoleTest::SetUp() {
  ForgetWindows();
}

void ConsoleTest::TearDown() {
  ForgetWindows();
}

std::string RowText(int row) {
  return TextAt(1, row, platform::ScreenWidth);
}

// Stops at the right edge: on 80 columns, column 75 with length 10 gives six glyphs.
std::string TextAt(int column, int row, int length) {
  std::string bytes;
  for (int c = column; c < column + length && c <= platform::ScreenWidth; ++c)
    bytes += static_cast<char>(platform::Video().at(c, row).ch);
  return platform::Cp866ToUtf8(bytes);
}

std::uint8_t AttrAt(int column, int row) {
  return platform::Video().at(column, row).attr;
}
std::uint8_t CharAt(int column, int row) {
  return platform::Video().at(column, row).ch;
}

}  // namespace vedo::testing
