// The keys of the pick list's table: the grey keys with their WordStar
// twins, Esc, Enter, F1 and the mouse buttons, each given a command. (The
// help viewer reads the same keys but keeps them in an order of its own.)
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "platform/command_keys.h"
#include "platform/key_words.h"

namespace vedo::toolkit {

// The command each kind of key gives in one table.
struct CursorCommands {
  std::uint8_t up, down, pageUp, pageDown, left, right;
  std::uint8_t help, home, end, quit, select, click;
};

// A table of Size bytes: the cursor keys, then the extra entries.
template <std::size_t Size>
constexpr std::array<std::uint8_t, Size> CursorKeyTable(
    const CursorCommands& c, std::span<const platform::KeyBinding> extra = {}) {
  using namespace platform::keys;
  const platform::KeyBinding cursorKeys[] = {
      {Up, c.up},           {Down, c.down},         {PgUp, c.pageUp},
      {PgDn, c.pageDown},   {Left, c.left},         {Right, c.right},
      {F1, c.help},         {Home, c.home},         {End, c.end},
      {CtrlE, c.up},        {CtrlW, c.up},          {CtrlX, c.down},
      {CtrlZ, c.down},      {CtrlR, c.pageUp},      {CtrlC, c.pageDown},
      {CtrlS, c.left},      {CtrlD, c.right},       {Esc, c.quit},
      {Enter, c.select},    {CtrlQ, CtrlR, c.home}, {CtrlQ, CtrlC, c.end},
      {MouseLeft, c.click}, {MouseRight, c.quit},   {MouseBoth, c.help},
  };
  return platform::MakeCommandKeyTable<Size>(cursorKeys, extra);
}

}  // namespace vedo::toolkit
