/*
 * Changes a LineEdit's text and cursor in memory, without drawing or reading keys. The functions
 * leave the cursor within 0 .. text.size(), and the next change relies on that when it indexes or
 * erases at the cursor.
 */
#include "toolkit/line_edit.h"

#include <algorithm>

namespace vedo::toolkit {

namespace {
bool IsBlank(char c) {
  return c == ' ';
}
}  // namespace

LineEdit StartLineEdit(std::string_view text, std::size_t maxLength) {
  LineEdit edit;
  edit.maxLength = maxLength;
  edit.text = std::string(text.substr(0, maxLength));
  edit.cursor = edit.text.size();
  return edit;
}

// Blanks are skipped before the word, so from the end of "ab cd  " (7) the move passes 5 and stops
// at 3, before the c.
std::size_t WordLeftOf(const LineEdit& edit) {
  std::size_t pos = edit.cursor;
  while (pos > 0 && IsBlank(edit.text[pos - 1])) --pos;
  while (pos > 0 && !IsBlank(edit.text[pos - 1])) --pos;
  return pos;
}

std::size_t WordRightOf(const LineEdit& edit) {
  std::size_t pos = edit.cursor;
  while (pos < edit.text.size() && !IsBlank(edit.text[pos])) ++pos;
  while (pos < edit.text.size() && IsBlank(edit.text[pos])) ++pos;
  return pos;
}

void TypeCharacter(LineEdit& edit, std::uint8_t c) {
  const char ch = static_cast<char>(c);
  // Overtyping keeps the length, so it works in a full text too; only the insertion below has to
  // check the room.
  if (!edit.insertMode && edit.cursor < edit.text.size()) {
    edit.text[edit.cursor++] = ch;
    return;
  }
  if (edit.text.size() >= edit.maxLength) return;
  edit.text.insert(edit.cursor++, 1, ch);
}

void DeleteLeft(LineEdit& edit) {
  if (edit.cursor == 0) return;
  edit.text.erase(--edit.cursor, 1);
}

void DeleteAtCursor(LineEdit& edit) {
  if (edit.cursor < edit.text.size()) edit.text.erase(edit.cursor, 1);
}

void DeleteToEnd(LineEdit& edit) {
  edit.text.erase(edit.cursor);
}

void DeleteToStart(LineEdit& edit) {
  edit.text.erase(0, edit.cursor);
  edit.cursor = 0;
}

void DeleteAll(LineEdit& edit) {
  edit.text.clear();
  edit.cursor = 0;
}

void DeleteWordRight(LineEdit& edit) {
  edit.text.erase(edit.cursor, WordRightOf(edit) - edit.cursor);
}

std::string TrimBlanks(std::string_view text) {
  const auto first = std::find_if_not(text.begin(), text.end(), IsBlank);
  // For a text of blanks only, first is the end and last the beginning; the comparison below then
  // gives an empty string instead of building one from a reversed range.
  const auto last = std::find_if_not(text.rbegin(), text.rend(), IsBlank).base();
  return first < last ? std::string(first, last) : std::string();
}

}  // namespace vedo::toolkit
