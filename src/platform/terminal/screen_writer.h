// The ANSI writer: brings a terminal from the frame it shows to the next one
// with as few bytes as it can — only the changed stretch of each row, cursor
// moves and colour changes only where the next cell needs them, a run of
// blanks erased in one sequence where the terminal can. A blank counts as
// unchanged while its background is: its foreground cannot be seen. It
// writes into a string; the console sends that in one write.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/frame.h"

namespace vedo::platform::terminal {

// Terminals with eight colours show the bright foregrounds as bold.
enum class ColourDepth : std::uint8_t { Eight, Sixteen };

// The terminal's look of one PC attribute. The background's top bit (blink
// on the PC) is dropped: a blinking cell shows steady on its dark colour.
struct Pen {
  std::uint8_t foreground;  // SGR colour number
  std::uint8_t background;
  bool bold;
  constexpr bool operator==(const Pen&) const = default;
};
Pen PenFor(std::uint8_t attr, ColourDepth depth);

// Two cells the terminal shows alike: the same glyph in the same pen, or two
// blanks on the same background.
bool LookAlike(const Cell& a, const Cell& b, ColourDepth depth);

// What a terminal can do beyond moving the cursor and setting colours.
struct TerminalFeatures {
  // CSI n X erases n cells from the cursor in the current background; the
  // cursor stays where it is.
  bool eraseCharacters = false;
  // CSI t;b r limits scrolling to rows t..b, CSI S and CSI T scroll them up
  // and down by one.
  bool scrollRegions = false;
};

class ScreenWriter {
 public:
  explicit ScreenWriter(ColourDepth depth, TerminalFeatures features = {})
      : depth_(depth), features_(features) {}

  // The terminal's size; the 80 × 25 screen is shown centred in it.
  void SetTerminalSize(int columns, int rows);
  // Forgets what the terminal shows: the next frame is drawn whole.
  void Invalidate();
  // Appends the bytes that turn the last frame into this one.
  void Render(const Frame& frame, std::string& out);

 private:
  struct Position {
    int column, row;  // 0-based, in the terminal
    bool operator==(const Position&) const = default;
  };

  // Scrolls the bands of rows that moved by one row since the last frame;
  // the row each scroll brings in is left to draw whole.
  void ScrollMovedRows(const Frame& frame, std::string& out);
  void RenderRow(const Frame& frame, int row, std::string& out);
  // Rewrites the unchanged cells between the cursor and the column when
  // that is shorter than a move; false when it is not.
  bool Bridge(const Frame& frame, int row, int column, std::string& out);
  // Writes the blank at the column, or erases the run of blanks from it up
  // to last; the column after what was done.
  int PutBlanks(const Frame& frame, int row, int column, int last, std::string& out);
  void MoveTo(Position to, std::string& out);
  void SetPen(Pen pen, std::string& out);
  // The pen closest to the current one that shows a blank in this attribute.
  Pen BlankPen(std::uint8_t attr) const;
  void PutCell(const Cell& cell, std::string& out);
  void RenderCursor(const Frame& frame, std::string& out);

  ColourDepth depth_;
  TerminalFeatures features_;
  int terminalColumns_ = ScreenWidth;
  int terminalRows_ = ScreenHeight;
  int left_ = 0;  // where the screen's top-left cell lies, 0-based
  int top_ = 0;
  bool valid_ = false;  // front_ is what the terminal shows
  Frame front_;
  std::array<bool, ScreenHeight + 1> rowBlank_{};  // scrolled in: blank in default colours
  std::optional<Pen> pen_;          // the terminal's current colours, when known
  std::optional<Position> cursor_;  // where the terminal's next character goes, when known
  std::optional<CursorShape> shape_;
};

}  // namespace vedo::platform::terminal
