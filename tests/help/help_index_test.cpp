// The topic index: inside the topic window, with its way back to the topic,
// and in a window of its own from PickFromHelpIndex.
#include <gtest/gtest.h>

#include "help/viewer_fixture.h"
#include "platform/mouse.h"

namespace vedo::testing {
namespace {

using namespace keys;

// An index entry at a row of the topic window's interior (columns 9..46).
Check EntryIs(int row, const std::string& name, std::uint8_t attr) {
  // The check runs later, when the script reaches it, so name, row and colour are captured by
  // value. 38 is the interior, 40 columns less the two frame lines; testing both end cells shows
  // that the bar spans the full width.
  return Checkpoint("entry " + name, [=] {
    std::string text = " " + name;
    text.resize(38, ' ');
    EXPECT_EQ(TextAt(9, row, 38), text);
    EXPECT_EQ(AttrAt(9, row), attr);
    EXPECT_EQ(AttrAt(46, row), attr);
  });
}

Check IndexHeaderShown() {
  // " ♥ " centred on the 40 columns from 8: column 8 + 37 / 2.
  return Checkpoint("index header", [] {
    EXPECT_EQ(TextAt(26, 5, 3), " ♥ ");
    EXPECT_EQ(AttrAt(26, 5), HeaderColour);
    EXPECT_EQ(TextAt(24, 5, 2), "══") << "the topic's header is gone";
  });
}

TEST_F(HelpViewerTest, IndexInTheTopicWindowAndBackToTheTopic) {
  Open();
  EXPECT_TRUE(Show(1, {K(Right),
                       K(F1),
                       IndexHeaderShown(),
                       EntryIs(6, "Three", SelectedColour),
                       EntryIs(7, "Intro", TextColour),
                       EntryIs(8, "Two", TextColour),
                       EntryIs(9, "", TextColour),
                       K(Down),
                       EntryIs(7, "Intro", SelectedColour),
                       K(AltF1),
                       HeaderIs("Intro"),
                       TextAt(10, 7, "See Two and Three"),
                       CellIs("same selection", 22, 7, "T", SelectedColour),
                       CellIs("others plain", 14, 7, "T", Ref),
                       K(F1),
                       K(Down),
                       K(Down),
                       K(Enter),
                       HeaderIs("Two"),
                       TextAt(10, 6, "Page two"),
                       K(AltF1),
                       HeaderIs("Intro"),
                       CellIs("pushed with its selection", 22, 7, "T", SelectedColour),
                       K(F1),
                       K(Esc)}));
  // The way back to the topic exists only while the index is shown: in the
  // index window of its own Alt-F1 is no way out.
  EXPECT_EQ(PickTopic({K(AltF1), K(Enter)}), 3);
}

TEST_F(HelpViewerTest, IndexNeedsEntriesAndColumns) {
  Open(SmallHelp(), {});
  EXPECT_TRUE(Show(1, {K(F1), HeaderIs("Intro"), K(Esc)}));
  help::CloseHelpFile(handle);
  // Names of 15 characters do not fit twice into 40 - 4 columns but once.
  Open();
  EXPECT_EQ(handle.file->IndexColumns, 1);
}

TEST_F(HelpViewerTest, PickHelpTopicWindowAsTallAsTheIndex) {
  Open();
  const Screen busy = FillBusyScreen();
  // NameSize 16: columns 10..28; three entries: rows 13..17.
  EXPECT_EQ(PickTopic({Checkpoint("index window",
                                  [] {
                                    EXPECT_EQ(TextAt(10, 13, 19), "╒═══════ ♥ ═══════╕");
                                    EXPECT_EQ(TextAt(10, 14, 19), "░ Three           ░");
                                    EXPECT_EQ(TextAt(10, 16, 19), "░ Two             ░");
                                    EXPECT_EQ(TextAt(10, 17, 19), "╘═════════════════╛");
                                    EXPECT_EQ(AttrAt(11, 14), SelectedColour);
                                    EXPECT_EQ(AttrAt(11, 15), TextColour);
                                    EXPECT_EQ(AttrAt(10, 15), FrameColour);
                                    EXPECT_EQ(AttrAt(20, 13), HeaderColour);
                                  }),
                       K(Down), K(Enter)}),
            1);
  EXPECT_TRUE(ChangedCells(busy, Snapshot()).empty());
  EXPECT_EQ(PickTopic({K(Esc)}), 0);
  EXPECT_EQ(PickTopic({K(End), K(Enter)}), 2);
}

TEST_F(HelpViewerTest, PickHelpTopicWithoutIndexOpensNothing) {
  Open(SmallHelp(), {});
  const Screen busy = FillBusyScreen();
  // The empty script supplies no key, so the call has to return before it waits for one.
  EXPECT_EQ(PickTopic({}), 0);
  EXPECT_TRUE(ChangedCells(busy, Snapshot()).empty());
}

TEST_F(HelpViewerTest, PickHelpTopicWithTheMouse) {
  console.SetMousePresent(true);
  help::AttachHelpMouse(handle);
  Open();
  EXPECT_EQ(PickTopic({C(14, 16), C(14, 16)}), 2);
  EXPECT_TRUE(help::HelpMouseAttached(handle));
  EXPECT_TRUE(platform::MouseEventsEnabled());
  EXPECT_EQ(PickTopic({C(14, 16, platform::RightButton)}), 0);
}

TEST_F(HelpViewerTest, LeavingFromTheIndexAddsNothingToTheHistory) {
  Open();
  // Esc in the index ends Show without putting Intro on the history, whereas Esc on a topic does
  // record it: that is why Alt-F1 in the third call leads to Three.
  EXPECT_TRUE(Show(1, {K(Right), K(F1), IndexHeaderShown(), K(Esc)}));
  // Nothing to go back to: Alt-F1 stays on the topic shown.
  EXPECT_TRUE(Show(3, {K(AltF1), HeaderIs("Three"), TextAt(10, 6, "Line 1 "), K(Esc)}));
  EXPECT_TRUE(Show(1, {K(AltF1), HeaderIs("Three"), K(Esc)})) << "the Esc before was pushed";
}

// While it lives, no table of the open help file can be read.
struct FailingBlocks {
  explicit FailingBlocks(help::HelpHandle& handle) : reader(handle.file->reader) {
    reader.Allocate = [](std::vector<std::uint8_t>&, std::size_t) { return false; };
  }
  ~FailingBlocks() { reader.Allocate = help::AllocateHelpBlock; }
  help::HelpReader& reader;
};

TEST_F(HelpViewerTest, IndexTablesThatCannotBeReadShowNoIndex) {
  Open();
  FailingBlocks failing(handle);
  const Screen busy = FillBusyScreen();
  EXPECT_EQ(PickTopic({}), 0);
  EXPECT_TRUE(PickFromIndex({}).unreadable);
  EXPECT_TRUE(ChangedCells(busy, Snapshot()).empty());
  EXPECT_TRUE(Show(1, {K(F1), HeaderIs("Intro"), TextAt(10, 7, "See Two and Three"),
                       CellIs("selection kept", 14, 7, "T", SelectedColour), K(Right), K(Enter),
                       HeaderIs("Three"), K(Esc)}));
}

TEST_F(HelpViewerTest, AFileWithoutAnIndexHasNoUnreadableOne) {
  Open(SmallHelp(), {});
  FailingBlocks failing(handle);
  EXPECT_FALSE(PickFromIndex({}).unreadable);
}

// An entry of 0 or past the topics costs only itself; the others keep
// their order.
TEST_F(HelpViewerTest, IndexEntriesThatNameNoTopicAreLeftOut) {
  Open(SmallHelp(), {3, 0, 1, 99, 2});
  // Topic 0 alone is ambiguous; unreadable tells a list left with Esc from an index that could not
  // be shown.
  const help::HelpIndexPick left = PickFromIndex({K(Esc)});
  EXPECT_EQ(left.topic, 0);
  EXPECT_FALSE(left.unreadable) << "left, not unreadable";
  EXPECT_EQ(PickTopic({K(Enter)}), 3);
  EXPECT_EQ(PickTopic({K(Down), K(Enter)}), 1);
  EXPECT_EQ(PickTopic({K(Down), K(Down), K(Enter)}), 2);
  EXPECT_TRUE(Show(1, {K(F1), K(Down), K(Down), K(Enter), HeaderIs("Two"), K(Esc)}));

  help::CloseHelpFile(handle);
  // With both words dropped nothing is left to show, and this counts as unreadable; PickTopic
  // reports the same 0 as for Esc.
  Open(SmallHelp(), {0, 99});
  const help::HelpIndexPick none = PickFromIndex({});
  EXPECT_EQ(none.topic, 0);
  EXPECT_TRUE(none.unreadable);
  EXPECT_EQ(PickTopic({}), 0);
  help::CloseHelpFile(handle);
  Open(SmallHelp(), {});
  EXPECT_FALSE(PickFromIndex({}).unreadable) << "no index is not an unreadable one";
}

TEST_F(HelpViewerTest, IndexInAsManyColumnsAsAskedFor) {
  // Names of NameSize 16 fit twice into 40 - 4 columns: two columns of 19
  // inside the topic window, filled column by column.
  const std::string path =
      scratch.Write("vedo.HLP", help::testing::BuildHelpFile(SmallHelp(), {3, 1, 2}));
  ASSERT_EQ(help::OpenHelpFile(path, "", help::HelpWindow.xLow, help::HelpWindow.yLow,
                               help::HelpWindow.yHigh, 2, FixtureHelpColours, handle),
            0);
  ASSERT_EQ(handle.file->IndexColumns, 2);
  EXPECT_TRUE(Show(1, {K(F1),
                       Checkpoint("two columns",
                                  [] {
                                    EXPECT_EQ(TextAt(9, 6, 19), " Three             ");
                                    EXPECT_EQ(TextAt(28, 6, 4), " Two");
                                    EXPECT_EQ(TextAt(9, 7, 6), " Intro");
                                  }),
                       K(Right), K(Enter), HeaderIs("Two"), K(Esc)}));
  // A window of its own: XLow + columns x (NameSize + 1) + 1 = column 45.
  EXPECT_EQ(RunScripted(console,
                        {Checkpoint("two columns in a window of its own",
                                    [] {
                                      EXPECT_EQ(TextAt(45, 13, 1), "╕");
                                      EXPECT_EQ(TextAt(10, 14, 7), "░ Three");
                                      EXPECT_EQ(TextAt(28, 14, 4), " Two");
                                    }),
                         K(Right), K(Enter)},
                        [&] { return help::PickFromHelpIndex(handle, 10, 13, 9, 2).topic; }),
            2);
}

}  // namespace
}  // namespace vedo::testing
