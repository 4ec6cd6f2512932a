/*
 * Defines the settings' storage; the frame, page hint and scroll bar flags are copied into a
 * HelpFile when it is opened.
 */
#include "help/help_settings.h"

namespace vedo::help {

bool HelpFramed = true;
bool HelpPageHint = true;
bool HelpHideCursor = true;
bool HelpScrollBar = true;
std::string PageUpText = "PgUp";
std::string PageDownText = "PgDn";

}  // namespace vedo::help
