/*
 * Shows a fixed list of literature in a window of its own, waits for the user and closes the
 * window again.
 */
#include "shell/sources.h"

#include <array>
#include <memory>
#include <string_view>

#include "app/wait_for_user.h"
#include "platform/cp866.h"
#include "toolkit/window.h"

namespace vedo::shell {

using namespace platform;
using namespace toolkit;
using namespace platform::literals;

// The N of "N4." is Latin; the С of "С.79-85." is Cyrillic.
constexpr std::array<std::string_view, 3> SourceLines = {
    "* Вертуин А.К.  Самоучитель машинописи. М., 1988"_cp,
    "* Марквейд Р.Н. Психологические аспекты машинописи"_cp,
    "                В мире науки. 1984. N4. С.79-85."_cp,
};

void ShowSources() {
  std::unique_ptr<FramedWindow> window =
      ShowWindowOrHalt({.rect = {15, 14, 76, 19},
                        .windowAttr = 0x71,
                        .frameAttr = 0x70,
                        .headerAttr = 0x7C,
                        .header = " Использованная литература "_cp,
                        .frame = BlankFrame});

  // Rows are counted inside the window. The box spans screen rows 14 to 19, leaving four rows
  // within its edge, and the three lines take rows 2 to 4, so a longer list needs a taller rect.
  int row = 2;
  for (const std::string_view line : SourceLines) {
    GotoXY(5, row++);
    WriteText(line);
  }
  app::WaitForUser();
  WindowClose(window);
}

}  // namespace vedo::shell
