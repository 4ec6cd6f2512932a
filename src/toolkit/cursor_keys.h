// The cursor keys every cursor-driven part reads (the menu, the pick list,
// the help viewer): the grey keys with their WordStar twins, Esc, Enter, F1
// and the mouse buttons, in the order their tables list them. Each part
// gives every kind of key a command of its own.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "platform/command_keys.h"
#include "platform/key_words.h"

namespace vedo::toolkit {

// The command each kind of key gives in one table; NoCommand leaves the
// keys of that kind out of it.
struct CursorCommands {
  std::uint8_t up, down, pageUp, pageDown, left, right;
  std::uint8_t help, home, end, quit, select, click, bothButtons;
};

namespace cursor_keys {

using Role = std::uint8_t CursorCommands::*;

struct CursorKey {
  std::uint16_t key, thenKey;  // thenKey 0: a key alone
  Role role;
};

using namespace platform::keys;
using C = CursorCommands;
inline constexpr CursorKey List[] = {
    {Up, 0, &C::up},           {Down, 0, &C::down},         {PgUp, 0, &C::pageUp},
    {PgDn, 0, &C::pageDown},   {Left, 0, &C::left},         {Right, 0, &C::right},
    {F1, 0, &C::help},         {Home, 0, &C::home},         {End, 0, &C::end},
    {CtrlE, 0, &C::up},        {CtrlW, 0, &C::up},          {CtrlX, 0, &C::down},
    {CtrlZ, 0, &C::down},      {CtrlR, 0, &C::pageUp},      {CtrlC, 0, &C::pageDown},
    {CtrlS, 0, &C::left},      {CtrlD, 0, &C::right},       {Esc, 0, &C::quit},
    {Enter, 0, &C::select},    {CtrlQ, CtrlR, &C::home},    {CtrlQ, CtrlC, &C::end},
    {MouseLeft, 0, &C::click}, {MouseRight, 0, &C::quit},   {MouseBoth, 0, &C::bothButtons},
};

}  // namespace cursor_keys

// A binding of a part's own, placed just before one of the cursor keys
// (named by its key word; a key alone).
struct PlacedBinding {
  platform::KeyBinding binding;
  std::uint16_t beforeKey;
};
inline constexpr std::array<PlacedBinding, 0> NoPlacedBindings{};

// Never defined: called where a table is built, it stops the compiling.
void PlacedBindingBeforeNoCursorKey();

// The cursor keys with Commands' commands, and Placed among them: a list of
// bindings for platform::CommandKeyTableOf.
template <const CursorCommands& Commands, const auto& Placed = NoPlacedBindings>
constexpr auto CursorKeyBindings() {
  struct Slot {
    std::uint16_t key = 0, thenKey = 0;
    std::uint8_t command = 0;
  };
  constexpr auto slots = [] {
    constexpr std::size_t count = [] {
      std::size_t n = std::size(Placed);
      for (const auto& k : cursor_keys::List) n += Commands.*k.role != platform::NoCommand;
      return n;
    }();
    std::array<Slot, count> out{};
    std::size_t n = 0;
    for (const auto& k : cursor_keys::List) {
      for (const PlacedBinding& p : Placed) {
        if (p.beforeKey == k.key && k.thenKey == 0)
          out[n++] = {p.binding.keys[0], p.binding.keyCount == 2 ? p.binding.keys[1] : std::uint16_t{0},
                      p.binding.command};
      }
      if (Commands.*k.role != platform::NoCommand) out[n++] = {k.key, k.thenKey, Commands.*k.role};
    }
    if (n != count) PlacedBindingBeforeNoCursorKey();
    return out;
  }();
  return [&]<std::size_t... I>(std::index_sequence<I...>) {
    const auto bind = [](const Slot& s) {
      return s.thenKey == 0 ? platform::KeyBinding(s.key, s.command)
                            : platform::KeyBinding(s.key, s.thenKey, s.command);
    };
    return std::array<platform::KeyBinding, slots.size()>{bind(slots[I])...};
  }(std::make_index_sequence<slots.size()>{});
}

}  // namespace vedo::toolkit
