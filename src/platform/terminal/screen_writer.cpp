/*
 * Draws a frame as escape sequences appended to a string, by comparing it with the last frame
 * drawn. For each changed cell the cursor is settled first, then the colours, then the glyph is
 * written; the visible cursor is placed after all rows. Pen, position and shape are optionals, and
 * an empty one means the terminal's state is unknown, so the next use sends it in full. This holds
 * only while the appended bytes reach the terminal in order; after other output, Invalidate must
 * come before Render.
 */
#include "platform/terminal/screen_writer.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>

#include "platform/cp866.h"

namespace vedo::platform::terminal {

namespace {

// PC colour order (blue 1, red 4, brown 6) to the ANSI order (red 1, blue 4).
constexpr std::array<std::uint8_t, 8> kAnsiColourOfPc = {0, 4, 2, 6, 1, 5, 3, 7};

// Every byte's PC glyph as UTF-8, so no cell byte reaches the terminal raw.
const std::array<std::string, 256>& GlyphTable() {
  static const std::array<std::string, 256> table = [] {
    std::array<std::string, 256> glyphs;
    for (int byte = 0; byte < 256; ++byte)
      glyphs[byte] = GlyphUtf8(static_cast<std::uint8_t>(byte));
    return glyphs;
  }();
  return table;
}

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

}  // namespace

Pen PenFor(std::uint8_t attr, ColourDepth depth) {
  const int foreground = attr & 0x0F;
  const int background = (attr >> 4) & 0x07;
  const bool bright = foreground >= 8;
  // Attribute 1E is bright 6 on 1: colour 3 on 4, so 93 on 44 with sixteen colours, or bold 33 on
  // 44 with eight.
  const std::uint8_t colour = kAnsiColourOfPc[foreground & 7];
  Pen pen{};
  pen.background = static_cast<std::uint8_t>(40 + kAnsiColourOfPc[background]);
  if (depth == ColourDepth::Sixteen) {
    pen.foreground = static_cast<std::uint8_t>((bright ? 90 : 30) + colour);
    pen.bold = false;
  } else {
    pen.foreground = static_cast<std::uint8_t>(30 + colour);
    pen.bold = bright;
  }
  return pen;
}

void ScreenWriter::SetTerminalSize(int columns, int rows) {
  // 100 columns leave a margin of 10 on the left; a terminal narrower than the screen gets 0,
  // never a negative offset.
  const int left = std::max(0, (columns - ScreenWidth) / 2);
  const int top = std::max(0, (rows - ScreenHeight) / 2);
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
    // Colours are reset before the clear, since many terminals erase with the current background.
    out += "\x1b[0m\x1b[2J";
    pen_.reset();
    cursor_.reset();
  }
  for (int row = 1; row <= ScreenHeight; ++row) RenderRow(frame, row, out);
  RenderCursor(frame, out);
  // Stored only after the rows are drawn, because RenderRow compares against the previous frame
  // and reads valid_.
  front_ = frame;
  valid_ = true;
}

void ScreenWriter::RenderRow(const Frame& frame, int row, std::string& out) {
  auto changed = [&](int column) {
    return !valid_ || !(frame.at(column, row) == front_.at(column, row));
  };
  int first = 1;
  while (first <= ScreenWidth && !changed(first)) ++first;
  if (first > ScreenWidth) return;
  // Needs no lower bound: the cell at first has changed and stops it.
  int last = ScreenWidth;
  while (!changed(last)) --last;

  for (int column = first; column <= last; ++column) {
    if (!changed(column)) continue;
    const Position target{left_ + column - 1, top_ + row - 1};
    if (cursor_ != target) {
      // A few unchanged cells in the current colours cost fewer bytes to
      // write again than a cursor move over them.
      bool bridged = false;
      if (cursor_ && pen_ && cursor_->row == target.row && cursor_->column < target.column) {
        // Back to a 1-based screen column; below 1 the cursor stands in the left margin, where the
        // frame has no cells to rewrite.
        const int from = cursor_->column - left_ + 1;
        std::size_t cost = 0;
        bool samePen = from >= 1;
        for (int c = from; samePen && c < column; ++c) {
          samePen = PenFor(frame.at(c, row).attr, depth_) == *pen_;
          cost += GlyphTable()[frame.at(c, row).ch].size();
        }
        // Two one-byte cells cost 2 bytes, while a move such as ESC [ 5 ; 1 2 H costs 7.
        if (samePen && cost < MoveLength(target.column, target.row)) {
          for (int c = from; c < column; ++c) PutCell(frame.at(c, row), out);
          bridged = true;
        }
      }
      if (!bridged) MoveTo(target, out);
    }
    SetPen(PenFor(frame.at(column, row).attr, depth_), out);
    PutCell(frame.at(column, row), out);
  }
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

void ScreenWriter::PutCell(const Cell& cell, std::string& out) {
  out += GlyphTable()[cell.ch];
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
