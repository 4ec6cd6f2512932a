// The pick list: the user chooses one of a numbered set of items with a
// highlight bar, the keys of PickKeyTable and the mouse. The items are the
// caller's: the list asks for an item's text each time it draws it.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/key_reader.h"
#include "platform/text.h"
#include "toolkit/pick_keys.h"
#include "toolkit/pick_settings.h"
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

// How a choosing reads its keys: the table it looks them up in, and the key
// reader, which takes mouse buttons as keys once its owner has attached the
// mouse to it (platform::AttachMouse).
struct PickInput {
  platform::CommandKeyTable keys = PickKeyTable();
  platform::KeyReader reader;
};

// How a choosing ended: PickSelect, PickQuit, or 14..17; PickNone when it
// could not choose at all.
using PickEndCommand = std::uint8_t;

// A window of the list's own, as wide as XLow..XHigh and as tall as the
// items need (YHigh below YLow: limited only by the items and the screen),
// framed with frame when framed.
// PickNone, with the screen unchanged, when no row would show or the window
// cannot be made; otherwise the window is gone again afterwards.
PickEndCommand PickFromNewWindow(const PickItemText& itemText, std::uint16_t itemCount, int xLow,
                                 int yLow, int xHigh, int yHigh, bool framed,
                                 const PickColours& colours, std::string_view header,
                                 std::uint16_t& choice, const PickSettings& settings = {},
                                 const platform::FrameSet& frame = platform::ToolkitDefaultFrame,
                                 const PickInput& input = {});
// In a window already shown, which keeps the items and the highlight as
// they were at the end.
PickEndCommand PickInWindow(FramedWindow& window, const PickItemText& itemText,
                            std::uint16_t itemCount, const PickColours& colours,
                            std::uint16_t& choice, std::uint16_t& barRow,
                            const PickSettings& settings = {}, const PickInput& input = {});

}  // namespace vedo::toolkit
