#include "shown_text.h"

#include <algorithm>
#include <optional>

#include "help/file/help_format.h"
#include "help/file/help_window.h"
#include "help/file/topic_layout.h"

namespace vedo::vedohelp {

namespace {

// Distinct attributes, so that the layout's stacks follow the markup.
constexpr help::HelpColourSet DistinctColours = {1, 2, 3, 4, 5, 6, 7, 8};

int PageCount(std::span<const std::uint8_t> text) {
  return help::LayOutTopic(text, help::HelpWindow.LinesPerPage(), DistinctColours).PageCount();
}

// Walks the shown part of a text and writes it out again, checking that its
// markup nests as the source writes it.
class ShownWriter {
 public:
  ShownWriter(int windowWidth, std::uint16_t topicCount, LeftOut& leftOut)
      : lineWidth_(help::TopicLineWidth(windowWidth)), topicCount_(topicCount), leftOut_(leftOut) {}

  bool Write(std::span<const std::uint8_t> text, std::vector<std::uint8_t>& out,
             std::string& reason) {
    for (std::size_t p = 0; p < text.size() && text[p] != help::EndOfTopic; ++p) {
      const std::uint8_t b = text[p];
      if (b >= help::Highlight1 && b <= help::Highlight3) {
        if (!Highlight(b, out, reason)) return false;
      } else if (b == help::LinkTarget) {
        if (!OpenLink(text, p, out, reason)) return false;
        p += 3;
      } else if (b == help::LinkMark) {
        if (!inLink_) return Fail("a LinkMark outside a cross-reference", reason);
        if (!CloseLink(out, reason)) return false;
      } else if (b == help::PageBreak) {
        if (inLink_) return Fail("a page break inside a cross-reference text", reason);
        // A page break straight behind text shows as one behind its line
        // end, which is how the source writes it when text follows.
        if (lineOpen_ && !lineEndAt_) lineEndAt_ = out.size();
        out.push_back(b);
        lineOpen_ = false;
        column_ = 0;
      } else if (b == help::LineEnd) {
        Put(b, out);
        column_ = 0;
      } else {
        if (column_ < lineWidth_) {
          Put(b, out);
          if (inLink_) linkShown_ = true;
        } else {
          leftOut_.wideLines = true;
          if (inLink_) linkCut_ = true;
        }
        ++column_;
      }
    }
    // What is still open at the end shows nothing more; closing it keeps the
    // shown text the same.
    // Highlights close in front of the page breaks at the end, where they
    // make no page of their own.
    if (inLink_ && !CloseLink(out, reason)) return false;
    auto closeAt = out.end();
    while (closeAt != out.begin() && *(closeAt - 1) == help::PageBreak) --closeAt;
    out.insert(closeAt, open_.rbegin(), open_.rend());
    out.push_back(help::EndOfTopic);
    return true;
  }

 private:
  static bool Fail(const std::string& what, std::string& reason) {
    reason = what;
    return false;
  }

  void Put(std::uint8_t b, std::vector<std::uint8_t>& out) {
    Open(out);
    out.push_back(b);
    if (inLink_) ++linkBytes_;
    lineOpen_ = b != help::LineEnd;
  }

  // Something follows the page breaks that came behind text: the line end
  // they lacked goes in front of them.
  void Open(std::vector<std::uint8_t>& out) {
    if (!lineEndAt_) return;
    out.insert(out.begin() + static_cast<std::ptrdiff_t>(*lineEndAt_), help::LineEnd);
    if (inLink_ && linkAt_ >= *lineEndAt_) ++linkAt_;
    lineEndAt_.reset();
  }

  bool Highlight(std::uint8_t level, std::vector<std::uint8_t>& out, std::string& reason) {
    if (inLink_) return Fail("a highlight inside a cross-reference text", reason);
    const auto at = std::find(open_.begin(), open_.end(), level);
    if (at == open_.end()) {
      open_.push_back(level);
    } else if (at + 1 == open_.end()) {
      open_.pop_back();
    } else {
      return Fail("highlights that cross", reason);
    }
    Open(out);
    out.push_back(level);
    lineOpen_ = true;
    return true;
  }

  bool OpenLink(std::span<const std::uint8_t> text, std::size_t p, std::vector<std::uint8_t>& out,
                std::string& reason) {
    if (inLink_) return Fail("a cross-reference inside a cross-reference text", reason);
    if (help::TextByte(text, p + 3) != help::LinkMark)
      return Fail("a cross-reference that is not 4, target, 5", reason);
    const auto target =
        static_cast<std::uint16_t>(help::TextByte(text, p + 1) | help::TextByte(text, p + 2) << 8);
    Open(out);
    lineOpen_ = true;
    inLink_ = true;
    linkBytes_ = 0;
    linkShown_ = linkCut_ = false;
    linkAt_ = out.size();
    // The viewer selects only the first ones; the rest is printed as text.
    plainLink_ = links_ == help::MaxCrossRefs;
    if (plainLink_) {
      leftOut_.lateCrossRefs = true;
      return true;
    }
    if (target == 0 || target > topicCount_)
      return Fail("a cross-reference to topic " + std::to_string(target) + ", which is no topic",
                  reason);
    ++links_;
    out.insert(out.end(), {help::LinkTarget, text[p + 1], text[p + 2], help::LinkMark});
    return true;
  }

  bool CloseLink(std::vector<std::uint8_t>& out, std::string& reason) {
    inLink_ = false;
    if (plainLink_) return true;
    // A cross-reference whose characters all lie beyond the window can still
    // be selected, but nothing of it shows, and the source cannot say it:
    // its markup goes (its line ends stay), the others keep their order, and
    // it still counts among the first ones, which the viewer selects.
    if (linkCut_ && !linkShown_) {
      out.erase(out.begin() + static_cast<std::ptrdiff_t>(linkAt_),
                out.begin() + static_cast<std::ptrdiff_t>(linkAt_ + 4));
      leftOut_.hiddenCrossRefs = true;
      return true;
    }
    if (linkBytes_ == 0) return Fail("a cross-reference without text", reason);
    out.push_back(help::LinkMark);
    return true;
  }

  int lineWidth_;
  std::uint16_t topicCount_;
  LeftOut& leftOut_;
  std::vector<std::uint8_t> open_;  // highlight levels, innermost last
  std::size_t links_ = 0;
  bool inLink_ = false, plainLink_ = false;
  std::size_t linkBytes_ = 0;
  std::size_t linkAt_ = 0;                    // where the open link's markup starts in the output
  bool linkShown_ = false, linkCut_ = false;  // characters of it shown, cut
  int column_ = 0;
  bool lineOpen_ = false;                 // the output's last line holds something
  std::optional<std::size_t> lineEndAt_;  // where a line end goes once more follows
};

// The source drops blank lines at a topic's end; so may the printout, as
// long as they show nothing, not even a page of their own.
bool DropTrailingBlankLines(std::vector<std::uint8_t>& shown, std::string& reason) {
  const int pages = PageCount(shown);
  std::vector<std::uint8_t> trimmed = shown;
  for (;;) {
    const auto end = trimmed.end() - 1;  // the EndOfTopic
    auto lineStart = end;
    while (lineStart != trimmed.begin() && *(lineStart - 1) == ' ') --lineStart;
    // A cross-reference's number bytes are followed by its LinkMark, so
    // this 13 is a LineEnd.
    if (lineStart == trimmed.begin() || *(lineStart - 1) != help::LineEnd) break;
    trimmed.erase(lineStart - 1, end);
  }
  if (trimmed.size() == shown.size()) return true;
  if (PageCount(trimmed) != pages) {
    reason = "a last page of blank lines";
    return false;
  }
  shown = std::move(trimmed);
  return true;
}

}  // namespace

bool ShownTopicText(std::span<const std::uint8_t> text, int windowWidth, std::uint16_t topicCount,
                    std::vector<std::uint8_t>& shown, LeftOut& leftOut, std::string& reason) {
  shown.clear();
  const help::TopicLayout layout =
      help::LayOutTopic(text, help::HelpWindow.LinesPerPage(), DistinctColours);
  if (const auto hidden = help::HiddenTextStart(text, layout)) {
    text = text.first(*hidden);
    leftOut.lastPages = true;
  }
  ShownWriter writer(windowWidth, topicCount, leftOut);
  return writer.Write(text, shown, reason) && DropTrailingBlankLines(shown, reason);
}

}  // namespace vedo::vedohelp
