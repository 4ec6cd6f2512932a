// A fresh pick list (keys, mouse support, the settings it is given) on a fresh console, and
// items named "Item 1", "Item 2", ... for the list tests.
#pragma once

#include <string>

#include "support/console_fixture.h"
#include "support/input_script.h"
#include "support/keys.h"
#include "toolkit/pick_list.h"

namespace vedo::testing {

inline constexpr toolkit::PickColours kPickColours = {0x71, 0x70, 0x74, 0x1F, 0x00, 0x00};
inline constexpr std::uint8_t ItemAttr = 0x71, kPickFrameAttr = 0x70, kBarAttr = 0x1F;

inline std::string ItemName(std::uint16_t item) {
  return "Item " + std::to_string(item);
}

class PickTest : public ConsoleTest {
 protected:
  void SetUp() override {
    ConsoleTest::SetUp();
    toolkit::ResetPickListForTests();
  }
  void TearDown() override {
    toolkit::ResetPickListForTests();
    ConsoleTest::TearDown();
  }

  // PickFromNewWindow over the script; the result, with choice and the end
  // command left in the fixture.
  bool Pick(int count, int xLow, int yLow, int xHigh, int yHigh, std::vector<Step> steps,
            std::uint16_t start = 1, const toolkit::PickItemText& text = ItemName) {
    choice = start;
    return RunScripted(console, std::move(steps), [&] {
      return toolkit::PickFromNewWindow(text, static_cast<std::uint16_t>(count), xLow, yLow, xHigh,
                                        yHigh, true, kPickColours, "Hd", choice, settings);
    });
  }

  std::uint16_t choice = 0;
  toolkit::PickSettings settings;  // what the next pick is given
};

}  // namespace vedo::testing
