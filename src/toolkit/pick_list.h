// The pick list: the user chooses one of a numbered set of items with a
// highlight bar, the keys of PickKeyTable and the mouse. The items are the
// caller's: the list asks for an item's text each time it draws it.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "toolkit/pick_keys.h"
#include "toolkit/pick_settings.h"
#include "platform/text.h"
#include "toolkit/window.h"

namespace vedo::toolkit {

// The text of an item, 1..count.
using PickItemText = std::function<std::string(std::uint16_t item)>;

// Items, frame, header, highlighted item, and two the list carries unused.
using PickColours = std::array<std::uint8_t, 6>;
enum PickColourRole : std::uint8_t {
  PickItemsColour = 0,
  PickFrameColour = 1,
  PickHeaderColour = 2,
  PickHighlightColour = 3,
};

// A window of the list's own, as wide as XLow..XHigh and as tall as the
// items need (YHigh below YLow: limited only by the items and the screen),
// framed with frame when framed.
// False, with the screen unchanged, when no row would show or the window
// cannot be made; otherwise the window is gone again afterwards and
// PickEndCommand says how the choosing ended.
bool PickFromNewWindow(const PickItemText& itemText, std::uint16_t itemCount, int xLow, int yLow,
                       int xHigh, int yHigh, bool framed, const PickColours& colours,
                       std::string_view header, std::uint16_t& choice,
                       const PickSettings& settings = {},
                       const platform::FrameSet& frame = platform::ToolkitDefaultFrame);
// In a window already shown, which keeps the items and the highlight as
// they were at the end.
void PickInWindow(FramedWindow& window, const PickItemText& itemText, std::uint16_t itemCount,
                  const PickColours& colours, std::uint16_t& choice, std::uint16_t& barRow,
                  const PickSettings& settings = {});
// How the last choosing ended: PickSelect, PickQuit, or 14..17; PickNone
// when the last call could not choose at all.
std::uint8_t PickEndCommand();

// With a mouse driver the list takes mouse buttons as keys.
void AttachPickMouse();
void DetachPickMouse();
bool PickMouseAttached();

void ResetPickListForTests();

}  // namespace vedo::toolkit
