// The help viewer's settings and colours. The settings are global with
// fixed defaults; the system never changes them.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace vedo::help {

extern bool HelpFramed;           // topic and index windows have a frame
extern bool HelpPageHint;         // show the PgUp/PgDn hint (framed windows only)
extern bool HelpHideCursor;       // hide the text cursor while a topic is shown
extern bool HelpScrollBar;        // with the mouse, a scroll bar for topics of several pages
extern std::string PageUpText;    // 4 characters
extern std::string PageDownText;  // 4 characters

// Eight attributes, by the roles below.
using HelpColourSet = std::array<std::uint8_t, 8>;
enum HelpColourRole : std::uint8_t {
  FrameColour = 0,  // also the page hint and the index frame
  TextColour = 1,   // the interior, index entries
  HeaderColour = 2,
  SelectedRefColour = 3,  // also the highlighted index entry
  RefColour = 4,
  Highlight1Colour = 5,
  Highlight2Colour = 6,
  Highlight3Colour = 7,
};

}  // namespace vedo::help
