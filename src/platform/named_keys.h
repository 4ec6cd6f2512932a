// The keys outside the typing block that every keyboard device names — the
// grey cursor keys and F1..F12 — with their PC words plain and with each
// modifier, for the terminal's and the browser's key decoding alike.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/key_words.h"

namespace vedo::platform {

enum class NamedKey : std::uint8_t {
  Up,
  Down,
  Left,
  Right,
  Home,
  End,
  PageUp,
  PageDown,
  Insert,
  Delete,
  F1,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  F11,
  F12,
};

struct NamedKeyWords {
  std::uint16_t plain, shift, ctrl, alt;
};

namespace named_keys_detail {
using namespace keys;
// Indexed by NamedKey. The grey cursor keys give the same word with Shift.
inline constexpr std::array<NamedKeyWords, 22> Words = {{
    {Up, Up, CtrlUp, AltUp},
    {Down, Down, CtrlDown, AltDown},
    {Left, Left, CtrlLeft, AltLeft},
    {Right, Right, CtrlRight, AltRight},
    {Home, Home, CtrlHome, AltHome},
    {End, End, CtrlEnd, AltEnd},
    {PgUp, PgUp, CtrlPgUp, AltPgUp},
    {PgDn, PgDn, CtrlPgDn, AltPgDn},
    {Ins, Ins, CtrlIns, AltIns},
    {Del, Del, CtrlDel, AltDel},
    {F1, ShiftFunctionKey(1), CtrlFunctionKey(1), AltFunctionKey(1)},
    {F2, ShiftFunctionKey(2), CtrlFunctionKey(2), AltFunctionKey(2)},
    {F3, ShiftFunctionKey(3), CtrlFunctionKey(3), AltFunctionKey(3)},
    {F4, ShiftFunctionKey(4), CtrlFunctionKey(4), AltFunctionKey(4)},
    {F5, ShiftFunctionKey(5), CtrlFunctionKey(5), AltFunctionKey(5)},
    {F6, ShiftFunctionKey(6), CtrlFunctionKey(6), AltFunctionKey(6)},
    {F7, ShiftFunctionKey(7), CtrlFunctionKey(7), AltFunctionKey(7)},
    {F8, ShiftFunctionKey(8), CtrlFunctionKey(8), AltFunctionKey(8)},
    {F9, ShiftFunctionKey(9), CtrlFunctionKey(9), AltFunctionKey(9)},
    {F10, ShiftFunctionKey(10), CtrlFunctionKey(10), AltFunctionKey(10)},
    {F11, ShiftF11, CtrlF11, AltF11},
    {F12, ShiftF12, CtrlF12, AltF12},
}};
}  // namespace named_keys_detail

constexpr const NamedKeyWords& WordsOf(NamedKey key) {
  return named_keys_detail::Words[static_cast<std::size_t>(key)];
}

}  // namespace vedo::platform
