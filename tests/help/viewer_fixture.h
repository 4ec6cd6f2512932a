// The help viewer on a scripted console, with a small help file:
//
//   1 Intro   "Hello ^bright^ world" / "See [Two] and [Three]" / "Next [again->2]"
//   2 Two     "Page two" / "[broken->4]" / "[ping->6]"
//   3 Three   30 lines "Line 1".."Line 30": three pages
//   4 Empty   no text
//   5 Blank   an empty text
//   6 Ping    [pong->7]      7 Pong    [ping->6]
//   index: Three, Intro, Two
//
// The topic window lies at columns 8..47, rows 5..20 (WindowWidth 40): the
// interior is columns 9..46, rows 6..19, and text column 2 is screen column 10.
#pragma once

#include <string>
#include <vector>

#include "help/file/help_window.h"
#include "help/help_search.h"
#include "help/help_test_file.h"
#include "help/help_viewer.h"
#include "support/busy_screen.h"
#include "support/console_fixture.h"
#include "support/input_script.h"
#include "support/keys.h"
#include "toolkit/pick_list.h"
#include "toolkit/window.h"

namespace vedo::testing {

inline constexpr help::HelpColourSet FixtureHelpColours = {0x71, 0x70, 0x74, 0x1F,
                                                     0x30, 0x4E, 0x2E, 0x6F};
inline constexpr std::uint8_t FrameColour = 0x71, TextColour = 0x70, HeaderColour = 0x74, SelectedColour = 0x1F,
                              Ref = 0x30, High1 = 0x4E, High2 = 0x2E, High3 = 0x6F;

inline std::string ThirtyLines() {
  std::string text;
  for (int i = 1; i <= 30; ++i) text += (i > 1 ? "\r" : "") + ("Line " + std::to_string(i));
  return text;
}

inline std::vector<help::testing::TestTopic> SmallHelp() {
  using help::testing::Link;
  return {
      {"Intro",
       "Hello \x01"
       "bright\x01 world\rSee " +
           Link(2, "Two") + " and " + Link(3, "Three") + "\rNext " + Link(2, "again")},
      {"Two", "Page two\r" + Link(4, "broken") + "\r" + Link(6, "ping")},
      {"Three", ThirtyLines()},
      {"Empty", "", true},
      {"Blank", ""},
      {"Ping", Link(7, "pong")},
      {"Pong", Link(6, "ping")},
  };
}

class HelpViewerTest : public ConsoleTest {
 protected:
  void SetUp() override {
    ConsoleTest::SetUp();
    console.SetMousePresent(false);
  }
  void TearDown() override {
    help::CloseHelpFile(handle);
    ConsoleTest::TearDown();
  }

  void Open(const std::vector<help::testing::TestTopic>& topics = SmallHelp(),
            const std::vector<std::uint16_t>& index = {3, 1, 2}, std::uint8_t width = 40) {
    const std::string path =
        scratch.Write("vedo.HLP", help::testing::BuildHelpFile(topics, index, width));
    ASSERT_EQ(help::OpenHelpFile(path, "", help::HelpWindow.xLow, help::HelpWindow.yLow,
                                 help::HelpWindow.yHigh, 1, FixtureHelpColours, handle),
              0);
    // The program's help is always framed; a test may open it without.
    if (!framed) handle.file->Framed = handle.file->PageHint = handle.file->ScrollBar = false;
  }

  bool Show(std::uint16_t topic, std::vector<Step> steps) {
    return RunScripted(console, std::move(steps),
                       [&] { return help::ShowHelpTopic(handle, topic); });
  }
  std::uint16_t PickTopic(std::vector<Step> steps) {
    return RunScripted(console, std::move(steps),
                       [&] { return help::PickFromHelpIndex(handle, 10, 13, 9, 1).topic; });
  }
  help::HelpIndexPick PickFromIndex(std::vector<Step> steps) {
    return RunScripted(console, std::move(steps),
                       [&] { return help::PickFromHelpIndex(handle, 10, 13, 9, 1); });
  }

  help::testing::ScratchDir scratch;
  help::HelpHandle handle;
  bool framed = true;
};

// The cell's character and attribute.
inline Check CellIs(const char* name, int column, int row, const std::string& glyph,
                    std::uint8_t attr) {
  return Checkpoint(name, [=] {
    EXPECT_EQ(TextAt(column, row, 1), glyph) << column << "," << row;
    EXPECT_EQ(AttrAt(column, row), attr) << column << "," << row;
  });
}

// The topic's name in the header of the window at columns 8..47.
inline Check HeaderIs(const std::string& name) {
  return Checkpoint("header " + name, [=] {
    const std::string header = " " + name + " ";
    const int column = 8 + (40 - static_cast<int>(header.size())) / 2;
    EXPECT_EQ(TextAt(column, 5, static_cast<int>(header.size())), header);
    EXPECT_EQ(AttrAt(column, 5), HeaderColour);
  });
}

inline Check TextAt(int column, int row, const std::string& text) {
  return Checkpoint("text " + text,
                    [=] { EXPECT_EQ(TextAt(column, row, static_cast<int>(text.size())), text); });
}

}  // namespace vedo::testing
