// The help viewer as the shell uses it: open the help file at start-up,
// show a topic and let the user browse, pick a topic from the index, close
// the file at the end.
#pragma once

#include <cstdint>
#include <string_view>

#include "help/help_handle.h"
#include "help/help_mouse.h"
#include "help/help_settings.h"

namespace vedo::help {

// IoOk when the file is open; else IoFileNotFound (found nowhere),
// IoNoMemory, the file's I/O code, or the header reader's IoReadError or
// IoBadFormat, and the handle stays empty. The file is searched for as
// FindHelpFile does, from the program's directory (empty when not known).
int OpenHelpFile(std::string_view name, std::string_view programDirectory, int xLow, int yLow,
                 int yHigh, int indexColumns, const HelpColourSet& colours, HelpHandle& handle);
void CloseHelpFile(HelpHandle& handle);

// Shows a topic from its first page and lets the user browse until leaving.
// False when the handle is not open, the topic is not 1..TopicCount, it
// cannot be read or its window cannot be made (the screen is then as it
// was), or a topic reached from it cannot be read (the viewer then closes).
bool ShowHelpTopic(HelpHandle& handle, std::uint16_t topic);
// How the topic index in a window of its own ended.
struct HelpIndexPick {
  std::uint16_t topic = 0;  // the topic chosen, 0 for none
  // None chosen because the file offers an index that cannot be shown: its
  // tables cannot be read, or none of its entries names a topic. False for
  // an empty handle and for a file without an index.
  bool unreadable = false;
};
HelpIndexPick PickFromHelpIndex(HelpHandle& handle, int xLow, int yLow, int yHigh, int columns);

}  // namespace vedo::help
