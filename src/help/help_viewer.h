// The help viewer's operations as the shell uses them: open the help file
// at start-up, show a topic, pick one from the index, close at the end.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

namespace vedo::help {

// Eight attributes: frame, text, header, selected cross-reference,
// cross-reference, three highlights.
using HelpColourSet = std::array<std::uint8_t, 8>;

struct HelpFile;  // an open help file with its window settings and history

// Empty when opening failed; every operation tests it first.
struct HelpHandle {
  std::unique_ptr<HelpFile> file;
  bool Empty() const { return file == nullptr; }
  HelpHandle();
  ~HelpHandle();
};

// 0 when the file is open; otherwise the code of the failure, and the
// handle stays empty.
int OpenHelpFile(std::string_view name, int xLow, int yLow, int yHigh, int indexColumns,
                 const HelpColourSet& colours, HelpHandle& handle);
void CloseHelpFile(HelpHandle& handle);
// With a mouse driver, the viewer takes mouse buttons as keys.
void AttachHelpMouse();
// Shows a topic and lets the user browse until leaving; false when it cannot.
bool ShowHelpTopic(HelpHandle& handle, std::uint16_t topic);
// The topic index in a window of its own; the topic chosen, 0 for none.
std::uint16_t PickHelpTopic(HelpHandle& handle, int xLow, int yLow, int yHigh, int columns);

bool HelpMouseAttached();
void ResetHelpForTests();

}  // namespace vedo::help
