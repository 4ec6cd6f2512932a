// The toolkit's line editor: one line of text edited in a field after a
// prompt, from the keyboard only.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vedo::toolkit {

// Writes the prompt at an interior position of the current window and edits
// the text in the field after it, maxLength + 1 cells wide. The edit starts
// with the cursor after the text in insert mode; a printable first key
// replaces the old text. Enter gives the edited text without leading and
// trailing blanks; Esc or Ctrl-Break gives the old text back unchanged and
// sets escaped. Prompt and field stay on the screen; the cursor's position
// and shape are as before the call. The prompt and the text are CP866.
void LineEditor(std::string_view prompt, int column, int row, int maxLength,
                std::uint8_t promptAttr, std::uint8_t textAttr, std::uint8_t ctrlAttr,
                bool& escaped, std::string& text);

}  // namespace vedo::toolkit
