#include "shell/sources.h"

#include <memory>
#include <string_view>

#include "app/wait_for_user.h"
#include "platform/cp866.h"
#include "toolkit/window.h"

namespace vedo::shell {

using namespace platform;
using namespace toolkit;
using namespace platform::literals;

void ShowSources() {
  std::unique_ptr<FramedWindow> window =
      ShowWindowOrHalt({.rect = {15, 14, 76, 19},
                        .windowAttr = 0x71,
                        .frameAttr = 0x70,
                        .headerAttr = 0x7C,
                        .header = " Использованная литература "_cp,
                        .frame = BlankFrame});

  int row = 2;
  for (const std::string_view line : SourceLines) {
    GotoXY(5, row++);
    WriteText(line);
  }
  app::WaitForUser();
  WindowClose(window);
}

}  // namespace vedo::shell
