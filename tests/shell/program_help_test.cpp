// The program with a help file: the introduction from the bar and the
// topic index on F1 in the menu, each giving the menu back as it was.
#include <gtest/gtest.h>

#include "help/help_search.h"
#include "help/help_test_file.h"
#include "help/help_viewer.h"
#include "menu/menu_engine.h"
#include "menu/menu_tree.h"
#include "platform/cp866.h"
#include "platform/screen.h"
#include "shell/program.h"
#include "support/busy_screen.h"
#include "support/console_fixture.h"
#include "support/fresh_windows.h"
#include "support/input_script.h"
#include "support/keys.h"
#include "toolkit/window.h"

namespace vedo::shell {
namespace {

using namespace vedo::testing::keys;
using namespace platform::literals;
using vedo::testing::AttrAt;
using vedo::testing::Checkpoint;
using vedo::testing::K;
using vedo::testing::RowText;
using vedo::testing::Screen;
using vedo::testing::Snapshot;
using vedo::testing::Step;
using vedo::testing::TextAt;

// Searches row by row, counting rows from 1, so a text broken over two rows is not found. It suits
// a check that a box appeared, wherever it stands.
bool ScreenHas(const std::string& text) {
  for (int row = 1; row <= platform::ScreenHeight; ++row)
    if (RowText(row).find(text) != std::string::npos) return true;
  return false;
}

class ProgramHelpTest : public vedo::testing::ConsoleTest {
 protected:
  // Topic numbers in the index count from 1, so {1, 2, 4} lists Intro, Keys and Gone and leaves
  // out Rows. Gone carries the extra flag and is the topic that later cannot be shown.
  void SetUp() override {
    ConsoleTest::SetUp();
    vedo::testing::ForgetWindows();
    console.SetMousePresent(false);
    // The help file beside the program: four topics, the index lists three.
    scratch.Write("vedo.HLP", help::testing::BuildHelpFile(
                                  {{"Intro", "Welcome\rSee " + help::testing::Link(2, "Keys")},
                                   {"Keys", "About keys"},
                                   {"Rows", "About rows"},
                                   {"Gone", "", true}},
                                  {1, 2, 4}));
  }

  // Returns the program's exit code. The directory passed in holds the help file, so no problem
  // box comes first and a script can begin with a menu key.
  int Run(std::vector<Step> steps) {
    return vedo::testing::RunScripted(console, std::move(steps),
                                      [&] { return RunProgram(scratch.path()); });
  }

  help::testing::ScratchDir scratch;
  Screen menuScreen{};
};

TEST_F(ProgramHelpTest, IntroductionFromTheBarAndBackToTheMenu) {
  // Enter takes the first bar entry, the next Enter follows the selected reference to Keys, Alt-F1
  // steps back to Intro and Esc returns to the menu. Left then wraps round to the exit entry,
  // where Enter ends the run.
  EXPECT_EQ(
      Run({Checkpoint("menu without a problem box",
                      [this] {
                        EXPECT_EQ(TextAt(5, 2, 12), " Знакомство ");
                        menuScreen = Snapshot();
                      }),
           K(Enter),
           Checkpoint("the introduction",
                      [] {
                        EXPECT_EQ(TextAt(24, 5, 7), " Intro ");
                        EXPECT_EQ(TextAt(10, 6, 7), "Welcome");
                        EXPECT_EQ(AttrAt(10, 6), 0x70);
                        // The line reads "See Keys" from column 10, so the reference begins at 10
                        // + 4 = 14.
                        EXPECT_EQ(AttrAt(14, 7), 0x1F) << "the reference selected";
                      }),
           K(Enter), Checkpoint("followed", [] { EXPECT_EQ(TextAt(25, 5, 6), " Keys "); }),
           K(AltF1), Checkpoint("back", [] { EXPECT_EQ(TextAt(24, 5, 7), " Intro "); }), K(Esc),
           Checkpoint(
               "the menu as it was",
               [this] { EXPECT_TRUE(testing::ChangedCells(menuScreen, Snapshot()).empty()); }),
           K(Left), K(Enter)}),
      0);
}

// The help file is opened for a topic window from column 8 and rows 5 to 20,
// whose index lists its topics in one column although two would fit.
TEST_F(ProgramHelpTest, TopicWindowStandsOnRowsFiveToTwentyWithAOneColumnIndex) {
  EXPECT_EQ(Run({K(Enter),
                 Checkpoint("the introduction's window",
                            [] {
                              // The blank at column 7 pins the frame's left edge to column 8, and
                              // the blank row 21 shows that nothing is printed below the bottom
                              // edge.
                              EXPECT_EQ(TextAt(7, 5, 2), " ╒");
                              EXPECT_EQ(TextAt(7, 20, 2), " ╘");
                              EXPECT_EQ(TextAt(8, 21, 40), std::string(40, ' '));
                            }),
                 K(F1),
                 Checkpoint("the index inside it",
                            [] {
                              // The index keeps the window's rows 5 to 20 although it has three
                              // entries, which stand on the consecutive rows 6, 7 and 8.
                              EXPECT_EQ(TextAt(8, 5, 1), "╒");
                              EXPECT_EQ(TextAt(8, 6, 20), "░ Intro             ");
                              EXPECT_EQ(TextAt(8, 7, 20), "░ Keys              ");
                              EXPECT_EQ(TextAt(8, 8, 20), "░ Gone              ");
                              EXPECT_EQ(TextAt(8, 20, 1), "╘");
                            }),
                 K(Esc), K(Left), K(Enter)}),
            0);
}

// The help viewer draws in the shell's colours: frame, text, header, the
// selected and the other cross-references, and the three highlights.
TEST_F(ProgramHelpTest, TopicIsDrawnInTheHelpColours) {
  // Replaces the file written by SetUp, so it has to come before Run. Both references lead to
  // topic 2; two are needed because one is selected and the other is not. The marks \x01 to \x03
  // take no screen cell.
  scratch.Write("vedo.HLP", help::testing::BuildHelpFile(
                                {{"Intro", "See " + help::testing::Link(2, "Keys") + " " +
                                               help::testing::Link(2, "Rows") +
                                               "\r\x01one\x01 \x02two\x02 \x03three\x03"},
                                 {"Keys", "About keys"}},
                                {1, 2}));
  EXPECT_EQ(Run({K(Enter),
                 Checkpoint("the introduction",
                            [] {
                              EXPECT_EQ(TextAt(10, 6, 13), "See Keys Rows");
                              EXPECT_EQ(TextAt(10, 7, 13), "one two three");
                              struct Cell {
                                int column, row;
                                std::uint8_t attr;
                              };
                              // Both lines start at column 10, which puts the references at 14 and
                              // 19 and the highlights at 10, 14 and 18. Cell (24, 5) belongs to
                              // the title, and (30, 10) is empty ground inside the window.
                              for (const Cell& cell :
                                   {Cell{8, 5, 0x71}, Cell{8, 12, 0x71}, Cell{24, 5, 0x74},
                                    Cell{10, 6, 0x70}, Cell{14, 6, 0x1F}, Cell{19, 6, 0x71},
                                    Cell{10, 7, 0x71}, Cell{14, 7, 0x74}, Cell{18, 7, 0x7F},
                                    Cell{30, 10, 0x70}})
                                EXPECT_EQ(AttrAt(cell.column, cell.row), cell.attr)
                                    << cell.column << "," << cell.row;
                            }),
                 K(Esc), K(Left), K(Enter)}),
            0);
}

TEST_F(ProgramHelpTest, IndexFromTheMenuIsAsTallAsItsEntries) {
  // Esc in a topic goes back to the index, not to the menu. End moves to the last entry, Gone,
  // whose problem box Enter answers; the index then returns, and one more Esc closes it.
  EXPECT_EQ(
      Run({Checkpoint("menu", [this] { menuScreen = Snapshot(); }), K(F1),
           Checkpoint("index at (10, 13), three entries",
                      [] {
                        // Three entries on rows 14 to 16 put the frame on rows 13 and 17, five
                        // rows in total, unlike the index inside a topic window.
                        EXPECT_EQ(TextAt(10, 13, 19), "╒═══════ ♥ ═══════╕");
                        EXPECT_EQ(TextAt(10, 14, 19), "░ Intro           ░");
                        EXPECT_EQ(TextAt(10, 16, 19), "░ Gone            ░");
                        EXPECT_EQ(TextAt(10, 17, 19), "╘═════════════════╛");
                      }),
           K(Down), K(Enter),
           Checkpoint("the topic chosen", [] { EXPECT_EQ(TextAt(25, 5, 6), " Keys "); }), K(Esc),
           Checkpoint("the index again", [] { EXPECT_EQ(TextAt(10, 14, 8), "░ Intro "); }), K(End),
           K(Enter),
           Checkpoint("a topic that cannot be shown",
                      [] { EXPECT_TRUE(ScreenHas(" Проблемы с показом HELP-текста ")); }),
           K(Enter),
           Checkpoint("the index after the problem box",
                      [] { EXPECT_EQ(TextAt(10, 14, 8), "░ Intro "); }),
           K(Esc),
           Checkpoint(
               "the menu as it was",
               [this] { EXPECT_TRUE(testing::ChangedCells(menuScreen, Snapshot()).empty()); }),
           K(Left), K(Enter)}),
      0);
}

}  // namespace
}  // namespace vedo::shell
