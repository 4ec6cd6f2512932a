// PC key words for scripted input: the scan code in the high byte, the
// character in the low byte.
#pragma once

#include <cstdint>

namespace vedo::testing::keys {

inline constexpr std::uint16_t CtrlBreak = 0x0000;
inline constexpr std::uint16_t Enter = 0x1C0D, Esc = 0x011B, Blank = 0x3920, Tab = 0x0F09;
inline constexpr std::uint16_t Backspace = 0x0E08, CtrlBackspace = 0x0E7F;
inline constexpr std::uint16_t F1 = 0x3B00, F2 = 0x3C00;
inline constexpr std::uint16_t Up = 0x4800, Down = 0x5000, Left = 0x4B00, Right = 0x4D00;
inline constexpr std::uint16_t Home = 0x4700, End = 0x4F00, Ins = 0x5200, Del = 0x5300;
inline constexpr std::uint16_t PgUp = 0x4900, PgDn = 0x5100, AltF1 = 0x6800;
inline constexpr std::uint16_t CtrlLeft = 0x7300, CtrlRight = 0x7400, CtrlEnd = 0x7500,
                               CtrlHome = 0x7700;

// Ctrl with a letter as the keyboard gives it, scan code and all.
inline constexpr std::uint16_t CtrlC = 0x2E03, CtrlD = 0x2004, CtrlE = 0x1205, CtrlH = 0x2308,
                               CtrlQ = 0x1011, CtrlR = 0x1312, CtrlS = 0x1F13, CtrlW = 0x1117,
                               CtrlX = 0x2D18, CtrlZ = 0x2C1A;

// Ctrl with a letter as its control character alone, scan code 0, the way
// the editor tests type it.
constexpr std::uint16_t CtrlChar(char letter) {
  return static_cast<std::uint16_t>(letter - '@');
}

}  // namespace vedo::testing::keys
