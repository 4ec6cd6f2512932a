/*
 * Runs the sources window through a scripted console and compares it with a golden picture of
 * glyphs and attributes. ShowSources blocks for input, which calls the wait hook; the hook checks
 * the last frame and queues the key that lets the call return. The hook must therefore be set
 * before the call, and the cells saved beforehand show that the screen is given back.
 */
#include "shell/sources.h"

#include <gtest/gtest.h>

#include "platform/cp866.h"
#include "platform/input.h"
#include "platform/screen.h"
#include "support/console_fixture.h"
#include "support/golden_screen.h"
#include "support/script_names.h"
#include "toolkit/window.h"

namespace vedo::shell {
namespace {

using platform::Video;
using namespace vedo::testing::script_names;
using vedo::testing::Picture;
using vedo::testing::ScreenAttrs;
using vedo::testing::ScreenText;

class SourcesTest : public vedo::testing::ConsoleTest {
 protected:
  void SetUp() override {
    ConsoleTest::SetUp();
    Video().textAttr = 0x17;
    platform::ClearScreen();
  }
};

// The window as the user sees it, rows 13 to 21: header, the three lines,
// the spinner after the last one, the blank frame and the shadow.
TEST_F(SourcesTest, ShowsTheListHeldBySpinnerAfterTheLastLine) {
  // Pads by CP866 length, one byte a glyph, because the UTF-8 size counts each Cyrillic letter
  // twice and would leave the row short of 80 columns.
  const auto line = [](std::string_view text, int column) {
    std::string row(static_cast<std::size_t>(column - 1), ' ');
    row += text;
    const std::size_t glyphs = platform::Utf8ToCp866(row).size();
    if (glyphs < 80) row.append(80 - glyphs, ' ');
    return row;
  };
  Rows text(9, std::string(80, ' '));
  text[1] = line(" Использованная литература ", 32);
  text[3] = line("* Вертуин А.К.  Самоучитель машинописи. М., 1988", 20);
  text[4] = line("* Марквейд Р.Н. Психологические аспекты машинописи", 20);
  text[5] = line("                В мире науки. 1984. N4. С.79-85. /", 20);
  const AttrLegend legend = {{'.', 0x17}, {'w', 0x70}, {'t', 0x71}, {'h', 0x7C}, {'s', 0x07}};
  const std::string body =
      "..............wttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttwss..";
  const Rows attrs = {
      std::string(80, '.'),
      "..............wwwwwwwwwwwwwwwwwhhhhhhhhhhhhhhhhhhhhhhhhhhhwwwwwwwwwwwwwwwwww....",
      body,
      body,
      body,
      body,
      "..............wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwss..",
      "................ssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssss..",
      std::string(80, '.'),
  };
  constexpr platform::Rect Shown{1, 13, 80, 21};
  bool checked = false;
  console.OnWait([&](platform::ScriptedConsole& c) {
    // Other waits return without a key. The mark ends text[5], 50 glyphs from column 20, so it
    // stands in column 69; index 5 from row 13 is row 18.
    if (CharAt(69, 18) != '/') return;
    checked = true;
    EXPECT_EQ(ScreenText(c.LastFrame().cells, Shown), Picture(text));
    EXPECT_EQ(ScreenAttrs(c.LastFrame().cells, legend, Shown), Picture(attrs));
    EXPECT_EQ(CharAt(56, 18), 'N') << "Latin N";
    EXPECT_EQ(CharAt(60, 18), 0x91) << "Cyrillic С";
    c.Key(0x011B);
  });
  const platform::VideoBuffer before = Video();
  ShowSources();
  // Fails if the mark never appeared, when the hook's expectations would have been skipped.
  EXPECT_TRUE(checked);
  EXPECT_EQ(Video().cells, before.cells);
  EXPECT_FALSE(platform::KeyPressed()) << "the key that closed it is consumed";
}

}  // namespace
}  // namespace vedo::shell
