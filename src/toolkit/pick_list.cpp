/*
 * Runs the choosing of one item, in a window opened and closed for the purpose or in one already
 * shown. Both entry functions build a Chooser, whose Run loops: Normalise settles the view, the
 * changed cells are drawn, LookupCommand gives the next command, and Dispatch moves the choice and
 * the bar row or ends the loop. The moves may leave the bar row out of range, because the next
 * Normalise corrects it before anything is drawn. At least one row must be visible before Run
 * starts, which both entry functions check beforehand.
 */
#include "toolkit/pick_list.h"

#include <algorithm>

#include "platform/key_reader.h"
#include "platform/mouse.h"
#include "platform/pc.h"
#include "platform/screen.h"
#include "toolkit/pick_layout.h"
#include "toolkit/saved_mouse.h"

namespace vedo::toolkit {

namespace {

using platform::Rect;

constexpr std::uint8_t Slider = 0xB2;
constexpr char UpArrow = 0x18, DownArrow = 0x19;

// Quit, Select, and the commands after the mouse click up to the way back
// to the topic.
bool EndsChoosing(std::uint8_t command) {
  return command == PickQuit || command == PickSelect ||
         (command > PickMouseClick && command <= PickBackToTopic);
}

bool HasFrame(const FramedWindow& window) {
  return window.Interior() != window.rect;
}

// One choosing in a shown window: the loop, its drawing and its commands.
class Chooser {
 public:
  Chooser(FramedWindow& window, const PickItemText& itemText, int itemCount,
          const PickColours& colours, const PickSettings& settings, const PickInput& input)
      : window_(window),
        itemText_(itemText),
        colours_(colours),
        settings_(settings),
        input_(input),
        inner_(window.Interior()),
        framed_(HasFrame(window)),
        layout_(ComputePickLayout(settings_, inner_.width(), inner_.height(), itemCount, framed_,
                                  input.reader.mouse)) {}

  const PickLayout& Layout() const { return layout_; }

  // Each column starts at firstRow plus the full columns before it: with 4 rows per column and
  // first row 2, the second column starts at item 2 + 4 = 6.
  void DrawAllPlainly(int firstRow) {
    for (int column = 0; column < layout_.columns; ++column)
      for (int row = 1; row <= layout_.visibleRows; ++row)
        DrawItem(firstRow + row - 1 + column * layout_.rowsPerColumn, row,
                 column * layout_.columnWidth + 1, false);
  }

  std::uint8_t Run(int& choice, int& barRow);

 private:
  void DrawItem(int item, int row, int column, bool highlighted) {
    // A short last column asks for numbers past the last item; they become blank cells, which also
    // wipe what the row showed before.
    std::string text = item >= 1 && item <= layout_.itemCount && itemText_
                           ? itemText_(static_cast<std::uint16_t>(item))
                           : std::string();
    text.resize(static_cast<std::size_t>(std::max(layout_.columnWidth, 0)), ' ');
    platform::PutText(text, inner_.left + column - 1, inner_.top + row - 1,
                      highlighted ? colours_[PickHighlightColour] : window_.windowAttr);
  }
  void DrawMoreHint(int firstRow) {
    platform::PutText(MoreHintText(layout_, firstRow), inner_.left + layout_.moreHintColumn - 1,
                      window_.rect.bottom, window_.frameAttr);
  }
  void EraseMoreHint() {
    const std::string line(static_cast<std::size_t>(layout_.moreHintLength + 1),
                           static_cast<char>(window_.frame.horizontal));
    platform::PutText(line, inner_.left + layout_.moreHintColumn - 1, window_.rect.bottom,
                      window_.frameAttr);
  }
  // Redraws only when the slider changes row, putting the frame's vertical line back where it
  // stood; lastSliderRow_ is 0 until the first drawing.
  void DrawSlider(int matrixRow) {
    const int row = PickSliderRow(layout_, inner_.top, inner_.bottom, matrixRow);
    if (row == lastSliderRow_) return;
    const int column = window_.rect.right;
    if (lastSliderRow_ != 0)
      platform::PutCell(column, lastSliderRow_, {window_.frame.vertical, window_.frameAttr});
    platform::PutCell(column, row, {Slider, window_.frameAttr});
    lastSliderRow_ = row;
  }

  void TakeMouse();
  void GiveMouseBack();
  void Dispatch(std::uint8_t command, int& choice, int& barRow);
  void Up(int& choice, int& barRow, bool wrap);
  void Down(int& choice, int& barRow, bool wrap);
  void PageUp(int& choice, int& barRow);
  void PageDown(int& choice, int& barRow);
  void Left(int& choice, int& barRow);
  void Right(int& choice, int& barRow);
  void Click(int x, int y, int& choice, int& barRow);

  FramedWindow& window_;
  const PickItemText& itemText_;
  const PickColours& colours_;
  const PickSettings settings_;  // a copy: item texts may not change them mid-run
  const PickInput input_;
  Rect inner_;
  bool framed_;
  // Computed from settings_, inner_ and framed_, so it must stay declared after them: members are
  // initialised in the order of their declaration.
  PickLayout layout_;
  int lastSliderRow_ = 0;
  bool done_ = false;
  std::uint8_t command_ = PickQuit;
  SavedMouse savedMouse_;  // the mouse as it was before the choosing
};

void Chooser::TakeMouse() {
  savedMouse_.Take();
  Rect area = inner_;
  // With a scroll bar the pointer may also reach the frame, where the arrows and the slider take
  // clicks.
  if (layout_.scrollBar) {
    area = window_.rect;
    platform::PutCell(area.right, area.top, {UpArrow, window_.frameAttr});
    platform::PutCell(area.right, area.bottom, {DownArrow, window_.frameAttr});
  }
  const bool outside = !area.Contains(savedMouse_.Column(), savedMouse_.Row());
  platform::MouseWindow(area);
  if (outside) platform::MouseGotoXY(area.left, inner_.top);
}

void Chooser::GiveMouseBack() {
  savedMouse_.GiveBack(/*centreOutside=*/true);
}

std::uint8_t Chooser::Run(int& choice, int& barRow) {
  platform::VideoBuffer& video = platform::Video();
  const platform::SavedCursor cursor;
  const bool checkBreak = platform::CurrentPc().keyboard.CheckBreak;
  // Off only while choosing; the earlier value goes back just before the return.
  platform::CurrentPc().keyboard.CheckBreak = false;
  if (settings_.hideCursor) platform::HideCursor();
  if (input_.reader.mouse) TakeMouse();

  // Normalise gives at least 1, so the 0 in lastFirstRow makes the first pass draw all the items.
  int lastFirstRow = 0, lastChoice = 0, lastBarRow = 0, lastBarColumn = 0;
  while (!done_) {
    const int firstRow = Normalise(layout_, choice, barRow);
    if (input_.reader.mouse) platform::HideMouse();
    if (layout_.scrollBar) DrawSlider(firstRow + barRow - 1);
    if (firstRow != lastFirstRow) {
      DrawAllPlainly(firstRow);
      if (layout_.moreHint) DrawMoreHint(firstRow);
    } else if (choice != lastChoice || barRow != lastBarRow) {
      DrawItem(lastChoice, lastBarRow, lastBarColumn, false);
    }
    const int barColumn = layout_.columnWidth * MatrixColumn(layout_, choice) + 1;
    DrawItem(choice, barRow, barColumn, true);
    video.cursorColumn = inner_.left + barColumn - 1;
    video.cursorRow = inner_.top + barRow - 1;
    lastFirstRow = firstRow;
    lastChoice = choice;
    lastBarRow = barRow;
    lastBarColumn = barColumn;

    if (input_.reader.mouse) platform::ShowMouse();
    const platform::CommandLookup lookup =
        platform::LookupCommand(input_.keys, input_.reader.readKey);
    Dispatch(lookup.command, choice, barRow);
  }

  if (input_.reader.mouse) platform::HideMouse();
  if (layout_.moreHint) EraseMoreHint();
  if (input_.reader.mouse) GiveMouseBack();
  platform::CurrentPc().keyboard.CheckBreak = checkBreak;
  return command_;
}

// From a column's top row the way leads to the end of the previous column, or from item 1 to the
// last item. The scroll bar's arrows pass wrap as false and stop there.
void Chooser::Up(int& choice, int& barRow, bool wrap) {
  if (MatrixRow(layout_, choice) != 1) {
    --choice;
    --barRow;
  } else if (wrap) {
    choice = choice == 1 ? layout_.itemCount : choice - 1;
    barRow = layout_.visibleRows;
  }
}

void Chooser::Down(int& choice, int& barRow, bool wrap) {
  const int n = layout_.itemCount;
  if (MatrixRow(layout_, choice) != layout_.rowsPerColumn && choice < n) {
    ++choice;
    // Below the last row in view this is one too large, and Normalise caps it, which scrolls the
    // list: with 5 of 20 rows in view, choice 5 on bar row 5 becomes choice 6, still on bar row 5,
    // and the view starts at row 2.
    ++barRow;
  } else if (wrap) {
    choice = choice == n ? 1 : choice + 1;
    barRow = 1;
  } else if (choice == n) {
    // Brings the rows below a short last column's end into view: with 10 items in 3 columns of 4
    // and 3 rows showing, item 10 goes from bar row 2 to bar row 1, and row 4 appears.
    --barRow;
  }
}

void Chooser::PageUp(int& choice, int& barRow) {
  const int step = std::min(MatrixRow(layout_, choice) - 1, layout_.visibleRows);
  if (step > 0) {
    choice -= step;
    // From choice 12 on bar row 3 with 5 of 20 rows in view, the page leads to choice 7: on bar
    // row 1 when the bar moves, else still on bar row 3.
    if (settings_.pageMovesBar) barRow = std::max(barRow - step, 1);
  } else if (layout_.wrapping) {
    choice = choice == 1 ? layout_.itemCount : choice - 1;
    barRow = layout_.visibleRows;
  }
}

void Chooser::PageDown(int& choice, int& barRow) {
  const int n = layout_.itemCount;
  const int step =
      std::min(layout_.rowsPerColumn - MatrixRow(layout_, choice), layout_.visibleRows);
  if (step > 0) {
    choice += step;
    if (choice > n) {
      choice = n;
      barRow = 1;
    } else if (settings_.pageMovesBar) {
      barRow += step;
    }
  } else if (layout_.wrapping) {
    choice = choice == n ? 1 : choice + 1;
    barRow = 1;
  }
}

// Goes one column left in the same row, or from the first column to the last one a row higher,
// then back by whole columns while no such item exists. With 10 items in 3 columns of 4, item 3
// leads to 2 + 8 = 10, and item 4 to 11, which does not exist, so to 7.
void Chooser::Left(int& choice, int& barRow) {
  const int rows = layout_.rowsPerColumn;
  if (choice > rows) {
    choice -= rows;
  } else if (choice > 1) {
    choice = choice - 1 + (layout_.columns - 1) * rows;
    --barRow;
  } else if (layout_.wrapping) {
    choice = layout_.columns * rows;
  }
  while (choice > layout_.itemCount) choice -= rows;
}

// The reverse way: where the row has no item further right, it goes on in the first column one row
// lower, so item 10 of that example, in row 2, leads to item 3. From the bottom row it returns to
// item 1, but only in a wrapping list.
void Chooser::Right(int& choice, int& barRow) {
  const int rows = layout_.rowsPerColumn;
  const int a = MatrixRow(layout_, choice);
  if (choice <= layout_.itemCount - rows) {
    choice += rows;
  } else if (a != rows) {
    choice = a + 1;
    ++barRow;
  } else if (layout_.wrapping) {
    choice = 1;
  }
}

void Chooser::Dispatch(std::uint8_t command, int& choice, int& barRow) {
  if (EndsChoosing(command)) {
    done_ = true;
    command_ = command;
    return;
  }
  switch (command) {
    case PickUp:
      Up(choice, barRow, layout_.wrapping);
      break;
    case PickDown:
      Down(choice, barRow, layout_.wrapping);
      break;
    case PickPageUp:
      PageUp(choice, barRow);
      break;
    case PickPageDown:
      PageDown(choice, barRow);
      break;
    case PickLeft:
      Left(choice, barRow);
      break;
    case PickRight:
      Right(choice, barRow);
      break;
    case PickHome:
      choice = 1;
      break;
    case PickEnd:
      choice = layout_.itemCount;
      barRow = 1;
      break;
    case PickMouseClick:
      if (input_.reader.mouse)
        Click(platform::MouseLastColumn(), platform::MouseLastRow(), choice, barRow);
      break;
    default:  // a character, PickHelp, and commands without a meaning here
      break;
  }
}

void Chooser::Click(int x, int y, int& choice, int& barRow) {
  const int a = MatrixRow(layout_, choice);
  const int rows = layout_.rowsPerColumn;
  if (layout_.scrollBar && x == window_.rect.right) {
    if (y == window_.rect.top) {
      Up(choice, barRow, false);
    } else if (y == window_.rect.bottom) {
      Down(choice, barRow, false);
    } else {
      const int span = inner_.bottom - inner_.top;
      // Estimates the matrix row whose slider lies at y; the loops below correct the rounding.
      // With the interior from 2 to 11, 20 rows and y at 5, the estimate is 3 * 19 / 9 + 1 = 7,
      // whose slider stands at 4, so r goes on to 8.
      int r = span > 0 ? (y - inner_.top) * (rows - 1) / span + 1 : 1;
      while (r < rows && PickSliderRow(layout_, inner_.top, inner_.bottom, r) < y) ++r;
      while (r > 1 && PickSliderRow(layout_, inner_.top, inner_.bottom, r) > y) --r;
      choice = std::min(choice - a + r, layout_.itemCount);
      barRow = 1;
    }
    return;
  }
  if (y < inner_.top || y > inner_.bottom) return;
  const int width = layout_.columnWidth;
  if (width <= 0) return;
  const int xInner = x - inner_.left + 1, yInner = y - inner_.top + 1;
  if ((xInner - 1) % width > std::max(width - 2, 1)) return;  // the last cell of a column
  const int firstRow = a - barRow + 1;
  // The division relies on the last cells being turned away above: in columns 10 wide, cells 1 to
  // 9 give 0 and 11 to 19 give 1, but cell 10 would give 1 as well.
  const int item = (xInner / width) * rows + firstRow + yInner - 1;
  if (item < 1 || item > layout_.itemCount) return;
  if (item == choice) {
    done_ = true;
    command_ = PickSelect;
    return;
  }
  // Moves the bar by as many rows as the choice, so the view stays still.
  barRow += MatrixRow(layout_, item) - a;
  choice = item;
}

}  // namespace

PickEndCommand PickFromNewWindow(const PickItemText& itemText, std::uint16_t itemCount, int xLow,
                                 int yLow, int xHigh, int yHigh, bool framed,
                                 const PickColours& colours, std::string_view header,
                                 std::uint16_t& choice, const PickSettings& settings,
                                 const platform::FrameSet& frame, const PickInput& input) {
  const bool pointerShown = platform::MouseVisible();
  platform::HideMouse();
  // Each way out below goes through this, so the pointer is shown again only when it was visible
  // at the start.
  const auto giveBack = [&](PickEndCommand result) {
    if (pointerShown) platform::ShowMouse();
    return result;
  };

  // A frame takes one cell on each side, so framed columns 10 to 29 leave 29 - 10 - 1 = 18 inside,
  // and unframed ones all 20.
  const int d = framed ? -1 : 1;
  const int width = static_cast<std::uint16_t>(xHigh - xLow + d);
  // A yHigh below yLow turns into a huge count here: framed, with yLow 5 and yHigh 0, -6 becomes
  // 65530, which the screen's height then limits.
  int rows = static_cast<std::uint16_t>(yHigh - yLow + d);
  if (rows == 0) return giveBack(PickNone);
  // A window as tall as its items still has to fit on the screen; the list
  // scrolls in what room there is.
  if (yHigh < yLow) rows = std::min(rows, platform::ScreenHeight - yLow + d);
  if (rows <= 0) return giveBack(PickNone);
  const PickLayout sizing =
      ComputePickLayout(settings, width, rows, itemCount, framed, input.reader.mouse);
  if (sizing.visibleRows <= 0) return giveBack(PickNone);
  rows = std::max<int>(sizing.visibleRows, settings.minRows);

  std::unique_ptr<FramedWindow> window;
  const std::uint8_t flags = (framed ? WindowFramed : 0) | WindowClearInterior;
  if (!WindowCreate(window, {xLow, yLow, xHigh, yLow + rows - d}, flags, colours[PickItemsColour],
                    colours[PickFrameColour], colours[PickHeaderColour], header, frame) ||
      !WindowShow(*window))
    return giveBack(PickNone);

  int chosen = choice >= 1 && choice <= itemCount ? choice : 1;
  int barRow = chosen;
  Chooser chooser(*window, itemText, itemCount, colours, settings, input);
  const PickEndCommand end = chooser.Run(chosen, barRow);
  // Written back after a quit as well, so the caller has to look at the result.
  choice = static_cast<std::uint16_t>(chosen);
  WindowClose(window);
  return giveBack(end);
}

PickEndCommand PickInWindow(FramedWindow& window, const PickItemText& itemText,
                            std::uint16_t itemCount, const PickColours& colours,
                            std::uint16_t& choice, std::uint16_t& barRow,
                            const PickSettings& settings, const PickInput& input) {
  if (!window.shown) return PickNone;
  Chooser chooser(window, itemText, itemCount, colours, settings, input);
  // Without items rowsPerColumn is 0, and Normalise would divide by it.
  if (chooser.Layout().visibleRows <= 0) return PickNone;
  int chosen = choice >= 1 && choice <= itemCount ? choice : 1;
  int bar = barRow;
  chooser.DrawAllPlainly(Normalise(chooser.Layout(), chosen, bar));
  const PickEndCommand end = chooser.Run(chosen, bar);
  choice = static_cast<std::uint16_t>(chosen);
  barRow = static_cast<std::uint16_t>(bar);
  return end;
}

}  // namespace vedo::toolkit
