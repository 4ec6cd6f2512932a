#include "toolkit/number_editor.h"

#include <algorithm>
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
constexpr int kBeepOnlyWidth = 32;
constexpr std::string_view kInvalidNumber = "Invalid number. Press any key...";

// An optional sign and at least one digit, within the 16-bit range.
std::optional<std::int16_t> ParseWholeNumber(std::string_view text) {
  bool negative = false;
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) return std::nullopt;
  long value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
    if (value > 32768) return std::nullopt;
  }
  if (negative) value = -value;
  if (value > 32767) return std::nullopt;
  return static_cast<std::int16_t>(value);
}

// The message covers prompt and field until a key is pressed.
void ShowInvalidNumber(const EditorField& field, std::uint8_t attr) {
  const int right = field.visibleWidth > 0 ? field.fieldColumn + field.visibleWidth - 1
                                           : field.promptColumn + field.promptVisible - 1;
  const ScreenArea beneath = SaveArea({field.promptColumn, field.row, right, field.row});
  FillRect({field.promptColumn, field.row, right, field.row}, Cell{' ', attr});
  const int room = right - field.promptColumn + 1;
  PutText(kInvalidNumber.substr(0, static_cast<std::size_t>(std::max(room, 0))), field.promptColumn,
          field.row, attr);
  ReadKeyWord();
  RestoreArea(beneath);
}

}  // namespace

void NumberEditor(std::string_view prompt, int column, int row, int width, std::uint8_t promptAttr,
                  std::uint8_t textAttr, std::int16_t low, std::int16_t high, bool& escaped,
                  std::int16_t& number) {
  width = std::clamp(width, 0, 255);
  const EditorField field = PlaceEditorField(prompt, column, row, width);
  const bool beepOnly = static_cast<int>(prompt.size()) + width + 1 <= kBeepOnlyWidth;
  const std::string original = std::to_string(number);
  std::string text = original;
  for (;;) {
    LineEditor(prompt, column, row, width, promptAttr, textAttr, textAttr, escaped, text);
    if (escaped) {
      DrawEditorText(field, original, 0, textAttr, textAttr);
      return;
    }
    if (const auto value = ParseWholeNumber(text); value && *value >= low && *value <= high) {
      number = *value;
      DrawEditorText(field, std::to_string(number), 0, textAttr, textAttr);
      return;
    }
    if (beepOnly) {
      ShortBeep();
    } else {
      ShowInvalidNumber(field, promptAttr);
    }
  }
}

}  // namespace vedo::toolkit
