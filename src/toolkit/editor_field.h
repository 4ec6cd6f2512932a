// Where a line editor's prompt and field lie on the screen, and how they are
// drawn. The field is cut at the right edge of the current window's
// interior; a text longer than the visible part is shown from an offset.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace vedo::toolkit {

struct EditorField {
  int row = 1;            // screen row
  int promptColumn = 1;   // screen column of the prompt
  int promptVisible = 0;  // prompt cells inside the window
  int fieldColumn = 1;    // screen column of the field's first cell
  int fieldWidth = 1;     // the field's full width: maximum length + 1
  int visibleWidth = 0;   // field cells inside the window
};

// Column and row are an interior position of the current window.
EditorField PlaceEditorField(std::string_view prompt, int column, int row, int maxLength);

void DrawEditorPrompt(const EditorField& field, std::string_view prompt, std::uint8_t attr);
// The visible cells of the field: text from firstShown on, blanks after it;
// a control character shows as the letter of its code + 64 in ctrlAttr.
void DrawEditorText(const EditorField& field, std::string_view text, std::size_t firstShown,
                    std::uint8_t textAttr, std::uint8_t ctrlAttr);
// The first text position to show so that the cursor's cell is visible,
// moving the view as little as possible from firstShown.
std::size_t KeepCursorVisible(const EditorField& field, std::size_t cursor, std::size_t firstShown);
// The screen column of the cursor's cell (kept inside the window).
int CursorScreenColumn(const EditorField& field, std::size_t cursor, std::size_t firstShown);

}  // namespace vedo::toolkit
