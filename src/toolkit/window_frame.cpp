#include "toolkit/window_frame.h"

#include <algorithm>

#include "toolkit/explode.h"

namespace vedo::toolkit {

using namespace platform;

void WindowReframe(Rect rect, const FrameSet& frame, std::uint8_t frameAttr,
                   std::uint8_t headerAttr, std::string_view header) {
  DrawFrame(rect, frame, frameAttr);
  const int room = rect.width() - 2;
  if (header.empty() || room <= 0) return;
  // The header stands between the corners: cut to fit, then centred.
  header = header.substr(0, std::min<std::size_t>(header.size(), room));
  const int column = rect.left + (rect.width() - static_cast<int>(header.size())) / 2;
  PutText(header, column, rect.top, headerAttr);
}

}  // namespace vedo::toolkit
