#include "exercise/text_pane.h"

#include "platform/halt.h"
#include "toolkit/window.h"

namespace vedo::exercise {

TextPane::TextPane() = default;
TextPane::~TextPane() = default;
TextPane::TextPane(TextPane&&) noexcept = default;
TextPane& TextPane::operator=(TextPane&&) noexcept = default;

using namespace platform;
using namespace toolkit;

void TextPane::Open(int left, int top, int right, int bottom, std::string_view header) {
  window_ = ShowWindowOrHalt({.rect = {left, top, right, bottom},
                              .windowAttr = PaneWindowAttr,
                              .frameAttr = PaneTextAttr,
                              .headerAttr = PaneHeaderAttr,
                              .header = header,
                              .frame = BlankFrame});
  column_ = 1;
  row_ = 1;
}

void TextPane::Close() {
  if (window_) WindowClose(window_);
  window_.reset();
}

void TextPane::Activate() {
  if (!window_ || !WindowSelect(*window_)) Halt(0);
}

int TextPane::InteriorWidth() const {
  return window_->Interior().width();
}
int TextPane::InteriorHeight() const {
  return window_->Interior().height();
}

void TextPane::ScrollUp() {
  row_ = static_cast<std::uint8_t>(InteriorHeight());
  Activate();
  WindowScrollUp(1);
}

void TextPane::Wrap() {
  if (column_ <= InteriorWidth()) return;
  column_ = 1;
  ++row_;
  if (row_ > InteriorHeight()) ScrollUp();
}

void TextPane::Recolour(int column, int row, std::uint8_t attr) const {
  const Rect interior = window_->Interior();
  ScreenRecolour(1, interior.left + column - 1, interior.top + row - 1, attr);
}

void TextPane::PutChar(std::uint8_t ch, std::uint8_t attr) {
  Activate();
  Wrap();
  const char text = static_cast<char>(ch);
  WindowWrite({&text, 1}, column_, row_, attr);
  ++column_;
}

void TextPane::MarkNext() {
  Wrap();
  Recolour(column_, row_, MarkerAttr);
  UnmarkPrevious();
  ++column_;
}

void TextPane::UnmarkPrevious() {
  if (column_ > 1)
    Recolour(column_ - 1, row_, PaneTextAttr);
  else if (row_ > 1)
    // One short of the last column, and that is the rule, not a slip: a
    // sample line is at most one character narrower than the pane, so this
    // cell holds the last character of a full line or a blank, both already
    // in the text attribute, and nothing visible changes. Left as it is so
    // that the screen stays cell for cell what the rule makes it.
    Recolour(InteriorWidth() - 1, row_ - 1, PaneTextAttr);
}

void TextPane::NewLine() {
  column_ = 1;
  ++row_;
  if (row_ > InteriorHeight()) ScrollUp();
}

}  // namespace vedo::exercise
