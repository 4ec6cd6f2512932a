// The ANSI writer: brings a terminal from the frame it shows to the next one
// with as few bytes as it can — only the changed stretch of each row, cursor
// moves and colour changes only where the next cell needs them. It writes
// into a string; the console sends that in one write.
#pragma once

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

class ScreenWriter {
 public:
  explicit ScreenWriter(ColourDepth depth) : depth_(depth) {}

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

  void RenderRow(const Frame& frame, int row, std::string& out);
  void MoveTo(Position to, std::string& out);
  void SetPen(Pen pen, std::string& out);
  void PutCell(const Cell& cell, std::string& out);
  void RenderCursor(const Frame& frame, std::string& out);

  ColourDepth depth_;
  int terminalColumns_ = ScreenWidth;
  int terminalRows_ = ScreenHeight;
  int left_ = 0;  // where the screen's top-left cell lies, 0-based
  int top_ = 0;
  bool valid_ = false;  // front_ is what the terminal shows
  Frame front_;
  std::optional<Pen> pen_;          // the terminal's current colours, when known
  std::optional<Position> cursor_;  // where the terminal's next character goes, when known
  std::optional<CursorShape> shape_;
};

}  // namespace vedo::platform::terminal
