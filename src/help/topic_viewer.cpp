// ShowHelpTopic: one topic window in which the user pages, moves among the
// cross-references, follows them, goes back along the history and opens
// the index, until leaving.
#include <algorithm>

#include "help/file/topic_layout.h"
#include "help/help_index.h"
#include "help/help_keys.h"
#include "help/help_viewer.h"
#include "help/topic_draw.h"
#include "platform/console.h"
#include "platform/mouse.h"
#include "platform/screen.h"
#include "toolkit/pick_list.h"
#include "toolkit/saved_mouse.h"
#include "toolkit/window.h"

namespace vedo::help {

namespace {

using platform::Rect;

// Marks for the frame cells that Click tests: the corners, and the right column when there is a
// scroll bar.
constexpr std::uint8_t UpArrow = 0x18, DownArrow = 0x19, Diamond = 0x04;
constexpr std::uint8_t Track = 0xB0, Slider = 0xB2;

class TopicViewer {
 public:
  TopicViewer(HelpFile& help, platform::KeyReader& keys) : help_(help), keys_(keys) {}
  bool Run(std::uint16_t topic);

 private:
  std::span<const std::uint8_t> Text() const { return help_.reader.TextBuffer; }
  int WindowWidth() const { return help_.reader.Header.WindowWidth; }
  // The interior is two columns narrower than WindowWidth, and its last column stays blank: a
  // width of 40 gives text up to column 37.
  int LastColumn() const { return WindowWidth() - 3; }
  std::string Header(std::uint16_t topic) {
    const std::string name = ReadTopicName(help_.reader, topic);
    return name.empty() ? std::string() : " " + name + " ";
  }
  // Numbers count from 1 and 0 means no reference, so callers must rule out 0 first.
  const CrossRef& Ref(std::size_t number) const { return layout_.crossRefs[number - 1]; }

  bool Read(std::uint16_t topic);
  bool OpenWindow();
  void TakeMouse();
  void GiveMouseBack();

  bool Load(std::uint16_t topic);
  void DrawPageIfNeeded();
  void DrawPageHint();
  void DrawMouseMarks();
  int SliderRow(int page) const;
  void DrawSlider();
  void Redraw(std::size_t ref);

  void Carry(std::uint8_t command);
  // The topic, page and selected cross-reference onto the history.
  void RememberPlace();
  void Follow();
  void Back();
  void Leave(bool result) {
    done_ = true;
    result_ = result;
  }
  bool Step(int d);
  void StepAndRedraw(int d);
  void MoveRow(int d);
  void Click(int x, int y);
  void ShowIndex();
  // The index in the topic window, looked up in keys, until a choice or a
  // way out: the entry chosen and how the choosing ended.
  struct IndexPick {
    std::uint16_t choice;
    toolkit::PickEndCommand end;
  };
  IndexPick PickFromIndex(platform::CommandKeyTable keys);

  HelpFile& help_;
  platform::KeyReader& keys_;  // the viewer's, the handle's own
  std::uint16_t topic_ = 0;
  std::uint16_t shown_ = 0;  // the topic whose text is shown: topic_ or its device's variant
  TopicLayout layout_;
  int page_ = 1, lastDrawnPage_ = 0, lastSliderRow_ = 0;
  std::size_t selected_ = 0, pending_ = 0;
  bool hintApplies_ = false, barApplies_ = false;
  std::unique_ptr<toolkit::FramedWindow> window_;
  Rect frame_{}, inner_{};
  IndexTables index_;
  bool done_ = false, result_ = true;
  bool mouse_ = false;
  toolkit::SavedMouse savedMouse_;  // the mouse as it was before the viewer
};

// The topic written for this device in place of the general one, where the
// file has one: named as the general topic with the device's variant text
// after it. It is shown under its own name, and kept in the history as
// the general topic.
std::uint16_t DeviceTopic(HelpReader& reader, std::uint16_t topic) {
  const std::string_view variant = platform::CurrentConsole().HelpTopicVariant();
  if (variant.empty()) return topic;
  const std::string wanted = ReadTopicName(reader, topic) + std::string(variant);
  for (std::uint16_t other = 1; other <= reader.Header.TopicCount; ++other) {
    if (other != topic && ReadTopicName(reader, other) == wanted) return other;
  }
  return topic;
}

bool TopicViewer::Read(std::uint16_t topic) {
  const std::uint16_t shown = DeviceTopic(help_.reader, topic);
  if (!ReadTopicText(help_.reader, shown)) return false;
  topic_ = topic;
  shown_ = shown;
  layout_ = LayOutTopic(Text(), help_.Height - 2, help_.colours);
  page_ = 1;
  selected_ = pending_ = 0;
  lastDrawnPage_ = 0;
  hintApplies_ = help_.PageHint && layout_.PageCount() > 1;
  barApplies_ = help_.ScrollBar && layout_.PageCount() > 1;
  return true;
}

bool TopicViewer::OpenWindow() {
  const int right = help_.XLow + WindowWidth() - 1 - (help_.Framed ? 0 : 2);
  frame_ = {help_.XLow, help_.YLow, right, help_.YLow + help_.Height - 1};
  const std::uint8_t flags =
      (help_.Framed ? toolkit::WindowFramed : 0) | toolkit::WindowClearInterior;
  const HelpColourSet& c = help_.colours;
  if (!toolkit::WindowCreate(window_, frame_, flags, c[TextColour], c[FrameColour], c[HeaderColour],
                             Header(shown_), TrackFrame(help_.frame)))
    return false;
  if (!toolkit::WindowShow(*window_)) {
    window_.reset();
    return false;
  }
  inner_ = window_->Interior();
  return true;
}

void TopicViewer::TakeMouse() {
  mouse_ = keys_.mouse;
  if (!mouse_) return;
  savedMouse_.Take();
  DrawMouseMarks();
  const platform::Rect area = platform::CurrentMouseWindow();
  platform::MouseGotoXY(area.left, area.top);
}

void TopicViewer::GiveMouseBack() {
  if (mouse_) savedMouse_.GiveBack();
}

bool TopicViewer::Run(std::uint16_t topic) {
  if (!Read(topic)) return false;
  const bool pointerShown = platform::MouseVisible();
  platform::HideMouse();
  const bool opened = OpenWindow();
  if (opened) {
    if (HelpHideCursor) platform::HideCursor();
    TakeMouse();
    while (!done_) {
      DrawPageIfNeeded();
      if (mouse_) platform::ShowMouse();
      const platform::CommandLookup lookup = platform::LookupCommand(HelpKeyTable, keys_.readKey);
      if (mouse_) platform::HideMouse();
      Carry(lookup.command);
    }
    index_.Release();
    toolkit::WindowClose(window_);
    GiveMouseBack();
  }
  if (pointerShown) platform::ShowMouse();
  return opened && result_;
}

bool TopicViewer::Load(std::uint16_t topic) {
  if (topic == 0 || topic > help_.reader.Header.TopicCount || !Read(topic)) {
    Leave(false);
    return false;
  }
  if (help_.Framed)
    toolkit::WindowReframe(frame_, window_->frame, help_.colours[FrameColour],
                           help_.colours[HeaderColour], Header(shown_));
  DrawMouseMarks();
  return true;
}

void TopicViewer::DrawPageIfNeeded() {
  if (page_ == lastDrawnPage_) return;
  // A selection set by Back or on return from the index is used once; otherwise the page's first
  // reference is selected, or none.
  if (pending_ != 0) {
    selected_ = pending_;
    pending_ = 0;
  } else {
    const auto first = std::find_if(layout_.crossRefs.begin(), layout_.crossRefs.end(),
                                    [&](const CrossRef& ref) { return ref.page == page_; });
    selected_ = first == layout_.crossRefs.end()
                    ? 0
                    : static_cast<std::size_t>(first - layout_.crossRefs.begin()) + 1;
  }
  DrawTopicPage(Text(), layout_.pages[static_cast<std::size_t>(page_ - 1)], help_.colours,
                LastColumn(), selected_ ? Ref(selected_).textStart : NoSelection);
  DrawPageHint();
  if (mouse_ && barApplies_) DrawSlider();
  lastDrawnPage_ = page_;
}

void TopicViewer::DrawPageHint() {
  // The eleven characters start 14 columns before the window's right end: XLow 1 and width 40 put
  // them in columns 27 to 37. Width 17 still leaves three columns before them.
  if (!hintApplies_ || WindowWidth() < 17) return;
  toolkit::ScreenWrite(PageHintText(page_, layout_.PageCount(), window_->frame.horizontal),
                       help_.XLow + WindowWidth() - 14, help_.YLow + help_.Height - 1,
                       help_.colours[FrameColour]);
}

void TopicViewer::DrawMouseMarks() {
  if (!mouse_) return;
  const std::uint8_t attr = help_.colours[FrameColour];
  if (barApplies_) {
    // With a scroll bar the mouse area takes in the right and bottom border; without one it stops
    // at the interior there, but still reaches the top left corner mark.
    platform::MouseWindow(frame_);
    platform::PutCell(frame_.right, frame_.top, {UpArrow, attr});
    platform::PutCell(frame_.right, frame_.bottom, {DownArrow, attr});
    lastSliderRow_ = 0;
  } else {
    platform::MouseWindow({frame_.left, frame_.top, inner_.right, inner_.bottom});
  }
  platform::PutCell(frame_.left, frame_.top, {Diamond, attr});
}

int TopicViewer::SliderRow(int page) const {
  return toolkit::SliderRow(inner_.top, inner_.bottom, page, layout_.PageCount());
}

void TopicViewer::DrawSlider() {
  const std::uint8_t attr = help_.colours[FrameColour];
  if (lastSliderRow_ != 0) platform::PutCell(frame_.right, lastSliderRow_, {Track, attr});
  lastSliderRow_ = SliderRow(page_);
  platform::PutCell(frame_.right, lastSliderRow_, {Slider, attr});
}

void TopicViewer::Redraw(std::size_t ref) {
  if (ref == 0) return;
  // The colour follows from selected_, so selected_ must be changed before the old and the new
  // reference are redrawn.
  DrawCrossRef(Text(), layout_.pages[static_cast<std::size_t>(page_ - 1)], Ref(ref),
               ref == selected_, help_.colours, LastColumn());
}

void TopicViewer::Carry(std::uint8_t command) {
  switch (command) {
    case RefUp:
      MoveRow(-1);
      break;
    case RefDown:
      MoveRow(+1);
      break;
    case PageUp:
      if (page_ > 1) --page_;
      break;
    case PageDown:
      if (page_ < layout_.PageCount()) ++page_;
      break;
    case RefPrevious:
      StepAndRedraw(-1);
      break;
    case RefNext:
      StepAndRedraw(+1);
      break;
    case Select:
      Follow();
      break;
    case BackTopic:
      Back();
      break;
    case FirstPage:
      page_ = 1;
      break;
    case LastPage:
      page_ = layout_.PageCount();
      break;
    case TopicIndex:
      ShowIndex();
      break;
    case MouseClick:
      if (mouse_) Click(platform::MouseLastColumn(), platform::MouseLastRow());
      break;
    default:
      // The codes above MouseClick up to LastQuitCommand quit as well. The place goes onto the
      // history first, so a later viewer on the same file can go back to it.
      if (command == Quit || (command > MouseClick && command <= LastQuitCommand)) {
        RememberPlace();
        Leave(true);
      }
      break;
  }
}

void TopicViewer::RememberPlace() {
  help_.history.Push(
      {topic_, static_cast<std::uint8_t>(page_), static_cast<std::uint8_t>(selected_)});
}

void TopicViewer::Follow() {
  if (selected_ == 0) return;
  // Must come before Load, which overwrites the topic, page and selection being saved.
  RememberPlace();
  Load(Ref(selected_).target);
}

void TopicViewer::Back() {
  HelpHistoryEntry entry;
  if (!help_.history.Pop(entry) || !Load(entry.topic)) return;
  // Set after Load, which resets both. The page is clamped and the reference checked against the
  // new layout, since both are used as indexes.
  page_ = std::clamp<int>(entry.page, 1, layout_.PageCount());
  pending_ = entry.crossRef <= layout_.crossRefs.size() ? entry.crossRef : 0;
}

// One step of the selection among the cross-references of the page, round
// the ends; false when it comes back where it started.
bool TopicViewer::Step(int d) {
  if (selected_ == 0) return false;
  const std::size_t start = selected_, count = layout_.crossRefs.size();
  // Walks the whole topic's references and passes over those on other pages. If the page holds 2
  // and 3 out of 5, a step forward from 3 goes over 4, 5 and 1 to 2.
  do {
    if (d < 0)
      selected_ = selected_ <= 1 ? count : selected_ - 1;
    else
      selected_ = selected_ >= count ? 1 : selected_ + 1;
  } while (selected_ != start && Ref(selected_).page != page_);
  return selected_ != start;
}

void TopicViewer::StepAndRedraw(int d) {
  const std::size_t old = selected_;
  if (!Step(d)) return;
  Redraw(old);
  Redraw(selected_);
}

// Up or down to the next row of the page that holds cross-references, to
// the one nearest the old column on the side the move comes from.
void TopicViewer::MoveRow(int d) {
  const std::size_t old = selected_;
  if (old == 0) return;
  const int oldRow = Ref(old).row, oldColumn = Ref(old).column;
  // Passes the rest of the old row. With no other row on the page this comes back to old, and
  // nothing is redrawn.
  while (Step(d) && selected_ != old && Ref(selected_).row == oldRow) {
  }
  // Multiplying by d lets one comparison serve both directions. From column 20 to a row with
  // references at 5, 18 and 30, moving down enters at 5 and stops at 30; moving up enters at 30
  // and stops at 18.
  if (d * Ref(selected_).column < d * oldColumn) {
    for (;;) {
      // Kept so that a step off the end of the row can be undone, leaving the row's last reference
      // selected.
      const std::size_t e = selected_;
      Step(d);
      if (selected_ == e) break;
      if (Ref(selected_).row != Ref(e).row) {
        selected_ = e;
        break;
      }
      if (d * Ref(selected_).column >= d * oldColumn) break;
    }
  }
  if (selected_ != old) {
    Redraw(old);
    Redraw(selected_);
  }
}

void TopicViewer::Click(int x, int y) {
  if (x == frame_.left && y == frame_.top) {
    if (!help_.history.Empty()) Back();
    return;
  }
  if (barApplies_ && x == frame_.right) {
    const int pages = layout_.PageCount();
    const int slider = SliderRow(page_);
    if (y == frame_.top) {
      Carry(PageUp);
    } else if (y == frame_.bottom) {
      Carry(PageDown);
    } else if (y != slider) {
      const int span = inner_.bottom - inner_.top;
      // Roughly the inverse of SliderRow; the loops below then carry the page past the click. With
      // rows 2 to 20, 4 pages and page 1 shown, a click on row 10 first gives page 2, whose slider
      // row is 8, and then page 3 at row 14.
      int page = span > 0 ? (y - inner_.top) * (pages - 1) / span + 1 : 1;
      page = std::clamp(page, 1, pages);
      if (y > slider)
        while (SliderRow(page) <= y && page < pages) ++page;
      else
        while (SliderRow(page) >= y && page > 1) --page;
      page_ = page;
    }
    return;
  }
  if (y < inner_.top || y > inner_.bottom) return;
  const std::size_t hit =
      CrossRefAt(Text(), layout_, page_, x - inner_.left + 1, y - inner_.top + 1);
  if (hit == 0) return;
  // A click on another reference only selects it; a click on the selected one follows it.
  if (hit == selected_) {
    Follow();
    return;
  }
  const std::size_t old = selected_;
  selected_ = hit;
  Redraw(old);
  Redraw(selected_);
}

// The index in the topic window, with the key of BackTopic bound to the
// way back to the topic for as long as it is shown.
TopicViewer::IndexPick TopicViewer::PickFromIndex(platform::CommandKeyTable keys) {
  std::uint16_t choice = 1, barRow = 1;
  toolkit::PickEndCommand end = toolkit::PickNone;
  {
    PickMouseForIndex mouse(keys_);
    if (help_.Framed)
      toolkit::WindowReframe(frame_, window_->frame, help_.colours[FrameColour],
                             help_.colours[HeaderColour], IndexHeader);
    toolkit::WindowClear();
    end = toolkit::PickInWindow(
        *window_, [&](std::uint16_t entry) { return index_.EntryText(help_, entry); },
        index_.Count(), IndexPickColours(help_.colours), choice, barRow,
        {.columns = help_.IndexColumns}, {.keys = keys, .reader = mouse.Keys()});
  }
  return {choice, end};
}

void TopicViewer::ShowIndex() {
  const HelpFileHeader& header = help_.reader.Header;
  if (header.IndexCount == 0 || help_.IndexColumns == 0) return;
  const CommandKeys back = FindCommandKeys(HelpKeyTable, BackTopic);
  if (back.count == 0) return;
  toolkit::PickKeyBytes keys = toolkit::DefaultPickKeys;
  if (!toolkit::BindPickKey(keys, toolkit::PickBackToTopic, back.count, back.first, back.second))
    return;
  if (!index_.Read(help_.reader)) return;

  const IndexPick pick = PickFromIndex(toolkit::PickKeyTable(keys));
  switch (pick.end) {
    case toolkit::PickSelect:
      RememberPlace();
      Load(index_.Topic(pick.choice));
      break;
    case toolkit::PickBackToTopic:
      if (help_.Framed)
        toolkit::WindowReframe(frame_, window_->frame, help_.colours[FrameColour],
                               help_.colours[HeaderColour], Header(shown_));
      pending_ = selected_;
      lastDrawnPage_ = 0;
      DrawMouseMarks();
      break;
    default:
      Leave(true);
      break;
  }
}

}  // namespace

bool ShowHelpTopic(HelpHandle& handle, std::uint16_t topic) {
  if (!HelpOpen(handle) || topic == 0 || topic > handle.file->reader.Header.TopicCount)
    return false;
  TopicViewer viewer(*handle.file, handle.keys);
  return viewer.Run(topic);
}

}  // namespace vedo::help
