// A small menu for the engine's tests, with a colour for every role so that
// each cell shows which role drew it:
//
//   bar at (1,1), no frame:  " Aa " 2–5 → column A   " Bb " 7–10   " Жж " 12–15 → column C
//   column A 2–10 × 3–8, single line, header "Hd": Alpha 11, Beta 12 → column B, Gamma 13, ёлка 14
//   column B 8–14 × 6–10, blank frame:            One 121, Two 122 → column D, Три 123
//   column D 13–20 × 8–10, blank frame:           Deep 1221
//   column C 12–20 × 3–7, single line:            Xray 31, Xenon 32, Yak 33
#pragma once

#include "menu/menu.h"
#include "platform/cp866.h"
#include "platform/mouse.h"
#include "platform/screen.h"
#include "support/busy_screen.h"
#include "support/console_fixture.h"
#include "support/input_script.h"
#include "support/keys.h"

namespace vedo::testing {

inline constexpr menu::MenuColours TestColours = {0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18};
inline constexpr std::uint8_t FrameAttr = 0x11, HeaderAttr = 0x12, EntryAttr = 0x13,
                              SelectedAttr = 0x14, LetterAttr = 0x15, HelpAttr = 0x16,
                              ShadowAttr = 0x18;

// A bar on row 1 without a frame or a help row: the plainest submenu, for
// tests that build a menu of their own.
inline void AddPlainBar(menu::MenuTree& tree, std::uint8_t left = 1, std::string_view header = {}) {
  menu::AddSubmenu(tree, {.left = left,
                          .top = 1,
                          .helpRow = 0,
                          .orientation = menu::Orientation::Horizontal,
                          .frame = platform::NoFrame,
                          .colours = TestColours,
                          .header = header});
}

inline std::unique_ptr<menu::MenuTree> BuildSmallMenu(
    menu::ItemTextFunction itemText = nullptr, int allocations = menu::UnlimitedAllocations) {
  using namespace platform::literals;
  using menu::Orientation;
  std::bitset<256> chooseKeys;
  chooseKeys.set(' ');
  std::unique_ptr<menu::MenuTree> tree = menu::CreateMenu(chooseKeys, itemText, allocations);
  if (!tree) return nullptr;
  const auto submenu = [&tree](std::uint8_t left, std::uint8_t top, Orientation orientation,
                               const platform::FrameSet& frame, std::string_view header = {}) {
    menu::AddSubmenu(*tree, {.left = left,
                             .top = top,
                             .helpRow = 25,
                             .orientation = orientation,
                             .frame = frame,
                             .colours = TestColours,
                             .header = header});
  };
  // Name, display position, select position, code, help.
  const auto entry = [&tree](std::string_view name, std::uint8_t position, std::uint8_t select,
                             menu::CommandCode code, std::string_view help) {
    menu::AddMenuEntry(*tree, {.name = name,
                               .displayPosition = position,
                               .selectPosition = select,
                               .code = code,
                               .help = help});
  };
  const auto end = [&tree] { menu::EndSubmenu(*tree); };
  submenu(1, 1, Orientation::Horizontal, platform::NoFrame);
  entry(" Aa ", 2, 2, 1, " help A");
  submenu(2, 3, Orientation::Vertical, platform::SingleLineFrame, "Hd");
  entry("Alpha", 1, 1, 11, " help Alpha");
  entry("Beta", 2, 1, 12, " help Beta");
  submenu(8, 6, Orientation::Vertical, platform::BlankFrame);
  entry("One", 1, 1, 121, " help One");
  entry("Two", 2, 1, 122, " help Two");
  submenu(13, 8, Orientation::Vertical, platform::BlankFrame);
  entry("Deep", 1, 1, 1221, " help Deep");
  end();
  entry("Три"_cp, 3, 1, 123, " help Three");
  end();
  entry("Gamma", 3, 1, 13, " help Gamma");
  entry("ёлка"_cp, 4, 1, 14, " help Tree");
  end();
  entry(" Bb ", 7, 2, 2, " help B");
  entry(" Жж "_cp, 12, 2, 3, " help Zh");
  submenu(12, 3, Orientation::Vertical, platform::SingleLineFrame);
  entry("Xray", 1, 1, 31, " help Xray");
  entry("Xenon", 2, 1, 32, " help Xenon");
  entry("Yak", 3, 1, 33, " help Yak");
  end();
  end();
  menu::ResetSelections(*tree);
  menu::AttachMenuMouse(*tree);
  return tree;
}

// A fresh engine and a small menu on a blank screen for every test.
class MenuTest : public ConsoleTest {
 protected:
  void TearDown() override {
    menu::DestroyMenu(tree);
    ConsoleTest::TearDown();
  }
  void Build(menu::ItemTextFunction itemText = nullptr) { tree = BuildSmallMenu(itemText); }

  // Runs the menu, feeding the inputs one at a time as it waits for them.
  menu::MenuChoice Run(const std::vector<Input>& inputs) {
    return RunScript(std::vector<Step>(inputs.begin(), inputs.end()));
  }
  // Inputs mixed with checks, which run when every input before them is done.
  menu::MenuChoice RunScript(std::vector<Step> steps) {
    return RunScripted(console, std::move(steps), [this] { return menu::RunMenu(*tree); });
  }

  std::unique_ptr<menu::MenuTree> tree;
};

}  // namespace vedo::testing
