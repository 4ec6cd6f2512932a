// A tiny terminal for tests: understands exactly the sequences the screen
// writer may send and fails the test on anything else, so a test can check
// what a real terminal would show after the writer's bytes.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace vedo::testing {

struct VirtualCell {
  std::string glyph = " ";  // UTF-8
  int foreground = 39, background = 49;
  bool bold = false;
  bool operator==(const VirtualCell&) const = default;
};

class VirtualTerminal {
 public:
  VirtualTerminal(int columns, int rows);
  void Feed(std::string_view bytes);

  const VirtualCell& at(int column, int row) const { return cells_[row * columns_ + column]; }
  int cursorColumn = 0, cursorRow = 0;  // 0-based
  bool cursorVisible = true;
  int cursorStyle = 0;  // the last DECSCUSR parameter
  std::set<int> modes;  // private modes set with ESC [ ? n h

 private:
  void Csi(std::string_view parameters, char final);
  void Sgr(std::string_view parameters);
  // Scrolls the rows of the scroll region by one.
  void Scroll(bool up);

  int columns_, rows_;
  int scrollTop_ = 0, scrollBottom_;  // 0-based rows of the scroll region
  std::vector<VirtualCell> cells_;
  VirtualCell pen_;
};

}  // namespace vedo::testing
