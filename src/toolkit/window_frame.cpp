/*
 * Draws a frame and then writes the header over its top row.
 */
#include "toolkit/window_frame.h"

#include <algorithm>

#include "toolkit/explode.h"

namespace vedo::toolkit {

using namespace platform;

void DrawCentredHeader(Rect box, std::string_view header, int room, std::uint8_t attr) {
  // A negative room would turn into a huge size_t in the min below and cut nothing.
  if (header.empty() || room <= 0) return;
  header = header.substr(0, std::min<std::size_t>(header.size(), room));
  // An odd gap leaves its spare cell on the right: 5 characters in a 20-wide box at column 10
  // start at 10 + 15 / 2 = 17.
  const int column = box.left + (box.width() - static_cast<int>(header.size())) / 2;
  PutText(header, column, box.top, attr);
}

void WindowReframe(Rect rect, const FrameSet& frame, std::uint8_t frameAttr,
                   std::uint8_t headerAttr, std::string_view header) {
  DrawFrame(rect, frame, frameAttr);
  DrawCentredHeader(rect, header, rect.width() - 2, headerAttr);
}

}  // namespace vedo::toolkit
