// Any unpacked topic text, in a window of any height and width: the layout
// keeps to its limits and every page and cross-reference draws inside the
// window's interior without touching a cell outside it.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>

#include "help/file/topic_layout.h"
#include "help/topic_draw.h"
#include "platform/pc.h"
#include "platform/screen.h"
#include "platform/scripted_console.h"
#include "support/fresh_windows.h"
#include "toolkit/window.h"

using namespace vedo;

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

constexpr help::HelpColourSet Colours = {0x71, 0x70, 0x74, 0x1F, 0x71, 0x71, 0x74, 0x7F};
constexpr platform::Cell Outside = {0xEE, 0x55};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  // The first two bytes choose the window: 3..25 rows, 5..80 columns.
  const int height = 3 + data[0] % 23;
  const int width = 5 + data[1] % 76;
  const std::span<const std::uint8_t> text(data + 2, size - 2);

  static platform::ScriptedConsole console;
  const platform::Pc pc{&console};
  vedo::testing::ForgetWindows();
  platform::FillRect(platform::ScreenRect, Outside);

  const help::TopicLayout layout = help::LayOutTopic(text, height - 2, Colours);
  Check(layout.PageCount() >= 1 && layout.PageCount() <= help::MaxTopicPages);
  Check(layout.crossRefs.size() <= help::MaxCrossRefs);
  for (const help::TopicPage& page : layout.pages) {
    // Beyond the bytes the text reads as its end, also inside the number
    // bytes of a last LinkTarget.
    Check(page.start <= page.end && page.end <= text.size() + 3);
    Check(page.stack.depth >= 0 && page.stack.depth <= help::MaxAttributeLevels);
  }
  for (const help::CrossRef& ref : layout.crossRefs)
    Check(ref.page >= 1 && ref.page <= layout.PageCount() + 1 && ref.row >= 1);

  std::unique_ptr<toolkit::FramedWindow> window;
  const platform::Rect rect{1, 1, width, height};
  Check(toolkit::WindowCreate(window, rect, toolkit::WindowAllFlags, 0x70, 0x71, 0x74, {}));
  Check(toolkit::WindowShow(*window));
  const int lastColumn = width - 3;
  for (int p = 1; p <= layout.PageCount(); ++p) {
    const help::TopicPage& page = layout.pages[static_cast<std::size_t>(p - 1)];
    const std::size_t selected =
        layout.crossRefs.empty() ? help::NoSelection : layout.crossRefs.front().textStart;
    help::DrawTopicPage(text, page, Colours, lastColumn, selected);
    for (const help::CrossRef& ref : layout.crossRefs) {
      if (ref.page != p) continue;
      help::DrawCrossRef(text, page, ref, true, Colours, lastColumn);
      const std::size_t hit = help::CrossRefAt(text, layout, p, ref.column, ref.row);
      Check(hit <= layout.crossRefs.size());
    }
    (void)help::PageHintText(p, layout.PageCount(), 0xCD);
  }
  // Nothing written beside the window (its shadow only recolours).
  for (int row = 1; row <= platform::ScreenHeight; ++row)
    for (int column = 1; column <= platform::ScreenWidth; ++column) {
      const bool inWindow = column >= rect.left && column <= rect.right + 2 && row >= rect.top &&
                            row <= rect.bottom + 1;
      if (!inWindow) Check(platform::Video().at(column, row) == Outside);
    }
  toolkit::WindowClose(window);
  return 0;
}
