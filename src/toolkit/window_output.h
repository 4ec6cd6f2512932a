// Text output into the current window, and direct writes into cells.
#pragma once

#include <cstdint>
#include <string_view>

namespace vedo::toolkit {

// Output into the current window at the cursor, in the current text
// attribute: wraps at the interior's right edge, scrolls below its last row;
// CR, LF, BS and bell act as on a terminal.
void WriteText(std::string_view text);
// The cursor, 1-based relative to the current window's interior.
void GotoXY(int column, int row);
int WhereX();
int WhereY();

// Straight into the cells, without moving the cursor: at an interior
// position of the current window (cut at its right edge), or at an absolute
// screen position.
void WindowWrite(std::string_view text, int column, int row, std::uint8_t attr);
void ScreenWrite(std::string_view text, int column, int row, std::uint8_t attr);
// Sets the attribute of count cells from an absolute position.
void ScreenRecolour(int count, int column, int row, std::uint8_t attr);
void WindowScrollUp(int lines);
// Clears the interior in the text attribute; cursor to its top-left.
void WindowClear();

}  // namespace vedo::toolkit
