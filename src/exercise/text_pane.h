// A writing position inside a framed window of its own: the sample pane
// that shows the text with a marker on the next character, and the typing
// pane that echoes the keys.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

namespace vedo::toolkit {
struct FramedWindow;  // toolkit/framed_window.h, for those that hold or close one
}

namespace vedo::exercise {

// Attributes the panes put on characters.
inline constexpr std::uint8_t PaneTextAttr = 0x30;    // sample text; a cell unmarked
inline constexpr std::uint8_t MarkerAttr = 0x71;      // the next character; a right key
inline constexpr std::uint8_t WrongKeyAttr = 0x40;    // a wrong key
inline constexpr std::uint8_t PaneWindowAttr = 0x37;  // blank interior cells
inline constexpr std::uint8_t PaneHeaderAttr = 0x74;

class TextPane {
 public:
  // Out of line, where the window's type is complete.
  TextPane();
  ~TextPane();
  TextPane(TextPane&&) noexcept;
  TextPane& operator=(TextPane&&) noexcept;

  // Builds, frames in blanks and shows the window; Column and Row at 1. A
  // window that cannot be built or shown ends the program with exit code 0.
  void Open(int left, int top, int right, int bottom, std::string_view header);
  // Takes the window away; the screen beneath comes back.
  void Close();
  // Makes the pane's window the current output window.
  void Activate();

  // Writes a character at (Row, Column) of the pane's window and moves on;
  // the pane becomes the current window (it mostly is already).
  void PutChar(std::uint8_t ch, std::uint8_t attr);
  // The marker onto the cell at (Row, Column), off the cell before; moves on.
  void MarkNext();
  // The marker off the cell before (Row, Column).
  void UnmarkPrevious();
  // Column 1 of the next row, scrolling at the bottom.
  void NewLine();

  // Every operation acts on the pane's own window, whichever window is
  // current: the marker recolours the screen cells of the pane, and what
  // writes or scrolls activates the pane first.

  int Column() const { return column_; }
  int Row() const { return row_; }
  toolkit::FramedWindow* Window() const { return window_.get(); }
  int InteriorWidth() const;
  int InteriorHeight() const;

 private:
  // Before writing: past the right edge goes to the next row, past the last
  // row scrolls the pane's interior.
  void Wrap();
  // Row to the last one and the pane's interior up by one line.
  void ScrollUp();
  void Recolour(int column, int row, std::uint8_t attr) const;

  std::uint8_t column_ = 1;  // may stand one past the width; the next write wraps
  std::uint8_t row_ = 1;
  std::unique_ptr<toolkit::FramedWindow> window_;
};

}  // namespace vedo::exercise
