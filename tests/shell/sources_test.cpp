#include "shell/sources.h"

#include <gtest/gtest.h>

#include "platform/input.h"
#include "platform/screen.h"
#include "support/console_fixture.h"
#include "toolkit/window.h"

namespace vedo::shell {
namespace {

using platform::Video;
using vedo::testing::AttrAt;
using vedo::testing::CharAt;
using vedo::testing::RowText;
using vedo::testing::TextAt;

class SourcesTest : public vedo::testing::ConsoleTest {
 protected:
  void SetUp() override {
    ConsoleTest::SetUp();
    Video().textAttr = 0x17;
    platform::ClearScreen();
  }
};

TEST_F(SourcesTest, ShowsTheListHeldBySpinnerAfterTheLastLine) {
  bool checked = false;
  console.OnWait([&](platform::ScriptedConsole& c) {
    if (CharAt(69, 18) != '/') return;
    checked = true;
    EXPECT_EQ(TextAt(32, 14, 27), " Использованная литература ");
    for (int column = 32; column <= 58; ++column) EXPECT_EQ(AttrAt(column, 14), 0x7C);
    EXPECT_EQ(AttrAt(31, 14), 0x70);
    EXPECT_EQ(AttrAt(59, 14), 0x70);
    EXPECT_EQ(TextAt(16, 15, 60), std::string(60, ' '));
    EXPECT_EQ(TextAt(20, 16, 48), "* Вертуин А.К.  Самоучитель машинописи. М., 1988");
    EXPECT_EQ(TextAt(20, 17, 50), "* Марквейд Р.Н. Психологические аспекты машинописи");
    EXPECT_EQ(TextAt(20, 18, 48), "                В мире науки. 1984. N4. С.79-85.");
    EXPECT_EQ(CharAt(56, 18), 'N') << "Latin N";
    EXPECT_EQ(CharAt(60, 18), 0x91) << "Cyrillic С";
    for (int row = 15; row <= 18; ++row) {
      EXPECT_EQ(AttrAt(20, row), 0x71);
      EXPECT_EQ(AttrAt(15, row), 0x70);
      EXPECT_EQ(CharAt(15, row), ' ');
      EXPECT_EQ(AttrAt(76, row), 0x70);
    }
    EXPECT_EQ(TextAt(15, 19, 62), std::string(62, ' '));
    EXPECT_EQ(AttrAt(77, 15), 0x07);
    EXPECT_EQ(AttrAt(78, 19), 0x07);
    EXPECT_EQ(AttrAt(17, 20), 0x07);
    EXPECT_EQ(AttrAt(78, 20), 0x07);
    EXPECT_EQ(AttrAt(16, 20), 0x17);
    EXPECT_EQ(AttrAt(77, 14), 0x17);
    c.Key(0x011B);
  });
  const platform::VideoBuffer before = Video();
  ShowSources();
  EXPECT_TRUE(checked);
  EXPECT_EQ(Video().cells, before.cells);
  EXPECT_FALSE(platform::KeyPressed()) << "the key that closed it is consumed";
}

}  // namespace
}  // namespace vedo::shell
