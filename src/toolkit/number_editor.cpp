/*
 * Wraps LineEditor in a loop that ends only with an acceptable number or an escape. The text lives
 * outside the loop, so a rejected entry comes back for correction, while the caller's number is
 * written only once parsing and the range check have both passed. The field is placed here as
 * well, from the same prompt, position and width, so that results and messages land on the cells
 * LineEditor used.
 */
#include "toolkit/number_editor.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>

#include "platform/input.h"
#include "platform/screen.h"
#include "platform/timer.h"
#include "toolkit/editor_field.h"
#include "toolkit/line_editor.h"

namespace vedo::toolkit {

using namespace platform;

namespace {

// Prompt and field up to this wide together are answered with a beep.
constexpr int BeepOnlyWidth = 32;
// The message is 32 characters long, so a prompt and field wider than BeepOnlyWidth can hold it
// whole unless the window cuts them off.
constexpr std::string_view InvalidNumber = "Invalid number. Press any key...";

// An optional sign and at least one digit, within the 16-bit range.
std::optional<std::int16_t> ParseWholeNumber(std::string_view text) {
  // from_chars takes a minus sign but no plus.
  if (text.size() >= 2 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
  std::int16_t value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // Both tests are needed: "40000" and an empty text give an error, while "12a" parses as 12 but
  // stops before the end.
  if (error != std::errc{} || stop != end) return std::nullopt;
  return value;
}

// The message covers prompt and field until a key is pressed.
void ShowInvalidNumber(const EditorField& field, std::uint8_t attr) {
  // With no field cell inside the window, the message gets only the visible part of the prompt.
  const int right = field.visibleWidth > 0 ? field.fieldColumn + field.visibleWidth - 1
                                           : field.promptColumn + field.promptVisible - 1;
  const ScreenArea beneath = SaveArea({field.promptColumn, field.row, right, field.row});
  FillRect({field.promptColumn, field.row, right, field.row}, Cell{' ', attr});
  const int room = right - field.promptColumn + 1;
  PutText(InvalidNumber.substr(0, static_cast<std::size_t>(std::max(room, 0))), field.promptColumn,
          field.row, attr);
  ReadKeyWord();
  RestoreArea(beneath);
}

}  // namespace

void NumberEditor(const NumberField& options, bool& escaped, std::int16_t& number) {
  const int width = std::clamp(options.width, 0, 255);
  const std::uint8_t textAttr = options.textAttr;
  const EditorField field = PlaceEditorField(options.prompt, options.column, options.row, width);
  // The 1 is the field's extra cell for the cursor after the last character. A one-character
  // prompt with width 5 makes 1 + 5 + 1 = 7 cells, so it beeps.
  const bool beepOnly = static_cast<int>(options.prompt.size()) + width + 1 <= BeepOnlyWidth;
  const std::string original = std::to_string(number);
  std::string text = original;
  for (;;) {
    LineEditor({.prompt = options.prompt,
                .column = options.column,
                .row = options.row,
                .maxLength = width,
                .promptAttr = options.promptAttr,
                .textAttr = textAttr,
                .ctrlAttr = textAttr},
               escaped, text);
    if (escaped) {
      // LineEditor leaves its own starting text on the screen, which after a rejection is the
      // rejected one, so the original number is drawn over it.
      DrawEditorText(field, original, 0, textAttr, textAttr);
      return;
    }
    if (const auto value = ParseWholeNumber(text);
        value && *value >= options.low && *value <= options.high) {
      number = *value;
      // Redrawn from the value, so an entry such as "+007" shows as 7.
      DrawEditorText(field, std::to_string(number), 0, textAttr, textAttr);
      return;
    }
    if (beepOnly) {
      ShortBeep();
    } else {
      ShowInvalidNumber(field, options.promptAttr);
    }
  }
}

}  // namespace vedo::toolkit
