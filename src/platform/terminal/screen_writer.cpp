#include "platform/terminal/screen_writer.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>

#include "platform/cp866.h"
#include "platform/terminal/screen_placement.h"
#include "platform/terminal/scroll_bands.h"

namespace vedo::platform::terminal {

namespace {

// PC colour order (blue 1, red 4, brown 6) to the ANSI order (red 1, blue 4).
constexpr std::array<std::uint8_t, 8> AnsiColourOfPc = {0, 4, 2, 6, 1, 5, 3, 7};

// One byte's PC glyph as UTF-8.
struct Glyph {
  char bytes[4]{};
  std::uint8_t length = 0;
  constexpr std::string_view view() const { return {bytes, length}; }
};

// Every byte's PC glyph, so no cell byte reaches the terminal raw.
constexpr std::array<Glyph, 256> Glyphs = [] {
  std::array<Glyph, 256> glyphs{};
  for (int byte = 0; byte < 256; ++byte)
    glyphs[byte].length =
        static_cast<std::uint8_t>(EncodeUtf8(Cp866Unicode[byte], glyphs[byte].bytes));
  return glyphs;
}();

// The bytes whose glyph is a plain blank.
constexpr std::array<bool, 256> BlankLooking = [] {
  std::array<bool, 256> blank{};
  for (int byte = 0; byte < 256; ++byte) blank[byte] = Glyphs[byte].view() == " ";
  return blank;
}();

void AppendNumber(std::string& out, int value) {
  // Room for a sign and ten digits, so a 32-bit value always fits and the conversion's error code
  // needs no check.
  char digits[12];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  out.append(digits, end);
}

void AppendMove(std::string& out, int column, int row) {
  out += "\x1b[";
  AppendNumber(out, row + 1);
  out += ';';
  AppendNumber(out, column + 1);
  out += 'H';
}

std::size_t MoveLength(int column, int row) {
  std::string move;
  AppendMove(move, column, row);
  return move.size();
}

// The bytes of CSI count X.
std::size_t EraseLength(int count) {
  return 3 + (count >= 100 ? 3 : count >= 10 ? 2 : 1);
}

bool IsBlank(const Cell& cell) {
  return BlankLooking[cell.ch];
}

// Drawing the row a scroll brings in, with the scroll's own bytes, as cells
// of a row sent again: the whole row and a few more.
constexpr int ScrolledInRowCost = ScreenWidth + 10;

}  // namespace

Pen PenFor(std::uint8_t attr, ColourDepth depth) {
  const int foreground = attr & 0x0F;
  const int background = (attr >> 4) & 0x07;
  const bool bright = foreground >= 8;
  const std::uint8_t colour = AnsiColourOfPc[foreground & 7];
  Pen pen{};
  pen.background = static_cast<std::uint8_t>(40 + AnsiColourOfPc[background]);
  if (depth == ColourDepth::Sixteen) {
    pen.foreground = static_cast<std::uint8_t>((bright ? 90 : 30) + colour);
    pen.bold = false;
  } else {
    pen.foreground = static_cast<std::uint8_t>(30 + colour);
    pen.bold = bright;
  }
  return pen;
}

bool LookAlike(const Cell& a, const Cell& b, ColourDepth depth) {
  if (a == b) return true;
  const bool blank = IsBlank(a);
  // Apart from the two blanks, every glyph is one byte's own.
  if (blank != IsBlank(b) || (!blank && a.ch != b.ch)) return false;
  const Pen penA = PenFor(a.attr, depth), penB = PenFor(b.attr, depth);
  return blank ? penA.background == penB.background : penA == penB;
}

void ScreenWriter::SetTerminalSize(int columns, int rows) {
  const auto [left, top] = PlaceScreen(columns, rows);
  if (columns != terminalColumns_ || rows != terminalRows_ || left != left_ || top != top_) {
    terminalColumns_ = columns;
    terminalRows_ = rows;
    left_ = left;
    top_ = top;
    Invalidate();
  }
}

void ScreenWriter::Invalidate() {
  valid_ = false;
  pen_.reset();
  cursor_.reset();
  shape_.reset();
}

void ScreenWriter::Render(const Frame& frame, std::string& out) {
  if (!valid_) {
    out += "\x1b[0m\x1b[2J";
    pen_.reset();
    cursor_.reset();
  }
  if (valid_ && features_.scrollRegions) ScrollMovedRows(frame, out);
  for (int row = 1; row <= ScreenHeight; ++row) RenderRow(frame, row, out);
  RenderCursor(frame, out);
  front_ = frame;
  rowBlank_.fill(false);
  valid_ = true;
}

void ScreenWriter::ScrollMovedRows(const Frame& frame, std::string& out) {
  auto differing = [&](int next, int shown) {
    const auto nextRow = frame.cells.begin() + CellIndex(1, next);
    const auto shownRow = front_.cells.begin() + CellIndex(1, shown);
    if (std::equal(nextRow, nextRow + ScreenWidth, shownRow)) return 0;
    int count = 0;
    for (int column = 1; column <= ScreenWidth; ++column)
      count += !LookAlike(frame.at(column, next), front_.at(column, shown), depth_);
    return count;
  };
  const std::vector<ScrollBand> bands =
      FindScrollBands(ScreenHeight, ScreenWidth, differing, ScrolledInRowCost);
  if (bands.empty()) return;
  // Whether the terminal fills a row scrolled in with the current background
  // or its default one, in the default colours the row is blank either way,
  // like the cells beside the screen in a larger terminal.
  out += "\x1b[0m";
  pen_.reset();
  for (const ScrollBand& band : bands) {
    out += "\x1b[";
    AppendNumber(out, top_ + band.top);
    out += ';';
    AppendNumber(out, top_ + band.bottom);
    out += band.up ? "r\x1b[S" : "r\x1b[T";
    const auto rowBegin = [&](int row) { return front_.cells.begin() + CellIndex(1, row); };
    if (band.up) {
      std::copy(rowBegin(band.top + 1), rowBegin(band.bottom + 1), rowBegin(band.top));
      rowBlank_[band.bottom] = true;
    } else {
      std::copy_backward(rowBegin(band.top), rowBegin(band.bottom), rowBegin(band.bottom + 1));
      rowBlank_[band.top] = true;
    }
  }
  // The whole screen scrolls again; setting the region took the cursor home.
  out += "\x1b[r";
  cursor_.reset();
}

void ScreenWriter::RenderRow(const Frame& frame, int row, std::string& out) {
  const auto begin = CellIndex(1, row), end = CellIndex(1, row) + ScreenWidth;
  if (valid_ && !rowBlank_[row] &&
      std::equal(frame.cells.begin() + begin, frame.cells.begin() + end,
                 front_.cells.begin() + begin))
    return;
  auto changed = [&](int column) {
    return !valid_ || rowBlank_[row] ||
           !LookAlike(frame.at(column, row), front_.at(column, row), depth_);
  };
  int first = 1;
  while (first <= ScreenWidth && !changed(first)) ++first;
  if (first > ScreenWidth) return;
  int last = ScreenWidth;
  while (!changed(last)) --last;

  for (int column = first; column <= last;) {
    if (!changed(column)) {
      ++column;
      continue;
    }
    const Position target{left_ + column - 1, top_ + row - 1};
    if (cursor_ != target && !Bridge(frame, row, column, out)) MoveTo(target, out);
    const Cell cell = frame.at(column, row);
    if (IsBlank(cell)) {
      column = PutBlanks(frame, row, column, last, out);
    } else {
      SetPen(PenFor(cell.attr, depth_), out);
      PutCell(cell, out);
      ++column;
    }
  }
}

bool ScreenWriter::Bridge(const Frame& frame, int row, int column, std::string& out) {
  const Position target{left_ + column - 1, top_ + row - 1};
  if (!cursor_ || !pen_ || cursor_->row != target.row || cursor_->column >= target.column)
    return false;
  const int from = cursor_->column - left_ + 1;
  if (from < 1) return false;
  // A blank shows the same in any pen of its background.
  std::size_t cost = 0;
  for (int c = from; c < column; ++c) {
    const Cell cell = frame.at(c, row);
    const Pen pen = PenFor(cell.attr, depth_);
    if (IsBlank(cell) ? pen.background != pen_->background : pen != *pen_) return false;
    cost += Glyphs[cell.ch].length;
  }
  if (cost >= MoveLength(target.column, target.row)) return false;
  for (int c = from; c < column; ++c) PutCell(frame.at(c, row), out);
  return true;
}

int ScreenWriter::PutBlanks(const Frame& frame, int row, int column, int last,
                            std::string& out) {
  const Cell cell = frame.at(column, row);
  SetPen(BlankPen(cell.attr), out);
  if (!features_.eraseCharacters) {
    PutCell(cell, out);
    return column + 1;
  }
  int end = column;  // one past the run of blanks in this background
  while (end <= last && IsBlank(frame.at(end, row)) &&
         PenFor(frame.at(end, row).attr, depth_).background == pen_->background)
    ++end;
  const int count = end - column;
  // The erase leaves the cursor at the run's start: what follows the run
  // needs a move.
  const std::size_t eraseCost =
      EraseLength(count) + (end <= last ? MoveLength(left_ + end - 1, top_ + row - 1) : 0);
  if (eraseCost < static_cast<std::size_t>(count)) {
    out += "\x1b[";
    AppendNumber(out, count);
    out += 'X';
    return end;
  }
  PutCell(cell, out);
  return column + 1;
}

void ScreenWriter::MoveTo(Position to, std::string& out) {
  AppendMove(out, to.column, to.row);
  cursor_ = to;
}

void ScreenWriter::SetPen(Pen pen, std::string& out) {
  if (pen_ == pen) return;
  out += "\x1b[";
  if (!pen_) {
    out += pen.bold ? "0;1;" : "0;";
    AppendNumber(out, pen.foreground);
    out += ';';
    AppendNumber(out, pen.background);
  } else {
    // The pens differ here, so at least one parameter is added; an empty list would reset all
    // attributes.
    bool first = true;
    auto add = [&](int parameter) {
      if (!first) out += ';';
      AppendNumber(out, parameter);
      first = false;
    };
    if (pen.bold != pen_->bold) add(pen.bold ? 1 : 22);
    if (pen.foreground != pen_->foreground) add(pen.foreground);
    if (pen.background != pen_->background) add(pen.background);
  }
  out += 'm';
  pen_ = pen;
}

Pen ScreenWriter::BlankPen(std::uint8_t attr) const {
  Pen pen = PenFor(attr, depth_);
  if (pen_) {
    pen.foreground = pen_->foreground;
    pen.bold = pen_->bold;
  }
  return pen;
}

void ScreenWriter::PutCell(const Cell& cell, std::string& out) {
  out += Glyphs[cell.ch].view();
  // Past the terminal's last column the cursor's place is the terminal's
  // business; the next cell moves it explicitly.
  if (cursor_ && cursor_->column + 1 < terminalColumns_)
    ++cursor_->column;
  else
    cursor_.reset();
}

void ScreenWriter::RenderCursor(const Frame& frame, std::string& out) {
  if (frame.cursorShape == CursorShape::Hidden) {
    if (shape_ != CursorShape::Hidden) out += "\x1b[?25l";
    shape_ = CursorShape::Hidden;
    return;
  }
  // A cursor outside the screen is held at its nearest edge.
  const Position target{left_ + std::clamp(frame.cursorColumn, 1, ScreenWidth) - 1,
                        top_ + std::clamp(frame.cursorRow, 1, ScreenHeight) - 1};
  if (cursor_ != target) MoveTo(target, out);
  if (shape_ != frame.cursorShape) {
    // Blinking underline for the normal cursor, a blinking block for the
    // taller insert cursor.
    out += frame.cursorShape == CursorShape::Insert ? "\x1b[1 q" : "\x1b[3 q";
    // Going from one visible shape to another needs no show sequence.
    if (shape_ == CursorShape::Hidden || !shape_) out += "\x1b[?25h";
    shape_ = frame.cursorShape;
  }
}

}  // namespace vedo::platform::terminal
