#include "platform/terminal/small_window_notice.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "platform/frame.h"
#include "platform/key_words.h"
#include "platform/utf8.h"

namespace vedo::platform::terminal {

namespace {

// Counts the bytes that start a character: a Cyrillic letter takes two bytes in UTF-8 but one
// column, so size() would overstate the width.
int CharacterCount(std::string_view text) {
  return static_cast<int>(std::count_if(text.begin(), text.end(), [](char byte) {
    return !IsUtf8Continuation(static_cast<std::uint8_t>(byte));
  }));
}

// The first of the wordings, longest first, that fits the width; none
// where even the shortest does not, as a wording cut short says what is
// not so.
std::string Fitted(std::initializer_list<std::string> wordings, int columns) {
  for (const std::string& wording : wordings)
    if (CharacterCount(wording) <= columns) return wording;
  return {};
}

}  // namespace

void RenderSmallWindowNotice(int columns, int rows, std::string& out) {
  const std::string size = std::to_string(columns) + " × " + std::to_string(rows);
  const std::string needed = std::to_string(ScreenWidth) + " × " + std::to_string(ScreenHeight);
  const std::string compact = std::to_string(ScreenWidth) + "×" + std::to_string(ScreenHeight);
  const std::string sizeLine =
      Fitted({"Окно " + size + " мало для VEDO: нужно не меньше " + needed + ".",
              "Нужно окно не меньше " + needed, "Нужно " + needed, needed, compact},
             columns);
  const std::string quitLine =
      Fitted({"Растяните окно — экран появится сам — или выйдите клавишей Esc.",
              "Растяните окно или выйдите: Esc", "Выход: Esc", "Esc"},
             columns);
  // With one row, the way out comes first: a user who cannot see the
  // screen must at least learn how to leave it.
  const std::string oneLine =
      Fitted({"Нужно окно не меньше " + needed + "; выход: Esc", "Нужно " + needed + "; выход: Esc",
              compact + ", выход: Esc", quitLine},
             columns);
  const std::vector<std::string> lines =
      rows >= 2 ? std::vector<std::string>{sizeLine, quitLine} : std::vector<std::string>{oneLine};
  const int shownLines = static_cast<int>(lines.size());
  const int top = (rows - shownLines) / 2;
  out += "\x1b[0m\x1b[2J\x1b[?25l";
  for (int line = 0; line < shownLines; ++line) {
    if (lines[line].empty()) continue;
    const int left = (columns - CharacterCount(lines[line])) / 2;
    out += "\x1b[" + std::to_string(top + line + 1) + ";" + std::to_string(left + 1) + "H";
    out += lines[line];
  }
}

NoticeKey KeyOnNotice(std::uint16_t keyWord) {
  if (keyWord == keys::CtrlBreak || keyWord == keys::CtrlC) return NoticeKey::Break;
  if (keyWord == keys::Esc) return NoticeKey::Quit;
  // q as the Latin and the Russian layout type it, either case.
  switch (CharOf(keyWord)) {
    case 'q':
    case 'Q':
    case 0xA9:  // й
    case 0x89:  // Й
      return NoticeKey::Quit;
    default:
      return NoticeKey::Ignored;
  }
}

}  // namespace vedo::platform::terminal
