// Showing topics: the window, page drawing, paging and its hint, moving
// among and following cross-references, the history, and what cannot be
// shown.
#include "help/help_viewer.h"

#include <gtest/gtest.h>

#include "help/viewer_fixture.h"
#include "support/golden_screen.h"

namespace vedo::testing {
namespace {

using namespace keys;
using help::testing::Link;
using help::testing::TestTopic;

TEST_F(HelpViewerTest, WhatCannotBeShownDrawsNothing) {
  Open();
  const Screen busy = FillBusyScreen();
  EXPECT_FALSE(help::ShowHelpTopic(handle, 0));
  EXPECT_FALSE(help::ShowHelpTopic(handle, 8)) << "above TopicCount";
  EXPECT_FALSE(help::ShowHelpTopic(handle, 4)) << "a topic without text";
  help::HelpHandle empty;
  EXPECT_FALSE(help::ShowHelpTopic(empty, 1));
  EXPECT_EQ(help::PickFromHelpIndex(empty, 10, 13, 9, 1).topic, 0);
  help::CloseHelpFile(empty);
  EXPECT_TRUE(ChangedCells(busy, Snapshot()).empty());
}

// The window of the first topic: the name in the header, the track on both
// sides, the text from text column 2 with its highlight, the first
// cross-reference selected and the others marked, and a bottom frame line
// without a page hint, as the topic has one page.
TEST_F(HelpViewerTest, DrawsTheFirstPage) {
  Open();
  const Screen busy = FillBusyScreen();
  // clang-format off
  const Rows text = {
      "╒═══════════════ Intro ════════════════╕",
      "░ Hello bright world                   ░",
      "░ See Two and Three                    ░",
      "░ Next again                           ░",
      "░                                      ░",
      "░                                      ░",
      "░                                      ░",
      "░                                      ░",
      "░                                      ░",
      "░                                      ░",
      "░                                      ░",
      "░                                      ░",
      "░                                      ░",
      "░                                      ░",
      "░                                      ░",
      "╘══════════════════════════════════════╛",
  };
  const Rows attrs = {
      "ffffffffffffffffHHHHHHHfffffffffffffffff",
      "fttttttt111111tttttttttttttttttttttttttf",
      "ftttttSSStttttrrrrrttttttttttttttttttttf",
      "fttttttrrrrrtttttttttttttttttttttttttttf",
      "fttttttttttttttttttttttttttttttttttttttf",
      "fttttttttttttttttttttttttttttttttttttttf",
      "fttttttttttttttttttttttttttttttttttttttf",
      "fttttttttttttttttttttttttttttttttttttttf",
      "fttttttttttttttttttttttttttttttttttttttf",
      "fttttttttttttttttttttttttttttttttttttttf",
      "fttttttttttttttttttttttttttttttttttttttf",
      "fttttttttttttttttttttttttttttttttttttttf",
      "fttttttttttttttttttttttttttttttttttttttf",
      "fttttttttttttttttttttttttttttttttttttttf",
      "fttttttttttttttttttttttttttttttttttttttf",
      "ffffffffffffffffffffffffffffffffffffffff",
  };
  // clang-format on
  const AttrLegend legend = {{'f', FrameColour},    {'t', TextColour}, {'H', HeaderColour},
                             {'S', SelectedColour}, {'r', Ref},  {'1', High1}};
  constexpr platform::Rect Window{8, 5, 47, 20};
  EXPECT_TRUE(Show(
      1, {Checkpoint("the first page",
                     [&] { ExpectPicture(platform::Video().cells, Window, text, legend, attrs); }),
          K(Esc)}));
  EXPECT_TRUE(ChangedCells(busy, Snapshot()).empty());
}

TEST_F(HelpViewerTest, PagesWithTheirHint) {
  Open();
  auto hint = [](const char* name, const std::string& text) {
    return Checkpoint(name, [=] {
      EXPECT_EQ(TextAt(34, 20, 11), text);
      EXPECT_EQ(AttrAt(34, 20), FrameColour);
    });
  };
  EXPECT_TRUE(Show(3, {TextAt(10, 6, "Line 1 "),
                       TextAt(10, 19, "Line 14"),
                       hint("first", "═════ PgDn "),
                       K(PgDn),
                       TextAt(10, 6, "Line 15"),
                       hint("middle", " PgUp/PgDn "),
                       K(PgDn),
                       TextAt(10, 6, "Line 29"),
                       TextAt(10, 8, "       "),
                       hint("last", " PgUp ═════"),
                       K(PgDn),
                       TextAt(10, 6, "Line 29"),
                       K(Home),
                       TextAt(10, 6, "Line 1 "),
                       K(PgUp),
                       TextAt(10, 6, "Line 1 "),
                       K(End),
                       TextAt(10, 6, "Line 29"),
                       K(CtrlR),
                       TextAt(10, 6, "Line 15"),
                       Keys({CtrlQ, 'r'}),
                       TextAt(10, 6, "Line 1 "),
                       Keys({CtrlQ, CtrlC}),
                       TextAt(10, 6, "Line 29"),
                       K(Esc)}));
}

// The text asks for 25 pages. End must stop at P19, and the hint there must offer PgUp alone, as
// the pages beyond the limit cannot be reached.
TEST_F(HelpViewerTest, NineteenPagesAtMost) {
  std::string text;
  for (int i = 1; i <= 25; ++i) text += "P" + std::to_string(i) + "\f";
  Open({{"Long", text}}, {1});
  EXPECT_TRUE(Show(
      1, {K(End), TextAt(10, 6, "P19"),
          Checkpoint("last hint", [] { EXPECT_EQ(TextAt(34, 20, 11), " PgUp ═════"); }), K(Esc)}));
}

TEST_F(HelpViewerTest, PageHintNeedsSeventeenColumns) {
  for (const std::uint8_t width : {16, 17}) {
    SCOPED_TRACE(width);
    // Two pages are needed here, since a topic of one page has no hint at any width.
    Open({{"W", "a\fb"}}, {1}, width);
    // The hint stands at column XLow + WindowWidth - 14.
    const int column = 8 + width - 14;
    EXPECT_TRUE(Show(1, {Checkpoint("hint",
                                    [=] {
                                      // At width 16 the cells from column 10 stay plain frame
                                      // line; at width 17 the hint appears from column 11.
                                      EXPECT_EQ(TextAt(column, 20, 11),
                                                width == 17 ? "═════ PgDn " : "═══════════");
                                    }),
                         K(Esc)}));
    // The next pass opens another file into the same handle, so this one is closed first.
    help::CloseHelpFile(handle);
  }
}

TEST_F(HelpViewerTest, LongLinesAreCutAtTheLastTextColumn) {
  Open({{"Wide", std::string(50, 'x') + "\r" + Link(1, std::string(40, 'y'))}}, {1});
  // Last text column 37: screen column 45; column 46 is the interior's margin.
  EXPECT_TRUE(Show(1, {CellIs("last x", 45, 6, "x", TextColour), CellIs("margin", 46, 6, " ", TextColour),
                       CellIs("last y", 45, 7, "y", SelectedColour),
                       CellIs("margin after reference", 46, 7, " ", TextColour), K(Right),
                       CellIs("redraw is cut too", 46, 7, " ", TextColour), K(Esc)}));
}

TEST_F(HelpViewerTest, SixNestedAttributesAtMost) {
  // 1, 2, 3, 1, 2, 3 push six levels; the seventh toggle has no effect;
  // then 3 pops back to highlight 2.
  Open({{"Nest",
         "\x01"
         "a\x02"
         "b\x03"
         "c\x01"
         "d\x02"
         "e\x03"
         "f\x01"
         "g\x03"
         "h"}},
       {1});
  const std::uint8_t want[] = {High1, High2, High3, High1, High2, High3, High3, High2};
  EXPECT_TRUE(Show(1, {Checkpoint("attributes",
                                  [&] {
                                    EXPECT_EQ(TextAt(10, 6, 8), "abcdefgh");
                                    for (int i = 0; i < 8; ++i)
                                      EXPECT_EQ(AttrAt(10 + i, 6), want[i]) << "letter " << i;
                                  }),
                       K(Esc)}));
}

TEST_F(HelpViewerTest, SelectionSteps) {
  Open();
  EXPECT_TRUE(Show(1, {K(Right), CellIs("second", 22, 7, "T", SelectedColour),
                       CellIs("first plain again", 14, 7, "T", Ref), K(Right),
                       CellIs("third", 15, 8, "a", SelectedColour), K(CtrlD),
                       CellIs("round to the first", 14, 7, "T", SelectedColour),
                       CellIs("third plain", 15, 8, "a", Ref), K(Left),
                       CellIs("back round to the third", 15, 8, "a", SelectedColour), K(Up),
                       // Up from column 7: the last one at or left of it in the row above.
                       CellIs("row above", 14, 7, "T", SelectedColour), K(Down),
                       CellIs("row below", 15, 8, "a", SelectedColour), K(Down),
                       // Below the last row comes the first: at or right of column 7.
                       CellIs("round to the first row", 22, 7, "T", SelectedColour), K(CtrlS), K(CtrlE),
                       // Above the first row comes the last, which has nothing at or left
                       // of column 6: its first.
                       CellIs("round to the last row", 15, 8, "a", SelectedColour), K(Esc)}));
}

TEST_F(HelpViewerTest, RowMovesKeepTheColumn) {
  // Two rows of three: columns 2, 12, 22.
  const std::string row =
      Link(1, "aaaaaaaa") + "  " + Link(1, "bbbbbbbb") + "  " + Link(1, "cccccccc");
  Open({{"Grid", row + "\r" + row}}, {1});
  EXPECT_TRUE(Show(1, {K(Right), K(Down), CellIs("below b", 20, 7, "b", SelectedColour), K(Right), K(Up),
                       CellIs("above c", 30, 6, "c", SelectedColour), K(Down),
                       CellIs("below c", 30, 7, "c", SelectedColour), K(Esc)}));
}

TEST_F(HelpViewerTest, PageWithoutCrossReferencesIgnoresTheirKeys) {
  Open();
  // With nothing to select, Enter must not follow a stale or zero target: the header and the first
  // line stay those of topic 3.
  EXPECT_TRUE(Show(3, {K(Right), K(Left), K(Up), K(Down), K(Enter), HeaderIs("Three"),
                       TextAt(10, 6, "Line 1 "), K(Esc)}));
}

TEST_F(HelpViewerTest, FollowsAndGoesBack) {
  Open();
  EXPECT_TRUE(
      Show(1, {K(Right), K(Enter), HeaderIs("Three"), TextAt(10, 6, "Line 1 "), K(PgDn), K(AltF1),
               HeaderIs("Intro"), CellIs("the reference that was followed", 22, 7, "T", SelectedColour),
               CellIs("first not selected", 14, 7, "T", Ref), K(AltF1), HeaderIs("Intro"), K(Left),
               K(Enter), HeaderIs("Two"), K(Esc)}));
}

TEST_F(HelpViewerTest, ReopenedViewerGoesBackToWhereItWasLeft) {
  Open();
  EXPECT_TRUE(Show(3, {K(PgDn), K(Esc)}));
  EXPECT_TRUE(Show(1, {K(AltF1), HeaderIs("Three"), TextAt(10, 6, "Line 15"), K(Esc)}));
  EXPECT_TRUE(Show(1, {K(Right), K(Esc)}));
  EXPECT_TRUE(Show(3, {K(AltF1), HeaderIs("Intro"),
                       CellIs("selection of then", 22, 7, "T", SelectedColour), K(Esc)}));
}

TEST_F(HelpViewerTest, BackGoesAtMostNineteenTimes) {
  Open();
  std::vector<Step> steps;
  // The two topics refer to each other, so an odd number of steps from Ping ends on Pong.
  for (int i = 0; i < 25; ++i) steps.push_back(K(Enter));
  steps.push_back(HeaderIs("Pong"));
  // Pushed: Ping, Pong, ... 25 times; the ring keeps the last 19 (from the 7th, Ping).
  for (int i = 0; i < 19; ++i) steps.push_back(K(AltF1));
  // Odd entries of the history are Ping and even ones Pong. Nineteen steps back use up entries 25
  // down to 7 and end on Ping. A twentieth entry would be the 6th, Pong, so the header staying
  // Ping after one more Alt-F1 proves the limit.
  steps.push_back(HeaderIs("Ping"));
  steps.push_back(K(AltF1));
  steps.push_back(HeaderIs("Ping"));
  steps.push_back(K(Esc));
  EXPECT_TRUE(Show(6, std::move(steps)));
}

TEST_F(HelpViewerTest, TopicThatCannotBeReadClosesTheViewer) {
  Open();
  const Screen busy = FillBusyScreen();
  // The script needs no Esc, because the failed jump itself ends the viewer and makes the call
  // return false. The screen must be given back on this path as well.
  EXPECT_FALSE(Show(2, {K(Enter)}));
  EXPECT_TRUE(ChangedCells(busy, Snapshot()).empty());
  // The entry pushed before the attempt stays.
  EXPECT_TRUE(Show(1, {K(AltF1), HeaderIs("Two"), K(Esc)}));
}

// A device with topics of its own is shown its variant of a topic, under
// the variant's name, wherever the general one is asked for; the history
// keeps the general one.
TEST_F(HelpViewerTest, ADevicesVariantIsShownInPlaceOfTheGeneralTopic) {
  std::vector<TestTopic> topics = SmallHelp();
  topics.push_back({"Two (page)", "Two for the page\r" + Link(1, "intro")});
  Open(topics);
  EXPECT_TRUE(Show(2, {HeaderIs("Two"), K(Esc)})) << "without a variant text, the general topic";
  console.SetHelpTopicVariant(" (page)");
  EXPECT_TRUE(Show(2, {HeaderIs("Two (page)"), TextAt(10, 6, "Two for the page"), K(Esc)}));
  EXPECT_TRUE(Show(1, {K(Enter), HeaderIs("Two (page)"), K(Enter), HeaderIs("Intro"), K(AltF1),
                       HeaderIs("Two (page)"), K(Esc)}))
      << "followed and gone back to";
  EXPECT_TRUE(Show(3, {HeaderIs("Three"), K(Esc)})) << "a topic without a variant";
}

TEST_F(HelpViewerTest, EmptyTextShowsAnEmptyPage) {
  Open();
  // A topic with empty text differs from topic 4, which has none and is refused: it opens with its
  // name and a blank line. The 38 blanks from column 9 cover the full width inside the frame.
  EXPECT_TRUE(Show(5, {HeaderIs("Blank"), TextAt(9, 6, std::string(38, ' ')), K(Esc)}));
}

TEST_F(HelpViewerTest, FiftyFirstCrossReferenceCannotBeSelected) {
  // 17 to a line at columns 2, 4, ... 34: the 51st is the 17th of line 3.
  std::string text;
  for (int i = 1; i <= 51; ++i) text += Link(1, "x") + (i % 17 == 0 ? "\r" : " ");
  Open({{"Many", text}}, {1});
  EXPECT_TRUE(Show(1, {CellIs("51st drawn as a reference", 42, 8, "x", Ref), K(Left),
                       CellIs("50th", 40, 8, "x", SelectedColour), K(Right),
                       CellIs("round to the first", 10, 6, "x", SelectedColour),
                       CellIs("51st still plain", 42, 8, "x", Ref), K(Esc)}));
}

TEST_F(HelpViewerTest, RightButtonLeaves) {
  Open();
  console.SetMousePresent(true);
  help::AttachHelpMouse(handle);
  EXPECT_TRUE(Show(1, {C(30, 12, platform::RightButton)}));
}

TEST_F(HelpViewerTest, CursorHiddenWhileShownAndGivenBack) {
  Open();
  // The cursor gets a known visible shape first; otherwise the check after the call could not tell
  // a restored cursor from one left hidden.
  platform::NormalCursor();
  EXPECT_TRUE(Show(
      1,
      {Checkpoint("hidden",
                  [] { EXPECT_EQ(platform::Video().cursorShape, platform::CursorShape::Hidden); }),
       K(Esc)}));
  EXPECT_EQ(platform::Video().cursorShape, platform::CursorShape::Normal);
}

TEST_F(HelpViewerTest, PagesStartInTheAttributesInForce) {
  // A highlight over a page break, and a cross-reference whose text runs
  // over the line end that fills page 1 (14 lines): its second line opens
  // page 2 in the cross-reference colour, but it is selected on page 1 only.
  std::string text =
      "\x02"
      "a\fb\x02"
      "c\f";
  for (int i = 1; i < 14; ++i) text += "L" + std::to_string(i) + "\r";
  text += Link(1, "top") + " " + Link(1, "ab\rcd") + " z";
  Open({{"Spans", text}}, {1});
  EXPECT_TRUE(Show(
      1,
      {CellIs("highlight on page 1", 10, 6, "a", High2), K(PgDn),
       CellIs("still on at the start of page 2", 10, 6, "b", High2),
       CellIs("off again", 11, 6, "c", TextColour), K(PgDn),
       CellIs("first selected", 10, 19, "t", SelectedColour), CellIs("second plain", 14, 19, "a", Ref),
       K(Right), CellIs("second selected", 14, 19, "a", SelectedColour),
       CellIs("redraw stops at the page end", 10, 20, "═", FrameColour), K(PgDn),
       CellIs("rest of the reference", 10, 6, "c", Ref), CellIs("after it", 13, 6, "z", TextColour),
       K(Right), CellIs("nothing to select here", 10, 6, "c", Ref), K(Esc)}));
}

class UnframedHelpTest : public HelpViewerTest {
 protected:
  void SetUp() override {
    HelpViewerTest::SetUp();
    framed = false;
  }
};

TEST_F(UnframedHelpTest, WindowTwoColumnsNarrowerWithoutFrameOrHint) {
  Open();
  const Screen busy = FillBusyScreen();
  // Columns 8..45, rows 5..20, all interior: text column 2 is screen column 9.
  EXPECT_TRUE(Show(
      3, {TextAt(9, 5, "Line 1 "), TextAt(9, 18, "Line 14"), CellIs("no frame", 8, 12, " ", TextColour),
          CellIs("right edge", 45, 20, " ", TextColour),
          Checkpoint(
              "beyond the window",
              [] {
                EXPECT_EQ(platform::Video().at(46, 12), (platform::Cell{BusyCell(46, 12).ch, 0x07}))
                    << "the shadow";
                EXPECT_EQ(platform::Video().at(48, 12), BusyCell(48, 12));
              }),
          K(PgDn), TextAt(9, 5, "Line 15"), K(Esc)}));
  EXPECT_TRUE(ChangedCells(busy, Snapshot()).empty());
}

TEST_F(UnframedHelpTest, ReferenceRedrawStopsAtThePageEnd) {
  // Page 1 holds 14 lines; the second reference runs over the line end
  // that fills it. The unframed interior has two rows more than a page.
  std::string text;
  for (int i = 1; i < 14; ++i) text += "L" + std::to_string(i) + "\r";
  text += Link(1, "top") + " " + Link(1, "ab\rcd");
  Open({{"Span", text}}, {1});
  EXPECT_TRUE(Show(1, {CellIs("first selected", 9, 18, "t", SelectedColour), K(Right),
                       CellIs("second selected", 13, 18, "a", SelectedColour),
                       CellIs("nothing below the page", 9, 19, " ", TextColour), K(Esc)}));
}

TEST_F(UnframedHelpTest, IndexWithoutFrame) {
  Open();
  EXPECT_TRUE(Show(1, {K(F1), TextAt(8, 5, " Three  "), CellIs("highlighted", 8, 5, " ", SelectedColour),
                       TextAt(8, 6, " Intro  "), K(AltF1), TextAt(9, 5, "Hello bright"),
                       CellIs("selection kept", 13, 6, "T", SelectedColour), K(Esc)}));
  // A window of its own: columns 10..28 with no frame, three rows from row 13.
  const Screen busy = FillBusyScreen();
  EXPECT_EQ(PickTopic({TextAt(10, 13, " Three"), TextAt(10, 15, " Two"),
                       CellIs("last column", 28, 15, " ", TextColour),
                       Checkpoint("below the window",
                                  [] { EXPECT_EQ(platform::Video().at(12, 16).attr, 0x07); }),
                       K(Down), K(Enter)}),
            1);
  EXPECT_TRUE(ChangedCells(busy, Snapshot()).empty());
}

}  // namespace
}  // namespace vedo::testing
