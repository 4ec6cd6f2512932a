// The toolkit's line editor: one line of text edited in a field after a
// prompt, from the keyboard only.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vedo::toolkit {

// Where and how a line is edited. Written with designated initialisers:
//   LineEditor({.prompt = p, .column = 2, .row = 3, .maxLength = 10,
//               .promptAttr = 0x1E, .textAttr = 0x70, .ctrlAttr = 0x74}, escaped, text);
struct LineField {
  std::string_view prompt;  // CP866
  int column = 1, row = 1;  // of the prompt, in the current window's interior
  int maxLength = 0;        // of the text, 0..255
  std::uint8_t promptAttr = 0x07;
  std::uint8_t textAttr = 0x07;
  std::uint8_t ctrlAttr = 0x07;  // control characters in the text
};

// Writes the prompt at an interior position of the current window and edits
// the text in the field after it, maxLength + 1 cells wide. The edit starts
// with the cursor after the text in insert mode; a printable first key
// replaces the old text. Enter gives the edited text without leading and
// trailing blanks; Esc or Ctrl-Break gives the old text back unchanged and
// sets escaped. Prompt and field stay on the screen; the cursor's position
// and shape are as before the call. The prompt and the text are CP866.
void LineEditor(const LineField& field, bool& escaped, std::string& text);

}  // namespace vedo::toolkit
