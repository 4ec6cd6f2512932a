/*
 * Turns the line editors' key bindings into a byte table at compile time and hands out a view of
 * it. Several keys may share one command, and Ctrl-Q only opens two-key sequences: Ctrl-S alone
 * moves one character left, while Ctrl-Q Ctrl-S goes to the start of the text. The editor gives
 * the view to LookupCommand and casts the command byte it gets back to EditorCommand.
 */
#include "toolkit/editor_keys.h"

#include "platform/command_key_builder.h"
#include "platform/key_words.h"

namespace vedo::toolkit {

using namespace platform;

namespace {

constexpr std::uint8_t Cmd(EditorCommand command) {
  return static_cast<std::uint8_t>(command);
}

using enum EditorCommand;
using namespace keys;

// Ctrl-Break puts a zero word in the key buffer: the bytes 00 00.
constexpr KeyBinding EditorBindings[] = {
    {Enter, Cmd(Accept)},
    {Esc, Cmd(Escape)},
    {CtrlBreak, Cmd(Escape)},
    {F1, Cmd(Help)},
    {CtrlR, Cmd(Restore)},
    {CtrlQ, CtrlL, Cmd(Restore)},
    {Home, Cmd(StartOfText)},
    {CtrlQ, CtrlS, Cmd(StartOfText)},
    {End, Cmd(EndOfText)},
    {CtrlQ, CtrlD, Cmd(EndOfText)},
    {Left, Cmd(CharLeft)},
    {CtrlS, Cmd(CharLeft)},
    {Right, Cmd(CharRight)},
    {CtrlD, Cmd(CharRight)},
    {CtrlLeft, Cmd(WordLeft)},
    {CtrlA, Cmd(WordLeft)},
    {CtrlRight, Cmd(WordRight)},
    {CtrlF, Cmd(WordRight)},
    {Backspace, Cmd(DeleteLeft)},  // and Ctrl-H
    {CtrlBackspace, Cmd(DeleteLeft)},
    {Del, Cmd(DeleteAtCursor)},
    {CtrlG, Cmd(DeleteAtCursor)},
    {CtrlEnd, Cmd(DeleteToEnd)},
    {CtrlQ, CtrlY, Cmd(DeleteToEnd)},
    {CtrlHome, Cmd(DeleteToStart)},
    {CtrlY, Cmd(DeleteAll)},
    {CtrlX, Cmd(DeleteAll)},
    {CtrlT, Cmd(DeleteWordRight)},
    {Ins, Cmd(ToggleInsert)},
    {CtrlP, Cmd(Literal)},
};
constexpr auto& EditorKeyBytes = CommandKeyTableOf<EditorBindings>;
// A table that fails this check stops the build, so it cannot reach a running editor.
static_assert(SoundCommandKeyTable(EditorKeyBytes));

}  // namespace

CommandKeyTable EditorKeyTable() {
  return EditorKeyBytes;
}

}  // namespace vedo::toolkit
