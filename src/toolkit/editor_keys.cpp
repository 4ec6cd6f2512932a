#include "toolkit/editor_keys.h"

#include <array>

#include "platform/key_words.h"

namespace vedo::toolkit {

using namespace platform;

namespace {

constexpr std::uint8_t Cmd(EditorCommand command) {
  return static_cast<std::uint8_t>(command);
}

using enum EditorCommand;
using namespace keys;

// Each entry: length, key bytes, command. An extended key is 0 and its scan
// code; Ctrl-Break puts a zero word in the key buffer, hence 00 00.
// clang-format off
constexpr auto kEditorKeys = std::to_array<std::uint8_t>({
    2, CharOf(Enter), Cmd(Accept),           // Enter
    2, CharOf(Esc), Cmd(Escape),           // Esc
    3, 0, ScanOf(CtrlBreak), Cmd(Escape),           // Ctrl-Break
    3, 0, ScanOf(F1), Cmd(Help),             // F1
    2, CharOf(CtrlR), Cmd(Restore),          // Ctrl-R
    3, CharOf(CtrlQ), CharOf(CtrlL), Cmd(Restore),          // Ctrl-Q Ctrl-L
    3, 0, ScanOf(Home), Cmd(StartOfText),      // Home
    3, CharOf(CtrlQ), CharOf(CtrlS), Cmd(StartOfText),      // Ctrl-Q Ctrl-S
    3, 0, ScanOf(End), Cmd(EndOfText),        // End
    3, CharOf(CtrlQ), CharOf(CtrlD), Cmd(EndOfText),        // Ctrl-Q Ctrl-D
    3, 0, ScanOf(Left), Cmd(CharLeft),         // Left
    2, CharOf(CtrlS), Cmd(CharLeft),         // Ctrl-S
    3, 0, ScanOf(Right), Cmd(CharRight),        // Right
    2, CharOf(CtrlD), Cmd(CharRight),        // Ctrl-D
    3, 0, ScanOf(CtrlLeft), Cmd(WordLeft),         // Ctrl-Left
    2, CharOf(CtrlA), Cmd(WordLeft),         // Ctrl-A
    3, 0, ScanOf(CtrlRight), Cmd(WordRight),        // Ctrl-Right
    2, CharOf(CtrlF), Cmd(WordRight),        // Ctrl-F
    2, CharOf(Backspace), Cmd(DeleteLeft),       // Backspace, Ctrl-H
    2, CharOf(CtrlBackspace), Cmd(DeleteLeft),       // Ctrl-Backspace
    3, 0, ScanOf(Del), Cmd(DeleteAtCursor),   // Del
    2, CharOf(CtrlG), Cmd(DeleteAtCursor),   // Ctrl-G
    3, 0, ScanOf(CtrlEnd), Cmd(DeleteToEnd),      // Ctrl-End
    3, CharOf(CtrlQ), CharOf(CtrlY), Cmd(DeleteToEnd),      // Ctrl-Q Ctrl-Y
    3, 0, ScanOf(CtrlHome), Cmd(DeleteToStart),    // Ctrl-Home
    2, CharOf(CtrlY), Cmd(DeleteAll),        // Ctrl-Y
    2, CharOf(CtrlX), Cmd(DeleteAll),        // Ctrl-X
    2, CharOf(CtrlT), Cmd(DeleteWordRight),  // Ctrl-T
    3, 0, ScanOf(Ins), Cmd(ToggleInsert),     // Ins
    2, CharOf(CtrlP), Cmd(Literal),          // Ctrl-P
    0,
});
// clang-format on
static_assert(SoundCommandKeyTable(kEditorKeys));

}  // namespace

CommandKeyTable EditorKeyTable() {
  return kEditorKeys;
}

}  // namespace vedo::toolkit
