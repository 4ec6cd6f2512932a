// What a terminal window smaller than the 80 × 25 screen shows instead of
// it, and the keys that end the program from there: nothing else the user
// types can reach a screen they cannot see.
#pragma once

#include <cstdint>
#include <string>

namespace vedo::platform::terminal {

// Two lines centred in the window: what size is needed and how to get there
// or out. Each line takes the longest of its wordings that fits the width,
// down to "80×25" and "Esc", and is left out where none fits: a wording is
// never cut into something untrue. A window of one row gets one line that
// names the way out.
void RenderSmallWindowNotice(int columns, int rows, std::string& out);

enum class NoticeKey : std::uint8_t {
  Ignored,
  Break,  // Ctrl-Break or Ctrl-C: ends the program as Ctrl-Break does
  Quit,   // Esc or q (й on the Russian layout): ends it as a plain quit
};
NoticeKey KeyOnNotice(std::uint16_t keyWord);

}  // namespace vedo::platform::terminal
