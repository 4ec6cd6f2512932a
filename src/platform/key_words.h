// PC key words: the scan code in the high byte, the character in the low
// byte, as the BIOS keyboard gives them. The one list of the keys the
// program names, for the key tables, the terminal's decoder and the tests.
#pragma once

#include <cstdint>

namespace vedo::platform {

constexpr std::uint8_t ScanOf(std::uint16_t word) {
  return static_cast<std::uint8_t>(word >> 8);
}
constexpr std::uint8_t CharOf(std::uint16_t word) {
  return static_cast<std::uint8_t>(word & 0xFF);
}

namespace keys {

// The BIOS puts a zero word in the buffer for Ctrl-Break.
inline constexpr std::uint16_t CtrlBreak = 0x0000;

inline constexpr std::uint16_t Enter = 0x1C0D, Esc = 0x011B, Blank = 0x3920, Tab = 0x0F09,
                               ShiftTab = 0x0F00;
inline constexpr std::uint16_t Backspace = 0x0E08, CtrlBackspace = 0x0E7F;

// The grey keys; Shift gives the same words.
inline constexpr std::uint16_t Up = 0x4800, Down = 0x5000, Left = 0x4B00, Right = 0x4D00;
inline constexpr std::uint16_t Home = 0x4700, End = 0x4F00, PgUp = 0x4900, PgDn = 0x5100;
inline constexpr std::uint16_t Ins = 0x5200, Del = 0x5300;
inline constexpr std::uint16_t CtrlUp = 0x8D00, CtrlDown = 0x9100, CtrlLeft = 0x7300,
                               CtrlRight = 0x7400;
inline constexpr std::uint16_t CtrlHome = 0x7700, CtrlEnd = 0x7500, CtrlPgUp = 0x8400,
                               CtrlPgDn = 0x7600;
inline constexpr std::uint16_t CtrlIns = 0x9200, CtrlDel = 0x9300;
inline constexpr std::uint16_t AltUp = 0x9800, AltDown = 0xA000, AltLeft = 0x9B00,
                               AltRight = 0x9D00;
inline constexpr std::uint16_t AltHome = 0x9700, AltEnd = 0x9F00, AltPgUp = 0x9900,
                               AltPgDn = 0xA100;
inline constexpr std::uint16_t AltIns = 0xA200, AltDel = 0xA300;

// Function keys F1-F10 plain, with Shift, Ctrl and Alt; F11 and F12 apart.
inline constexpr std::uint16_t F1 = 0x3B00, F2 = 0x3C00, F3 = 0x3D00, F4 = 0x3E00, F5 = 0x3F00,
                               F6 = 0x4000, F7 = 0x4100, F8 = 0x4200, F9 = 0x4300, F10 = 0x4400;
inline constexpr std::uint16_t ShiftF1 = 0x5400, CtrlF1 = 0x5E00, AltF1 = 0x6800;
inline constexpr std::uint16_t F11 = 0x8500, ShiftF11 = 0x8700, CtrlF11 = 0x8900, AltF11 = 0x8B00;
inline constexpr std::uint16_t F12 = 0x8600, ShiftF12 = 0x8800, CtrlF12 = 0x8A00, AltF12 = 0x8C00;
// Shift, Ctrl and Alt with Fn for n in 1..10.
constexpr std::uint16_t ShiftFunctionKey(int n) {
  return static_cast<std::uint16_t>(ShiftF1 + ((n - 1) << 8));
}
constexpr std::uint16_t CtrlFunctionKey(int n) {
  return static_cast<std::uint16_t>(CtrlF1 + ((n - 1) << 8));
}
constexpr std::uint16_t AltFunctionKey(int n) {
  return static_cast<std::uint16_t>(AltF1 + ((n - 1) << 8));
}

// Ctrl with a letter as the keyboard gives it, scan code and all.
inline constexpr std::uint16_t CtrlA = 0x1E01, CtrlC = 0x2E03, CtrlD = 0x2004, CtrlE = 0x1205,
                               CtrlF = 0x2106, CtrlG = 0x2207, CtrlH = 0x2308, CtrlL = 0x260C,
                               CtrlP = 0x1910, CtrlQ = 0x1011, CtrlR = 0x1312, CtrlS = 0x1F13,
                               CtrlT = 0x1414, CtrlW = 0x1117, CtrlX = 0x2D18, CtrlY = 0x1519,
                               CtrlZ = 0x2C1A;

// A typed character that code page 866 has no form for: character 0 and a
// scan code no PC key has, so that key tables pass it by; the keystroke
// check takes it for one wrong key, shown as '?' (see ReadTypedKey).
inline constexpr std::uint16_t Untypable = 0xFF00;

// Mouse buttons as key words from the toolkit's event handler: character 0,
// scan code F0 minus the button bits (EF left, EE right, ED left and right,
// EC middle, … E9 all three).
constexpr std::uint16_t MouseButton(std::uint8_t buttons) {
  return static_cast<std::uint16_t>((0xF0 - buttons) << 8);
}
inline constexpr std::uint16_t MouseLeft = MouseButton(1);
inline constexpr std::uint16_t MouseRight = MouseButton(2);
inline constexpr std::uint16_t MouseBoth = MouseButton(1 | 2);

}  // namespace keys

}  // namespace vedo::platform
