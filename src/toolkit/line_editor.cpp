/*
 * Runs a modal loop that edits a working copy of the caller's string: each turn scrolls and draws
 * the field, places the cursor, reads one command and applies it to the LineEdit. The caller's
 * string is written only on Accept, so until then it also serves as the old text for Restore and
 * Escape. A session object changes the keyboard and mouse settings for the length of the call and
 * puts them back on every way out.
 */
#include "toolkit/line_editor.h"

#include <algorithm>

#include "platform/input.h"
#include "platform/mouse.h"
#include "platform/pc.h"
#include "platform/screen.h"
#include "toolkit/editor_field.h"
#include "toolkit/editor_keys.h"
#include "toolkit/line_edit.h"

namespace vedo::toolkit {

using namespace platform;

namespace {

// Ctrl-Break must reach the editor as a key, and the caller's cursor comes
// back however the edit ends. The editor reads the keyboard only, so mouse
// presses meanwhile are not kept for whoever reads buttons next.
class EditorSession {
 public:
  // The members take the old settings before the body overwrites them, which is what lets the
  // destructor put them back.
  EditorSession()
      : checkBreak_(CurrentPc().keyboard.CheckBreak), mouseEvents_(MouseEventsEnabled()) {
    CurrentPc().keyboard.CheckBreak = false;
    DisableMouseEvents();
  }
  ~EditorSession() {
    CurrentPc().keyboard.CheckBreak = checkBreak_;
    // Events that were off before the edit stay off.
    if (mouseEvents_) EnableMouseEvents();
  }
  EditorSession(const EditorSession&) = delete;
  EditorSession& operator=(const EditorSession&) = delete;

 private:
  SavedCursor cursor_;
  bool checkBreak_;
  bool mouseEvents_;
};

}  // namespace

void LineEditor(const LineField& line, bool& escaped, std::string& text) {
  const EditorSession session;
  const int maxLength = std::clamp(line.maxLength, 0, 255);
  const std::uint8_t textAttr = line.textAttr, ctrlAttr = line.ctrlAttr;
  const EditorField field = PlaceEditorField(line.prompt, line.column, line.row, maxLength);
  DrawEditorPrompt(field, line.prompt, line.promptAttr);

  LineEdit edit = StartLineEdit(text, static_cast<std::size_t>(maxLength));
  std::size_t firstShown = 0;
  bool firstKey = true;
  escaped = false;
  for (bool editing = true; editing;) {
    // The offset is settled first, because both the drawing and the cursor's column are worked out
    // from it. Last turn's offset goes in, so the view moves only when the cursor would leave it.
    firstShown = KeepCursorVisible(field, edit.cursor, firstShown);
    DrawEditorText(field, edit.text, firstShown, textAttr, ctrlAttr);
    Video().cursorColumn = CursorScreenColumn(field, edit.cursor, firstShown);
    Video().cursorRow = field.row;
    Video().cursorShape = edit.insertMode ? CursorShape::Insert : CursorShape::Normal;

    const CommandLookup key = LookupCommand(EditorKeyTable(), ReadKeyWord);
    const auto character = static_cast<std::uint8_t>(key.lastKey & 0xFF);
    const auto command = static_cast<EditorCommand>(key.command);
    // Only clears the old text; the switch below then types the character. Any other first key,
    // even F1 or an unbound one, ends this chance, so the old text stays and later characters are
    // added to it.
    if (firstKey && command == EditorCommand::PlainCharacter) DeleteAll(edit);
    firstKey = false;

    switch (command) {
      case EditorCommand::PlainCharacter:
        TypeCharacter(edit, character);
        break;
      // The next key is read directly, past the key table, so a key that is normally a command can
      // be typed: Ctrl-P then Ctrl-A enters code 1 instead of moving a word left.
      case EditorCommand::Literal:
        // A key without a character has nothing to type.
        if (const auto next = static_cast<std::uint8_t>(ReadKeyWord() & 0xFF); next != 0)
          TypeCharacter(edit, next);
        break;
      case EditorCommand::Accept:
        // Trimmed in the working copy too, since the closing draw shows edit.text.
        edit.text = TrimBlanks(edit.text);
        text = edit.text;
        editing = false;
        break;
      case EditorCommand::Escape:
        escaped = true;
        editing = false;
        break;
      // StartLineEdit begins in insert mode, so the mode the user chose is carried across. The
      // first-key rule is not armed again: a character typed now joins the restored text.
      case EditorCommand::Restore: {
        const bool insertMode = edit.insertMode;
        edit = StartLineEdit(text, edit.maxLength);
        edit.insertMode = insertMode;
        break;
      }
      case EditorCommand::StartOfText:
        edit.cursor = 0;
        break;
      case EditorCommand::EndOfText:
        edit.cursor = edit.text.size();
        break;
      case EditorCommand::CharLeft:
        if (edit.cursor > 0) --edit.cursor;
        break;
      case EditorCommand::CharRight:
        if (edit.cursor < edit.text.size()) ++edit.cursor;
        break;
      case EditorCommand::WordLeft:
        edit.cursor = WordLeftOf(edit);
        break;
      case EditorCommand::WordRight:
        edit.cursor = WordRightOf(edit);
        break;
      case EditorCommand::DeleteLeft:
        DeleteLeft(edit);
        break;
      case EditorCommand::DeleteAtCursor:
        DeleteAtCursor(edit);
        break;
      case EditorCommand::DeleteToEnd:
        DeleteToEnd(edit);
        break;
      case EditorCommand::DeleteToStart:
        DeleteToStart(edit);
        break;
      case EditorCommand::DeleteAll:
        DeleteAll(edit);
        break;
      case EditorCommand::DeleteWordRight:
        DeleteWordRight(edit);
        break;
      case EditorCommand::ToggleInsert:
        edit.insertMode = !edit.insertMode;
        break;
      case EditorCommand::Help:  // no help at the editors in this program
      case EditorCommand::None:
        break;
    }
  }
  // The field shows what the caller gets back.
  DrawEditorText(
      field,
      escaped ? std::string_view(text).substr(0, edit.maxLength) : std::string_view(edit.text), 0,
      textAttr, ctrlAttr);
}

}  // namespace vedo::toolkit
