// The help viewer as the shell uses it: open the help file at start-up,
// show a topic and let the user browse, pick a topic from the index, close
// the file at the end.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "help/help_file.h"
#include "help/help_history.h"
#include "help/help_settings.h"
#include "platform/text.h"

namespace vedo::help {

// An open help file with its window settings and the history of visited
// topics, which lives as long as the file is open.
struct HelpFile {
  HelpReader reader;
  std::uint8_t YLow = 0, XLow = 0;
  std::uint8_t Height = 0;        // rows of the topic window, frame included
  std::uint8_t IndexColumns = 0;  // 0: the index cannot be shown in a topic window
  HelpColourSet colours{};
  platform::FrameSet frame{};  // the toolkit's frame set at opening
  bool Framed = true, PageHint = true, ScrollBar = true;
  HelpHistory history;
};

// Empty when opening failed; every operation tests it first.
struct HelpHandle {
  std::unique_ptr<HelpFile> file;
  bool Empty() const { return file == nullptr; }
};

// Open: there is a file and its header has the signature.
bool HelpOpen(const HelpHandle& handle);

// 0 when the file is open; else 2 (found nowhere), 203 (no memory), an I/O
// code, or the reader's 100 or 106, and the handle stays empty.
int OpenHelpFile(std::string_view name, int xLow, int yLow, int yHigh, int indexColumns,
                 const HelpColourSet& colours, HelpHandle& handle);
void CloseHelpFile(HelpHandle& handle);
// With a mouse driver, the viewer takes mouse buttons as keys.
void AttachHelpMouse();
bool HelpMouseAttached();

// Shows a topic from its first page and lets the user browse until leaving.
// False when the handle is not open, the topic is not 1..TopicCount, it
// cannot be read or its window cannot be made (the screen is then as it
// was), or a topic reached from it cannot be read (the viewer then closes).
bool ShowHelpTopic(HelpHandle& handle, std::uint16_t topic);
// The topic index in a window of its own; the topic chosen, 0 for none.
std::uint16_t PickHelpTopic(HelpHandle& handle, int xLow, int yLow, int yHigh, int columns);

void ResetHelpForTests();

}  // namespace vedo::help
