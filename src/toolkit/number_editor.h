// The toolkit's number editor: a whole number edited as text in a field
// after a prompt.
#pragma once

#include <cstdint>
#include <string_view>

namespace vedo::toolkit {

// Where a number is edited and what it may be:
//   NumberEditor({.prompt = " ", .column = 60, .row = 7, .width = 5, .promptAttr = 0x70,
//                 .textAttr = 0x70, .low = 1, .high = 5000}, escaped, number);
struct NumberField {
  std::string_view prompt;  // CP866
  int column = 1, row = 1;  // of the prompt, in the current window's interior
  int width = 0;            // characters of the text, 0..255
  std::uint8_t promptAttr = 0x07;
  std::uint8_t textAttr = 0x07;
  std::int16_t low = 0, high = 0;
};

// Edits the decimal text of a number with LineEditor, width characters at
// most, until it is a whole number within low..high or the user escapes (the
// number is then unchanged and shown again). A rejected text beeps when
// prompt and field are at most 32 cells wide together, otherwise a message
// over them waits for a key; editing then resumes with the rejected text.
void NumberEditor(const NumberField& field, bool& escaped, std::int16_t& number);

}  // namespace vedo::toolkit
