// Output into the current window (the whole screen when none is shown),
// and direct writes into cells.
#include "toolkit/window_output.h"

#include <algorithm>

#include "platform/rect.h"
#include "platform/screen.h"
#include "platform/timer.h"
#include "toolkit/window_current.h"

namespace vedo::toolkit {

using namespace platform;

namespace {

constexpr char Bell = 7;

void ScrollArea(const Rect& area, int lines, std::uint8_t attr) {
  if (lines <= 0) return;
  // With the count capped at the height, scrolling by more than the area holds copies no row and
  // the fill below blanks exactly the area.
  lines = std::min(lines, area.height());
  VideoBuffer& video = Video();
  // Goes from the top down, so each source row is read before it is overwritten itself.
  for (int row = area.top; row + lines <= area.bottom; ++row)
    for (int column = area.left; column <= area.right; ++column)
      video.at(column, row) = video.at(column, row + lines);
  FillRect({area.left, area.bottom - lines + 1, area.right, area.bottom}, Cell{' ', attr});
}

// Moves down one row and keeps the column; on the last row the text moves up instead and the
// cursor stays.
void LineFeed(const Rect& area) {
  VideoBuffer& video = Video();
  if (video.cursorRow < area.bottom)
    ++video.cursorRow;
  else
    ScrollArea(area, 1, video.textAttr);
}

}  // namespace

void WriteText(std::string_view text) {
  const Rect area = CurrentWindowInterior();
  VideoBuffer& video = Video();
  // A cursor put outside the window by other means writes from its nearest cell.
  video.cursorColumn = std::clamp(video.cursorColumn, area.left, area.right);
  video.cursorRow = std::clamp(video.cursorRow, area.top, area.bottom);
  for (const char c : text) {
    switch (c) {
      case '\r':
        video.cursorColumn = area.left;
        break;
      case '\n':
        // Only the row changes, so starting a fresh line takes both CR and LF.
        LineFeed(area);
        break;
      case '\b':
        // Steps back without erasing, and stops at the left edge rather than going up a row.
        if (video.cursorColumn > area.left) --video.cursorColumn;
        break;
      case Bell:
        ShortBeep();
        break;
      default:
        video.at(video.cursorColumn, video.cursorRow) =
            Cell{static_cast<std::uint8_t>(c), video.textAttr};
        // The wrap comes as soon as the last column is filled, not with the next character, so
        // writing the bottom right cell scrolls the area at once.
        if (video.cursorColumn < area.right) {
          ++video.cursorColumn;
        } else {
          video.cursorColumn = area.left;
          LineFeed(area);
        }
    }
  }
}

void GotoXY(int column, int row) {
  const Rect area = CurrentWindowInterior();
  // A position outside the interior is ignored and the cursor stays where it was.
  if (column < 1 || row < 1 || column > area.width() || row > area.height()) return;
  Video().cursorColumn = area.left + column - 1;
  Video().cursorRow = area.top + row - 1;
}

int WhereX() {
  return Video().cursorColumn - CurrentWindowInterior().left + 1;
}
int WhereY() {
  return Video().cursorRow - CurrentWindowInterior().top + 1;
}

void WindowWrite(std::string_view text, int column, int row, std::uint8_t attr) {
  const Rect area = CurrentWindowInterior();
  if (row < 1 || row > area.height()) return;
  for (const char c : text) {
    if (column > area.width()) break;
    // Characters left of column 1 are skipped but still counted: "ABCD" at column -1 shows just
    // "CD", starting in column 1.
    if (column >= 1)
      Video().at(area.left + column - 1, area.top + row - 1) =
          Cell{static_cast<std::uint8_t>(c), attr};
    ++column;
  }
}

void ScreenWrite(std::string_view text, int column, int row, std::uint8_t attr) {
  PutText(text, column, row, attr);
}

void ScreenRecolour(int count, int column, int row, std::uint8_t attr) {
  if (row < 1 || row > ScreenHeight) return;
  // Cut at both screen edges: 5 cells from column -1 recolour columns 1 to 3.
  for (int c = std::max(column, 1); c < column + count && c <= ScreenWidth; ++c)
    Video().at(c, row).attr = attr;
}

// The cursor keeps its screen position and does not follow the text upwards.
void WindowScrollUp(int lines) {
  ScrollArea(CurrentWindowInterior(), lines, Video().textAttr);
}

void WindowClear() {
  const Rect area = CurrentWindowInterior();
  FillRect(area, Cell{' ', Video().textAttr});
  Video().cursorColumn = area.left;
  Video().cursorRow = area.top;
}

}  // namespace vedo::toolkit
