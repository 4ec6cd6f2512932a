/*
 * Works out where a line editor's prompt and field lie and draws them there. PlaceEditorField
 * turns a window position into screen cells once, and the other functions work from the resulting
 * EditorField. The scroll offset is not kept here: the caller passes its old one to
 * KeepCursorVisible and gives the result to DrawEditorText and CursorScreenColumn.
 */
#include "toolkit/editor_field.h"

#include <algorithm>

#include "platform/screen.h"
#include "toolkit/window.h"

namespace vedo::toolkit {

using namespace platform;

EditorField PlaceEditorField(std::string_view prompt, int column, int row, int maxLength) {
  const Rect interior = CurrentWindowInterior();
  EditorField field;
  field.row = interior.top + row - 1;
  field.promptColumn = interior.left + column - 1;
  const int promptLength = static_cast<int>(prompt.size());
  // With the prompt at column 70, 10 characters long, and the interior ending at 75, 6 cells show.
  // The field would then start at 80, and its visible width is clamped from -4 to 0.
  field.promptVisible = std::clamp(interior.right - field.promptColumn + 1, 0, promptLength);
  field.fieldColumn = field.promptColumn + promptLength;
  // The extra cell lets the cursor stand behind the last character of a full text.
  field.fieldWidth = maxLength + 1;
  field.visibleWidth = std::clamp(interior.right - field.fieldColumn + 1, 0, field.fieldWidth);
  return field;
}

void DrawEditorPrompt(const EditorField& field, std::string_view prompt, std::uint8_t attr) {
  PutText(prompt.substr(0, static_cast<std::size_t>(field.promptVisible)), field.promptColumn,
          field.row, attr);
}

void DrawEditorText(const EditorField& field, std::string_view text, std::size_t firstShown,
                    std::uint8_t textAttr, std::uint8_t ctrlAttr) {
  for (int cell = 0; cell < field.visibleWidth; ++cell) {
    const std::size_t pos = firstShown + static_cast<std::size_t>(cell);
    Cell shown{' ', textAttr};
    if (pos < text.size()) {
      const auto c = static_cast<std::uint8_t>(text[pos]);
      shown = c < 0x20 ? Cell{static_cast<std::uint8_t>(c + 64), ctrlAttr} : Cell{c, textAttr};
    }
    PutCell(field.fieldColumn + cell, field.row, shown);
  }
}

std::size_t KeepCursorVisible(const EditorField& field, std::size_t cursor,
                              std::size_t firstShown) {
  if (field.visibleWidth <= 0) return 0;
  const auto visible = static_cast<std::size_t>(field.visibleWidth);
  if (cursor < firstShown) return cursor;
  // Puts the cursor in the last visible cell: with 10 cells shown from 0, cursor 10 gives offset
  // 1.
  if (cursor >= firstShown + visible) return cursor - visible + 1;
  return firstShown;
}

int CursorScreenColumn(const EditorField& field, std::size_t cursor, std::size_t firstShown) {
  const int offset = static_cast<int>(cursor) - static_cast<int>(firstShown);
  // With no visible cell there is no last one to stop at, so the column is only kept within the
  // screen width.
  const int lastVisible = field.visibleWidth > 0 ? field.fieldColumn + field.visibleWidth - 1
                                                 : std::min(field.fieldColumn, ScreenWidth);
  return std::min(field.fieldColumn + offset, lastVisible);
}

}  // namespace vedo::toolkit
