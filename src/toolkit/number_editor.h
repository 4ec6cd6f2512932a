// The toolkit's number editor: a whole number edited as text in a field
// after a prompt.
#pragma once

#include <cstdint>
#include <string_view>

namespace vedo::toolkit {

// Edits the decimal text of a number with LineEditor, width characters at
// most, until it is a whole number within low..high or the user escapes (the
// number is then unchanged and shown again). A rejected text beeps when
// prompt and field are at most 32 cells wide together, otherwise a message
// over them waits for a key; editing then resumes with the rejected text.
void NumberEditor(std::string_view prompt, int column, int row, int width, std::uint8_t promptAttr,
                  std::uint8_t textAttr, std::int16_t low, std::int16_t high, bool& escaped,
                  std::int16_t& number);

}  // namespace vedo::toolkit
