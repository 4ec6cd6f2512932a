// The eight attributes a topic is shown in, by role. The layout of a topic
// needs them, since highlights and cross-references switch by attribute.
#pragma once

#include <array>
#include <cstdint>

namespace vedo::help {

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
