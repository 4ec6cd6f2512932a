// Creating, showing, selecting and closing framed windows.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/rect.h"
#include "platform/text.h"
#include "toolkit/framed_window.h"

namespace vedo::toolkit {

// Builds a window with the frame set given (the toolkit's own unless told);
// draws nothing. False only when there is no memory for it.
bool WindowCreate(std::unique_ptr<FramedWindow>& window, platform::Rect rect, std::uint8_t flags,
                  std::uint8_t windowAttr, std::uint8_t frameAttr, std::uint8_t headerAttr,
                  std::string_view header,
                  const platform::FrameSet& frame = platform::ToolkitDefaultFrame);
// Saves what lies beneath, opens with the animation, draws frame, header,
// interior and shadow, and makes the window current with the cursor at (1, 1).
// False, with nothing drawn, for a window already shown or a rectangle that
// is not wholly on the screen.
bool WindowShow(FramedWindow& window);
// Takes the window away, restores the screen and the previous window's
// state, and releases it. A window lower in the stack may be closed too: the
// windows above it stay as they are and will still restore exactly; the
// current window is kept unless it is the one closed.
void WindowClose(std::unique_ptr<FramedWindow>& window);
// Makes a shown window the top and current one again, with its cursor and
// text attribute; a covered window is brought to the front.
bool WindowSelect(FramedWindow& window);

// A box the program cannot go on without, written with designated
// initialisers: ShowWindowOrHalt({.rect = {8, 18, 40, 20}, .windowAttr = 0x4F, ...}).
struct WindowSetup {
  platform::Rect rect{};
  std::uint8_t flags = WindowAllFlags;
  std::uint8_t windowAttr = 0x07;
  std::uint8_t frameAttr = 0x07;
  std::uint8_t headerAttr = 0x07;
  std::string_view header;
  std::optional<platform::FrameSet> frame;  // none: the toolkit's own frame set
};
// Creates and shows the window; when it cannot be created or shown the
// program ends there (Halt(0)).
std::unique_ptr<FramedWindow> ShowWindowOrHalt(const WindowSetup& setup);

}  // namespace vedo::toolkit
