// The terminal's byte sequences for keys, as PC key words (see
// platform/key_words.h): the bytes of typed characters and the named keys
// a terminal reports by escape sequence, with their modifiers.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/named_keys.h"

namespace vedo::platform::terminal {

// Keys a terminal reports by escape sequence.
using platform::NamedKey;

// Modifier bits as xterm encodes them (its parameter minus one).
enum Modifiers : std::uint8_t { ShiftModifier = 1, AltModifier = 2, CtrlModifier = 4 };

// The BIOS word of a named key held with modifiers; Alt wins over Ctrl,
// Ctrl over Shift, as on the PC keyboard where only one variant exists.
std::uint16_t NamedKeyWord(NamedKey key, std::uint8_t modifiers);

// The key word of one byte below 0x80; none for ESC, which needs the bytes
// after it. Printable characters carry the scan code of their key on a US
// keyboard; Ctrl-letters that of their letter, so byte 08 (what terminals
// send for Ctrl-Backspace) is Ctrl-H, 2308, a backspace to every editor;
// DEL (the terminal's Backspace) is Backspace, 0E08; Ctrl-\ stands in for
// Ctrl-Break, which a terminal cannot send.
std::optional<std::uint16_t> AsciiKeyWord(std::uint8_t byte);

// The PC word of Alt held with the key that types this code page 866
// character: character 0 and the Alt scan code. Latin and Cyrillic letters
// by their key's place on the keyboard (Alt-F and Alt-А are one key), and
// the digits; none for any other character.
std::optional<std::uint16_t> AltKeyWord(std::uint8_t cp866);

}  // namespace vedo::platform::terminal
