// Where the help window stands and what of a topic it can show: the shell
// opens the viewer there, and the help compiler refuses what it would cut.
#pragma once

#include <algorithm>

#include "platform/frame.h"

namespace vedo::help {

// The topic window's left column, top row and bottom row, frame included;
// its width is the help file's WindowWidth.
struct HelpWindowPlace {
  int xLow = 0, yLow = 0, yHigh = 0;

  constexpr int Height() const { return yHigh - yLow + 1; }
  constexpr int LinesPerPage() const { return Height() - 2; }
  // The widest window whose frame and shadow stay on the screen.
  constexpr int WidestWindow() const { return platform::ScreenWidth - 2 - xLow + 1; }
};

inline constexpr HelpWindowPlace HelpWindow{8, 5, 20};

// The narrowest window that still has a text column inside its frame.
inline constexpr int NarrowestHelpWindow = 5;

// The characters a topic line shows in a window of this width: from
// interior column 2 up to the column before the last.
constexpr int TopicLineWidth(int windowWidth) {
  return windowWidth - 4;
}

// How many names of NameSize slots fit side by side in the index shown
// inside a topic window of this width; 0 means the index cannot be shown
// there.
constexpr int IndexColumnsThatFit(int windowWidth, int nameSize) {
  if (nameSize < 2) return 0;
  return std::max(TopicLineWidth(windowWidth), 0) / (nameSize - 1);
}

}  // namespace vedo::help
