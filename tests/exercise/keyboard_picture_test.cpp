/*
 * Opens the keyboard picture through the exercise fixture and compares screen cells with what a
 * double frame, three rows of letters and a shadow should leave there. The parameterized test runs
 * once per language over a busy screen and ends by closing the window, which must bring the former
 * screen back. A separate test asks for a place too far right and expects a halt request.
 */
#include "exercise/keyboard_picture.h"

#include <gtest/gtest.h>

#include "exercise_fixture.h"
#include "platform/cp866.h"
#include "platform/screen.h"
#include "support/busy_screen.h"
#include "support/print_case.h"
#include "toolkit/window_show.h"

namespace vedo::exercise {
namespace {

using vedo::testing::AttrAt;
using vedo::testing::PrintTo;
using vedo::testing::RowText;
using vedo::testing::TextAt;

struct PictureCase {
  const char* name;
  bool russian;
  const char* rows[3];
};

class KeyboardPictureTest : public ExerciseTest,
                            public ::testing::WithParamInterface<PictureCase> {};

TEST_P(KeyboardPictureTest, ShowsTheRowsOfTheLanguageInADoubleFrame) {
  const PictureCase& c = GetParam();
  settings.RussianText = c.russian;
  const auto busy = vedo::testing::FillBusyScreen();
  std::unique_ptr<toolkit::FramedWindow> picture = OpenKeyboardPicture(45, 1, settings.RussianText);
  EXPECT_EQ(TextAt(45, 1, 25), "╔═══════════════════════╗");
  EXPECT_EQ(TextAt(45, 5, 25), "╚═══════════════════════╝");
  for (int row = 0; row < 3; ++row) {
    std::string text = c.rows[row];
    // The width is counted in CP866 bytes, one per cell, because UTF-8 takes two for a Cyrillic
    // letter. The first Russian row has 11 letters and 10 blanks, so 22 - 21 adds one blank; a row
    // above 22 would wrap the unsigned subtraction.
    text += std::string(22 - platform::Utf8ToCp866(text).size(), ' ');
    EXPECT_EQ(TextAt(45, 2 + row, 25), "║ " + text + "║") << "row " << row + 1;
  }
  for (int row = 1; row <= 5; ++row)
    for (int column = 45; column <= 69; ++column)
      EXPECT_EQ(AttrAt(column, row), 0x70) << column << "," << row;
  // Column 70 is one past the right edge, 45 + 25 - 1 = 69.
  EXPECT_EQ(AttrAt(70, 2), 0x07) << "shadow";
  EXPECT_EQ(AttrAt(47, 6), 0x07);
  toolkit::WindowClose(picture);
  EXPECT_EQ(vedo::testing::Snapshot(), busy);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, KeyboardPictureTest,
    ::testing::Values(
        PictureCase{"Russian",
                    true,
                    {"Й Ц У К Е Н Г Ш Щ З Х", " Ф Ы В А П Р О Л Д Ж Э", "  Я Ч С М И Т Ь Б Ю"}},
        PictureCase{
            "Latin", false, {" Q W E R T Y U I O P", "  A S D F G H J K L", "   Z X C V B N M"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ExerciseTest, APictureThatCannotBeShownEndsTheProgramWithCode0) {
  try {
    OpenKeyboardPicture(60, 1, settings.RussianText);  // its right edge would be column 84
    ADD_FAILURE() << "the program went on";
  } catch (const platform::HaltRequest& halt) {
    EXPECT_EQ(halt.exitCode, 0);
  }
}

}  // namespace
}  // namespace vedo::exercise
