// The help viewer's settings: fixed for the program.
#pragma once

#include <string_view>

namespace vedo::help {

inline constexpr bool HelpFramed = true;      // topic and index windows have a frame
inline constexpr bool HelpPageHint = true;    // show the PgUp/PgDn hint (framed windows only)
inline constexpr bool HelpHideCursor = true;  // hide the text cursor while a topic is shown
inline constexpr bool HelpScrollBar = true;   // with the mouse, a scroll bar for topics of several pages
inline constexpr std::string_view PageUpText = "PgUp";    // 4 characters
inline constexpr std::string_view PageDownText = "PgDn";  // 4 characters

}  // namespace vedo::help
