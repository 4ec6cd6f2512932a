/*
 * Picks three CP866 letter rows for the exercise language and writes them into a new double-framed
 * window, which the caller then owns and closes.
 */
#include "exercise/keyboard_picture.h"

#include "platform/cp866.h"
#include "toolkit/window.h"

namespace vedo::exercise {

using namespace platform;
using namespace toolkit;
using namespace platform::literals;

namespace {
constexpr std::uint8_t KeyboardAttr = 0x70;
constexpr std::uint8_t KeyboardHeaderAttr = 0x7C;
}  // namespace

std::array<std::string_view, 3> KeyboardRows(bool russianText) {
  if (russianText)
    return {"Й Ц У К Е Н Г Ш Щ З Х"_cp, " Ф Ы В А П Р О Л Д Ж Э"_cp, "  Я Ч С М И Т Ь Б Ю"_cp};
  return {" Q W E R T Y U I O P", "  A S D F G H J K L", "   Z X C V B N M"};
}

std::unique_ptr<FramedWindow> OpenKeyboardPicture(int left, int top, bool russianText) {
  // The frame takes one cell on each side, so 25 by 5 cells leave an interior of 23 by 3. The
  // longest row, the second Russian one, has 22 characters and written from column 2 ends exactly
  // at column 23; a longer row needs a wider window.
  std::unique_ptr<FramedWindow> window = ShowWindowOrHalt({.rect = {left, top, left + 24, top + 4},
                                                           .windowAttr = KeyboardAttr,
                                                           .frameAttr = KeyboardAttr,
                                                           .headerAttr = KeyboardHeaderAttr,
                                                           .frame = DoubleLineFrame});
  const auto rows = KeyboardRows(russianText);
  for (int row = 1; row <= 3; ++row) WindowWrite(rows[row - 1], 2, row, KeyboardAttr);
  return window;
}

}  // namespace vedo::exercise
