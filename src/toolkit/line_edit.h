// The text being edited by a line editor, and the changes its keys make.
//
// A word is a run of non-blank characters; only the blank (20 hex)
// separates words.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace vedo::toolkit {

struct LineEdit {
  std::string text;
  std::size_t cursor = 0;  // 0 .. text.size(): the cursor stands before text[cursor]
  std::size_t maxLength = 0;
  bool insertMode = true;
};

// Starts with at most maxLength characters of the text, cursor after them.
LineEdit StartLineEdit(std::string_view text, std::size_t maxLength);

// Word moves: to the start of the word before the cursor, and to the start
// of the next word (or the end of the text).
std::size_t WordLeftOf(const LineEdit& edit);
std::size_t WordRightOf(const LineEdit& edit);

// In insert mode a character is refused when the text is full; in overtype
// mode it replaces the character at the cursor, and at the end of the text
// it is added while there is room.
void TypeCharacter(LineEdit& edit, std::uint8_t c);
void DeleteLeft(LineEdit& edit);
void DeleteAtCursor(LineEdit& edit);
void DeleteToEnd(LineEdit& edit);
void DeleteToStart(LineEdit& edit);
void DeleteAll(LineEdit& edit);
// Deletes from the cursor to where a word move right would go: the rest of
// the word and the blanks after it.
void DeleteWordRight(LineEdit& edit);

// The text without leading and trailing blanks.
std::string TrimBlanks(std::string_view text);

}  // namespace vedo::toolkit
