// The help viewer's settings: global, with fixed defaults that the system
// never changes.
#pragma once

#include <string>

#include "help/file/help_colours.h"

namespace vedo::help {

extern bool HelpFramed;           // topic and index windows have a frame
extern bool HelpPageHint;         // show the PgUp/PgDn hint (framed windows only)
extern bool HelpHideCursor;       // hide the text cursor while a topic is shown
extern bool HelpScrollBar;        // with the mouse, a scroll bar for topics of several pages
extern std::string PageUpText;    // 4 characters
extern std::string PageDownText;  // 4 characters

}  // namespace vedo::help
