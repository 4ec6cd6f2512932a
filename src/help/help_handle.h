// The open help file as the viewer keeps it: the reader's part, the
// window's place and colours, and the history of visited topics.
#pragma once

#include <cstdint>
#include <memory>

#include "help/file/help_file.h"
#include "help/help_history.h"
#include "help/file/help_colours.h"
#include "platform/key_reader.h"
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
  // How the viewer reads its keys: alone, or with mouse buttons once it has
  // the mouse. Kept while the file is opened and closed again.
  platform::KeyReader keys;
  bool Empty() const { return file == nullptr; }
};

// Open: there is a file and its header has the signature.
inline bool HelpOpen(const HelpHandle& handle) {
  return handle.file && HasHelpSignature(handle.file->reader.Header);
}

}  // namespace vedo::help
