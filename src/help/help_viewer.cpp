// Opening and closing the help file, and the topic index in a window of
// its own.
#include "help/help_viewer.h"

#include <algorithm>
#include <new>

#include "help/file/help_window.h"
#include "help/help_index.h"
#include "help/help_search.h"
#include "platform/screen.h"
#include "toolkit/pick_list.h"
#include "toolkit/window.h"

namespace vedo::help {

int OpenHelpFile(std::string_view name, std::string_view programDirectory, int xLow, int yLow,
                 int yHigh, int indexColumns, const HelpColourSet& colours, HelpHandle& handle) {
  handle.file.reset();
  std::string path;
  if (!FindHelpFile(name, programDirectory, path)) return platform::IoFileNotFound;
  std::unique_ptr<HelpFile> help(new (std::nothrow) HelpFile);
  if (!help) return platform::IoNoMemory;
  if (const platform::IoCode code = help->reader.File.Open(path)) return code;
  if (const platform::IoCode code = ReadHelpHeader(help->reader)) {
    help->reader.File.Close();
    return code;
  }
  const HelpFileHeader& header = help->reader.Header;
  // As many index columns as names fit side by side, at most those asked for.
  const int columns =
      std::min(indexColumns, IndexColumnsThatFit(header.WindowWidth, header.NameSize));
  help->IndexColumns = static_cast<std::uint8_t>(std::clamp(columns, 0, 255));
  help->YLow = static_cast<std::uint8_t>(yLow);
  help->XLow = static_cast<std::uint8_t>(xLow);
  help->Height = static_cast<std::uint8_t>(std::clamp(yHigh - yLow + 1, 0, 255));
  help->colours = colours;
  help->frame = platform::ToolkitDefaultFrame;
  help->Framed = HelpFramed;
  help->PageHint = HelpFramed && HelpPageHint;
  help->ScrollBar = HelpFramed && HelpScrollBar;
  handle.file = std::move(help);
  return 0;
}

// The handle is empty afterwards, so a second call does nothing.
void CloseHelpFile(HelpHandle& handle) {
  if (!HelpOpen(handle)) return;
  handle.file->reader.File.Close();
  handle.file.reset();
}

HelpIndexPick PickFromHelpIndex(HelpHandle& handle, int xLow, int yLow, int yHigh, int columns) {
  if (!HelpOpen(handle)) return {};
  HelpFile& help = *handle.file;
  IndexTables tables;
  if (!tables.Read(help.reader)) return {0, help.reader.Header.IndexCount != 0};

  // With one column the interior is NameSize + 1 wide: a blank, the name and
  // at least one blank after it.
  const int xHigh =
      std::min(xLow + columns * (help.reader.Header.NameSize + 1) + 1, platform::ScreenWidth);

  HelpIndexPick result;
  {
    PickMouseForIndex mouse(handle.keys);
    std::uint16_t choice = 1;
    const toolkit::PickEndCommand end = toolkit::PickFromNewWindow(
        [&](std::uint16_t entry) { return tables.EntryText(help, entry); }, tables.Count(), xLow,
        yLow, xHigh, yHigh, help.Framed, IndexPickColours(help.colours), IndexHeader, choice,
        {.columns = static_cast<std::uint8_t>(columns)}, TrackFrame(help.frame),
        {.reader = mouse.Keys()});
    if (end == toolkit::PickSelect) result.topic = tables.Topic(choice);
  }
  return result;
}

}  // namespace vedo::help
