// Windows give back exactly what they cover, in any order of showing,
// selecting and closing, together with the output state they found.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "support/busy_screen.h"
#include "support/console_fixture.h"
#include "support/print_case.h"
#include "toolkit/window.h"

namespace vedo::toolkit {
namespace {

using vedo::testing::PrintTo;
using namespace platform;

using testing::FillBusyScreen;
using testing::Screen;

// The shadow rule worked out from the rectangle alone, without asking the window's HasShadow. The
// first line drops the whole shadow when its two columns would pass the right edge or no row is
// left below: a right edge of 79 would need column 81.
bool IsShadowCell(Rect r, int column, int row) {
  if (r.right + 2 > ScreenWidth || r.bottom >= ScreenHeight) return false;
  return (row == r.bottom + 1 && column >= r.left + 2 && column <= r.right + 2) ||
         ((column == r.right + 1 || column == r.right + 2) && row >= r.top + 1 && row <= r.bottom);
}

// Cells lie row by row and coordinates start at 1, so column 1 of row 2 is index 80.
Cell& At(Screen& screen, int column, int row) {
  return screen[(row - 1) * ScreenWidth + column - 1];
}
Cell At(const Screen& screen, int column, int row) {
  return screen[(row - 1) * ScreenWidth + column - 1];
}

// Copies the cells row by row, the order in which Render lays them back. The result is the
// window's own picture only while no other window covers it.
std::vector<Cell> BodyOnScreen(Rect r) {
  std::vector<Cell> body;
  for (int row = r.top; row <= r.bottom; ++row)
    for (int column = r.left; column <= r.right; ++column) body.push_back(Video().at(column, row));
  return body;
}

struct OutputState {
  int column, row;
  CursorShape shape;
  std::uint8_t attr;
  bool operator==(const OutputState&) const = default;
};

OutputState CurrentOutputState() {
  return {Video().cursorColumn, Video().cursorRow, Video().cursorShape, Video().textAttr};
}

void SetOutputState(OutputState s) {
  Video().cursorColumn = s.column;
  Video().cursorRow = s.row;
  Video().cursorShape = s.shape;
  Video().textAttr = s.attr;
}

// What the screen must show: the busy screen with every shown window's
// shadow and own cells laid over it from the bottom of the stack up. A
// window's own cells are taken from the screen only while it is on top.
struct StackModel {
  Screen base;
  struct Entry {
    std::unique_ptr<FramedWindow> window;
    std::vector<Cell> body;
    // Id of the window that was current when this one was shown, -1 for the bare screen. Selecting
    // does not change it; closing the window it names does.
    int previous = -1;
  };
  std::map<int, Entry> entries;
  // This is the order of covering, while the previous ids give the order of return. Selecting a
  // window changes only the first.
  std::vector<int> stack;  // bottom first
  int current = -1;

  // Builds the picture anew from base, bottom window first. Each window's shadow darkens whatever
  // lies below, earlier windows included, and its body then hides what it covers, so another order
  // of windows would give another picture.
  Screen Render() const {
    Screen screen = base;
    for (const int id : stack) {
      const Rect r = entries.at(id).window->rect;
      for (int row = 1; row <= ScreenHeight; ++row)
        for (int column = 1; column <= ScreenWidth; ++column)
          if (IsShadowCell(r, column, row)) At(screen, column, row).attr = 0x07;
      auto cell = entries.at(id).body.begin();
      for (int row = r.top; row <= r.bottom; ++row)
        for (int column = r.left; column <= r.right; ++column) At(screen, column, row) = *cell++;
    }
    return screen;
  }

  FramedWindow* CurrentPointer() const {
    return current < 0 ? nullptr : entries.at(current).window.get();
  }

  // Removing the id first keeps it in the stack once; otherwise Render would lay the window down
  // at both heights.
  void ToTop(int id) {
    std::erase(stack, id);
    stack.push_back(id);
  }

  int Show(Rect rect, std::uint8_t flags, std::uint8_t attr, std::string_view header) {
    // The counter is static and runs on from test to test within one process, so a test's first id
    // need not be 0. Callers must keep the id returned.
    static int nextId = 0;
    const int id = nextId++;
    Entry& e = entries[id];
    // Frame and header attributes are derived from attr so that they differ from it: 0x71 gives
    // 0x7E for the frame and 0x79 for the header.
    EXPECT_TRUE(WindowCreate(e.window, rect, flags, attr, attr ^ 0x0F, attr ^ 0x08, header));
    EXPECT_TRUE(WindowShow(*e.window));
    // Read right after showing, while the window is on top. What it draws inside is thus taken as
    // given; the comparison checks the cells around it and what comes back later.
    e.body = BodyOnScreen(rect);
    e.previous = current;
    current = id;
    stack.push_back(id);
    return id;
  }

  // The previous id is left alone: a window closed later returns to the one that was current when
  // it was shown, not when it was selected.
  void Select(int id) {
    EXPECT_TRUE(WindowSelect(*entries.at(id).window));
    current = id;
    ToTop(id);
  }

  void Close(int id) {
    WindowClose(entries.at(id).window);
    EXPECT_EQ(entries.at(id).window, nullptr);
    const int previous = entries.at(id).previous;
    // Takes the window out of the chain: those that would have returned to it now return to its
    // own previous window. With a, b and c shown in turn, closing b makes c return to a.
    for (auto& [other, e] : entries)
      if (e.previous == id) e.previous = previous;
    std::erase(stack, id);
    // Only closing the current window makes another one current, and that one also comes to the
    // top. Closing any other leaves the current window and the order of the rest as they were.
    if (current == id) {
      current = previous;
      if (current >= 0) ToTop(current);
    }
    entries.erase(id);
  }

  // Writing changes the current window, which is the top one.
  void Write(std::string_view text) {
    // With no window current the text would land on the bare screen, which base does not follow,
    // so the tests call this only inside a window.
    WriteText(text);
    if (current >= 0) entries.at(current).body = BodyOnScreen(entries.at(current).window->rect);
  }
};

class WindowStackTest : public testing::ConsoleTest {
 protected:
  void SetUp() override {
    ConsoleTest::SetUp();
    // This screen and the state set next are what ExpectAllGivenBack asks for at the end, so both
    // must be in place before the first window is shown.
    model.base = FillBusyScreen();
    SetOutputState(initial);
  }

  // A failed ASSERT_ leaves only this function. Callers wrap the call in ASSERT_NO_FATAL_FAILURE
  // so that the test itself stops at the first step with a wrong screen.
  void ExpectScreenAsModel() {
    const Screen expected = model.Render();
    for (int row = 1; row <= ScreenHeight; ++row)
      for (int column = 1; column <= ScreenWidth; ++column)
        ASSERT_EQ(Video().at(column, row), At(expected, column, row))
            << "cell " << column << "," << row;
    EXPECT_EQ(CurrentWindow(), model.CurrentPointer());
  }

  void ExpectAllGivenBack() {
    EXPECT_EQ(Video().cells, model.base);
    EXPECT_EQ(CurrentOutputState(), initial);
    EXPECT_EQ(CurrentWindow(), nullptr);
    EXPECT_EQ(TopWindow(), nullptr);
  }

  const OutputState initial{33, 7, CursorShape::Insert, 0x5A};
  StackModel model;
};

// --- Scripted sequences -----------------------------------------------------

struct Step {
  enum Kind { Show, Select, Close, Write } kind;
  int id = 0;   // for Select and Close: the n-th window shown
  Rect rect{};  // for Show
  std::uint8_t flags = WindowAllFlags;
};

Step ShowAt(Rect r, std::uint8_t flags = WindowAllFlags) {
  return {Step::Show, 0, r, flags};
}
Step SelectWindow(int id) {
  return {Step::Select, id};
}
Step CloseWindow(int id) {
  return {Step::Close, id};
}
Step WriteSome() {
  return {Step::Write};
}

struct SequenceCase {
  const char* name;
  std::vector<Step> steps;
};

class WindowSequenceTest : public WindowStackTest,
                           public ::testing::WithParamInterface<SequenceCase> {};

TEST_P(WindowSequenceTest, EveryCellAndTheOutputStateComeBack) {
  std::vector<int> ids;
  for (const Step& step : GetParam().steps) {
    switch (step.kind) {
      case Step::Show:
        // The attribute counts up from 0x70 with each window shown, so cells left over from
        // another window can be told apart.
        ids.push_back(
            model.Show(step.rect, step.flags, 0x70 + static_cast<int>(ids.size()), " Header "));
        break;
      case Step::Select:
        model.Select(ids.at(step.id));
        break;
      case Step::Close:
        model.Close(ids.at(step.id));
        break;
      case Step::Write:
        model.Write("Some text that wraps\r\nand scrolls\n\n\n\n\n\n\n\n\n");
        break;
    }
    ASSERT_NO_FATAL_FAILURE(ExpectScreenAsModel());
  }
  // Asks for the bare screen, so each script has to close all the windows it shows.
  ExpectAllGivenBack();
}

// The exercise screen: keyboard picture, typing pane, sample pane.
const Rect Keyboard{45, 1, 69, 5}, Typing{10, 15, 75, 22}, Sample{10, 6, 75, 12};

// Step numbers count the windows in the order shown and stay valid after others are closed. In
// SelectThenClose window 0 is closed while it is current. It was shown over the bare screen, so
// then no window is current, although window 1 is still visible, until the next step selects it.
INSTANTIATE_TEST_SUITE_P(
    Sequences, WindowSequenceTest,
    ::testing::Values(
        SequenceCase{"NestedClosedInOrder",
                     {ShowAt({5, 3, 60, 20}), WriteSome(), ShowAt({10, 5, 40, 12}), WriteSome(),
                      ShowAt({20, 8, 30, 10}), CloseWindow(2), CloseWindow(1), CloseWindow(0)}},
        SequenceCase{"OverlappingWithShadows",
                     {ShowAt({5, 3, 30, 12}), ShowAt({25, 10, 50, 18}), ShowAt({45, 2, 70, 14}),
                      CloseWindow(2), CloseWindow(1), CloseWindow(0)}},
        SequenceCase{"AtTheScreensEdges",
                     {ShowAt({1, 1, 80, 25}), ShowAt({1, 1, 10, 5}), ShowAt({71, 1, 80, 6}),
                      ShowAt({60, 20, 78, 24}), ShowAt({1, 22, 20, 25}), CloseWindow(4),
                      CloseWindow(3), CloseWindow(2), CloseWindow(1), CloseWindow(0)}},
        SequenceCase{"WithoutFrameOrClear",
                     {ShowAt({5, 5, 20, 10}, WindowSaveContents),
                      ShowAt({8, 7, 30, 12}, WindowClearInterior | WindowSaveContents), WriteSome(),
                      CloseWindow(1), CloseWindow(0)}},
        SequenceCase{
            "SelectThenClose",
            {ShowAt({5, 3, 30, 12}), WriteSome(), ShowAt({20, 8, 50, 16}), WriteSome(),
             SelectWindow(0), WriteSome(), CloseWindow(0), SelectWindow(1), CloseWindow(1)}},
        SequenceCase{"CoveredWindowBroughtToTheFront",
                     {ShowAt({5, 3, 30, 12}), WriteSome(), ShowAt({20, 8, 50, 16}),
                      ShowAt({25, 2, 40, 10}), SelectWindow(0), WriteSome(), SelectWindow(1),
                      CloseWindow(2), CloseWindow(1), CloseWindow(0)}},
        SequenceCase{"LowerWindowClosedFirst",
                     {ShowAt({5, 3, 30, 12}), ShowAt({20, 8, 50, 16}), ShowAt({28, 11, 60, 20}),
                      CloseWindow(0), CloseWindow(1), CloseWindow(2)}},
        SequenceCase{"ExerciseScreen",
                     {ShowAt(Keyboard), ShowAt(Typing), ShowAt(Sample), WriteSome(),
                      SelectWindow(1), WriteSome(), SelectWindow(2), ShowAt({20, 8, 60, 18}),
                      CloseWindow(3), CloseWindow(0), CloseWindow(2), CloseWindow(1)}},
        // The panes come forward in turn at every key; a window over both
        // then must still give back what each showed.
        SequenceCase{
            "PanesBroughtForwardInTurn",
            {ShowAt(Keyboard), ShowAt(Typing), ShowAt(Sample), SelectWindow(1), WriteSome(),
             SelectWindow(2), WriteSome(), SelectWindow(1), SelectWindow(0), SelectWindow(2),
             ShowAt({30, 5, 67, 11}), SelectWindow(1), WriteSome(), SelectWindow(3), CloseWindow(1),
             SelectWindow(0), CloseWindow(3), CloseWindow(2), CloseWindow(0)}}),
    [](const auto& info) { return info.param.name; });

// --- Random sequences -------------------------------------------------------

class RandomWindowsTest : public WindowStackTest, public ::testing::WithParamInterface<unsigned> {};

TEST_P(RandomWindowsTest, ScreenAlwaysMatchesTheStack) {
  std::mt19937 random(GetParam());
  auto pick = [&](int low, int high) { return std::uniform_int_distribution(low, high)(random); };
  // Right and bottom are limited to the screen, so each rectangle can be shown. Widths start at 1,
  // so framed windows too small for a frame occur as well.
  auto randomRect = [&] {
    const int left = pick(1, 78), top = pick(1, 24);
    int right = std::min(ScreenWidth, left + pick(0, 35));
    int bottom = std::min(ScreenHeight, top + pick(0, 12));
    // Often right at an edge where the shadow rule changes.
    if (pick(0, 4) == 0) right = std::max(left, pick(78, 80));
    // A right edge of 78 and a bottom of 24 still leave room for a shadow; 79, 80 and 25 do not.
    if (pick(0, 4) == 0) bottom = std::max(top, pick(24, 25));
    return Rect{left, top, right, bottom};
  };
  const std::uint8_t flagChoices[] = {WindowAllFlags, WindowFramed | WindowSaveContents,
                                      WindowClearInterior | WindowSaveContents};
  const CursorShape shapes[] = {CursorShape::Hidden, CursorShape::Normal, CursorShape::Insert};

  for (int op = 0; op < 60; ++op) {
    std::vector<int> shown(model.stack);
    const int choice = pick(0, 9);
    // With fewer than two windows one is always shown, so the picks below have something to choose
    // from. At seven windows, choices 0 to 2 fall through to selecting, and the stack grows no
    // further.
    if (shown.size() < 2 || (choice < 3 && shown.size() < 7)) {
      model.Show(randomRect(), flagChoices[pick(0, 2)], static_cast<std::uint8_t>(pick(0x70, 0xFF)),
                 " Random ");
    } else if (choice < 5) {
      model.Select(shown[pick(0, static_cast<int>(shown.size()) - 1)]);
    } else if (choice < 7) {
      model.Close(shown[pick(0, static_cast<int>(shown.size()) - 1)]);
    } else if (choice < 9) {
      // This can be -1 with windows still on the screen, once a window shown over the bare screen
      // has been closed while current.
      if (model.current >= 0) {
        GotoXY(pick(1, 5), pick(1, 3));
        std::string text(static_cast<std::size_t>(pick(1, 90)), 'a');
        // Bytes below 0x20 are left out, so the text holds no line feed and its lines end only by
        // wrapping.
        for (char& c : text) c = static_cast<char>(pick(0x20, 0xFE));
        model.Write(text);
      }
    } else if (model.current >= 0) {
      // Changed inside a window only: the bare screen's state is what the
      // last close must give back.
      SetCursorShape(shapes[pick(0, 2)]);
    }
    ASSERT_NO_FATAL_FAILURE(ExpectScreenAsModel()) << "after step " << op;
  }
  while (!model.stack.empty()) {
    model.Close(model.stack[pick(0, static_cast<int>(model.stack.size()) - 1)]);
    ASSERT_NO_FATAL_FAILURE(ExpectScreenAsModel());
  }
  ExpectAllGivenBack();
}

// Range leaves out its end, so the seeds are 1 to 40.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomWindowsTest, ::testing::Range(1u, 41u));

// --- Output state -----------------------------------------------------------

TEST_F(WindowStackTest, ClosingGivesBackThePreviousWindowsState) {
  const int a = model.Show({5, 3, 40, 12}, WindowAllFlags, 0x71, "");
  WriteText("abc");
  Video().textAttr = 0x4E;
  SetCursorShape(CursorShape::Normal);
  const OutputState inA = CurrentOutputState();
  const int b = model.Show({20, 8, 60, 18}, WindowAllFlags, 0x72, "");
  // The cursor goes to the first cell of b's interior and the attribute is b's own, but the shape
  // is still the one set in a.
  EXPECT_EQ(CurrentOutputState(), (OutputState{21, 9, CursorShape::Normal, 0x72}));
  HideCursor();
  WriteText("xy");
  model.Close(b);
  EXPECT_EQ(CurrentWindow(), model.entries.at(a).window.get());
  EXPECT_EQ(CurrentOutputState(), inA);
  EXPECT_EQ(WhereX(), 4);
  EXPECT_EQ(WhereY(), 1);
  model.Close(a);
  ExpectAllGivenBack();
}

TEST_F(WindowStackTest, SelectBringsBackTheWindowsCursorAndAttribute) {
  const int a = model.Show({5, 3, 30, 12}, WindowAllFlags, 0x71, "");
  GotoXY(3, 2);
  // Changed after creation: selecting must bring back the attribute last in use, not the 0x71 the
  // window was made with.
  Video().textAttr = 0x4E;
  const int b = model.Show({40, 8, 70, 18}, WindowAllFlags, 0x72, "");
  GotoXY(5, 4);
  model.Select(a);
  EXPECT_EQ(WhereX(), 3);
  EXPECT_EQ(WhereY(), 2);
  EXPECT_EQ(Video().textAttr, 0x4E);
  EXPECT_EQ(TopWindow(), model.entries.at(a).window.get());
  model.Select(b);
  EXPECT_EQ(WhereX(), 5);
  EXPECT_EQ(WhereY(), 4);
  EXPECT_EQ(Video().textAttr, 0x72);
  model.Close(b);
  model.Close(a);
  ExpectAllGivenBack();
}

TEST_F(WindowStackTest, ClosingALowerWindowLeavesTheCurrentOne) {
  const int a = model.Show({5, 3, 30, 12}, WindowAllFlags, 0x71, "");
  const int b = model.Show({20, 8, 50, 16}, WindowAllFlags, 0x72, "");
  const int c = model.Show({40, 4, 70, 14}, WindowAllFlags, 0x73, "");
  GotoXY(2, 2);
  const OutputState inC = CurrentOutputState();
  model.Close(b);
  ASSERT_NO_FATAL_FAILURE(ExpectScreenAsModel());
  EXPECT_EQ(CurrentOutputState(), inC);
  // c now returns to a, with the state b would have given back.
  model.Close(c);
  EXPECT_EQ(CurrentWindow(), model.entries.at(a).window.get());
  // This is a's state at the moment b was shown: the cursor in the first interior cell of {5, 3,
  // 30, 12}, and the shape carried over from the bare screen.
  EXPECT_EQ(CurrentOutputState(), (OutputState{6, 4, CursorShape::Insert, 0x71}));
  model.Close(a);
  ExpectAllGivenBack();
}

TEST_F(WindowStackTest, SelectRefusesAWindowNotShown) {
  std::unique_ptr<FramedWindow> window;
  ASSERT_TRUE(WindowCreate(window, {5, 5, 20, 10}, WindowAllFlags, 0x17, 0x17, 0x17, ""));
  EXPECT_FALSE(WindowSelect(*window));
  EXPECT_EQ(CurrentWindow(), nullptr);
  EXPECT_EQ(Video().cells, model.base);
}

TEST_F(WindowStackTest, ClosingAWindowNeverShownOnlyReleasesIt) {
  std::unique_ptr<FramedWindow> window;
  ASSERT_TRUE(WindowCreate(window, {5, 5, 20, 10}, WindowAllFlags, 0x17, 0x17, 0x17, ""));
  WindowClose(window);
  EXPECT_EQ(window, nullptr);
  // The pointer is already null here; closing it again must change nothing.
  WindowClose(window);
  ExpectAllGivenBack();
}

TEST_F(WindowStackTest, DestroyingAShownWindowTakesItOffTheScreen) {
  const int a = model.Show({5, 3, 30, 12}, WindowAllFlags, 0x71, "");
  const int b = model.Show({20, 8, 50, 16}, WindowAllFlags, 0x72, "");
  // Released without WindowClose: it goes as a lower window closed would.
  model.entries.at(a).window.reset();
  // The model is brought up to date by hand. a was shown over the bare screen, so b now returns to
  // no window and stays current. Render reads each rectangle through the window pointer, so a must
  // leave the stack before the screens are compared.
  model.entries.at(b).previous = -1;
  std::erase(model.stack, a);
  model.entries.erase(a);
  ASSERT_NO_FATAL_FAILURE(ExpectScreenAsModel());
  model.Close(b);
  ExpectAllGivenBack();
}

}  // namespace
}  // namespace vedo::toolkit
