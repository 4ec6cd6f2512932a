#include "platform/editor_keys.h"

#include <array>

namespace vedo::platform {

namespace {

constexpr std::uint8_t Cmd(EditorCommand command) {
  return static_cast<std::uint8_t>(command);
}

using enum EditorCommand;

// Each entry: length, key bytes, command. An extended key is 0 and its scan
// code; Ctrl-Break puts a zero word in the key buffer, hence 00 00.
// clang-format off
constexpr auto kEditorKeys = std::to_array<std::uint8_t>({
    2, 0x0D,       Cmd(Accept),           // Enter
    2, 0x1B,       Cmd(Escape),           // Esc
    3, 0x00, 0x00, Cmd(Escape),           // Ctrl-Break
    3, 0x00, 0x3B, Cmd(Help),             // F1
    2, 0x12,       Cmd(Restore),          // Ctrl-R
    3, 0x11, 0x0C, Cmd(Restore),          // Ctrl-Q Ctrl-L
    3, 0x00, 0x47, Cmd(StartOfText),      // Home
    3, 0x11, 0x13, Cmd(StartOfText),      // Ctrl-Q Ctrl-S
    3, 0x00, 0x4F, Cmd(EndOfText),        // End
    3, 0x11, 0x04, Cmd(EndOfText),        // Ctrl-Q Ctrl-D
    3, 0x00, 0x4B, Cmd(CharLeft),         // Left
    2, 0x13,       Cmd(CharLeft),         // Ctrl-S
    3, 0x00, 0x4D, Cmd(CharRight),        // Right
    2, 0x04,       Cmd(CharRight),        // Ctrl-D
    3, 0x00, 0x73, Cmd(WordLeft),         // Ctrl-Left
    2, 0x01,       Cmd(WordLeft),         // Ctrl-A
    3, 0x00, 0x74, Cmd(WordRight),        // Ctrl-Right
    2, 0x06,       Cmd(WordRight),        // Ctrl-F
    2, 0x08,       Cmd(DeleteLeft),       // Backspace, Ctrl-H
    2, 0x7F,       Cmd(DeleteLeft),       // Ctrl-Backspace
    3, 0x00, 0x53, Cmd(DeleteAtCursor),   // Del
    2, 0x07,       Cmd(DeleteAtCursor),   // Ctrl-G
    3, 0x00, 0x75, Cmd(DeleteToEnd),      // Ctrl-End
    3, 0x11, 0x19, Cmd(DeleteToEnd),      // Ctrl-Q Ctrl-Y
    3, 0x00, 0x77, Cmd(DeleteToStart),    // Ctrl-Home
    2, 0x19,       Cmd(DeleteAll),        // Ctrl-Y
    2, 0x18,       Cmd(DeleteAll),        // Ctrl-X
    2, 0x14,       Cmd(DeleteWordRight),  // Ctrl-T
    3, 0x00, 0x52, Cmd(ToggleInsert),     // Ins
    2, 0x10,       Cmd(Literal),          // Ctrl-P
    0,
});
// clang-format on

}  // namespace

CommandKeyTable EditorKeyTable() {
  return kEditorKeys;
}

}  // namespace vedo::platform
