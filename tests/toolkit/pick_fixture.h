// A fresh pick list (key table, key reader, the settings it is given) on a fresh console, and
// items named "Item 1", "Item 2", ... for the list tests.
#pragma once

#include <string>

#include "support/console_fixture.h"
#include "support/input_script.h"
#include "support/keys.h"
#include "toolkit/pick_list.h"

namespace vedo::testing {

inline constexpr toolkit::PickColours FixtureColours = {0x71, 0x70, 0x74, 0x1F, 0x00, 0x00};
inline constexpr std::uint8_t ItemAttr = 0x71, PickFrameAttr = 0x70, BarAttr = 0x1F;

inline std::string ItemName(std::uint16_t item) {
  return "Item " + std::to_string(item);
}

class PickTest : public ConsoleTest {
 protected:
  // The key table and reader as a list starts with.
  void FreshPick() {
    keys = toolkit::DefaultPickKeys;
    reader = {};
    endCommand = toolkit::PickQuit;
  }
  toolkit::PickInput Input() const { return {toolkit::PickKeyTable(keys), reader}; }

  // PickFromNewWindow over the script; whether it chose, with choice and the
  // end command left in the fixture.
  bool Pick(int count, int xLow, int yLow, int xHigh, int yHigh, std::vector<Step> steps,
            std::uint16_t start = 1, const toolkit::PickItemText& text = ItemName) {
    choice = start;
    endCommand = RunScripted(console, std::move(steps), [&] {
      return toolkit::PickFromNewWindow(text, static_cast<std::uint16_t>(count), xLow, yLow, xHigh,
                                        yHigh, true, FixtureColours, "Hd", choice, settings,
                                        platform::ToolkitDefaultFrame, Input());
    });
    return endCommand != toolkit::PickNone;
  }

  std::uint16_t choice = 0;
  toolkit::PickSettings settings;                         // what the next pick is given
  toolkit::PickKeyBytes keys = toolkit::DefaultPickKeys;  // ... its key table
  platform::KeyReader reader;  // ... how it reads keys: platform::AttachMouse gives it the mouse
  toolkit::PickEndCommand endCommand = toolkit::PickQuit;  // how the last one ended
};

}  // namespace vedo::testing
