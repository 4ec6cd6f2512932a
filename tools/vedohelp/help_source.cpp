/*
 * Turns the source form of a help file into a HelpSource, noting faults by line and, but for an
 * overlong line, reading on after them. SourceParser cuts the text into lines and skips comments,
 * handles directives itself, and passes text to the TopicBuilder of the open topic, which writes
 * bytes straight into that topic. A key may be used before its topic appears, so index entries and
 * cross-references are only collected on the way and become topic numbers once the last topic is
 * closed. Errors and warnings are sorted by line at the end, since those late steps report out of
 * order.
 */
#include "help_source.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <optional>

#include "help/file/help_format.h"
#include "help/file/help_window.h"
#include "help/file/topic_layout.h"
#include "topic_markup.h"

namespace vedo::vedohelp {

namespace {

// One less than the highest value @namesize takes, 255.
constexpr std::size_t LongestName = 254;

// Only the space counts as a blank here and in the helpers below; a tab is text.
std::string_view Trim(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool IsBlank(std::string_view line) {
  return line.find_first_not_of(' ') == std::string_view::npos;
}

// A '+' is not a key character, so the '+' that marks a repeated @index entry cannot be mistaken
// for part of a key.
bool IsKey(std::string_view key) {
  return !key.empty() && std::all_of(key.begin(), key.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
  });
}

// Splits off the first word (up to a blank) of text.
std::string_view FirstWord(std::string_view& text) {
  // The caller's view is moved past the word, so repeated calls walk through the words; once none
  // is left the result is empty. For the last word find gives npos, which min turns into the end
  // of the text.
  text = Trim(text);
  const std::size_t end = std::min(text.find(' '), text.size());
  const std::string_view word = text.substr(0, end);
  text = Trim(text.substr(end));
  return word;
}

// One topic while its lines come in: blank lines and page breaks wait until
// a later text line shows they are not at the topic's end.
class TopicBuilder {
 public:
  // The builder keeps a reference to the topic, so it must be finished and dropped before another
  // topic is added to the list that holds it.
  TopicBuilder(SourceTopic& topic, int windowWidth, PlainFormUses& plainForms)
      : topic_(topic), markup_(windowWidth, plainForms) {}

  // A topic without text: allowed only before any line of it.
  void NoText(int lineNumber, std::vector<SourceError>& errors) {
    // A blank line also counts as a line of the topic, and is found in waiting_ since it has not
    // reached the text yet.
    if (!waiting_.empty() || !topic_.text.empty()) {
      errors.push_back({lineNumber, "@notext must come right after its @topic"});
      return;
    }
    topic_.hasText = false;
  }

  void Line(std::string_view line, int lineNumber, std::vector<SourceError>& errors) {
    if (!topic_.hasText) {
      // Blank lines are let through, so that a topic without text can still be set apart from the
      // next @topic by an empty line.
      if (!IsBlank(line)) errors.push_back({lineNumber, "a topic with @notext has no text lines"});
      return;
    }
    if (IsBlank(line)) {
      waiting_.push_back({std::string(line), lineNumber, false});
      return;
    }
    // This line proves that what waits is not at the topic's end, so all of it is written first,
    // in source order.
    Flush(waiting_.size(), true, errors);
    EmitLine(line, lineNumber, errors);
  }

  void Page(int lineNumber, std::vector<SourceError>& errors) {
    if (!topic_.hasText) {
      errors.push_back({lineNumber, "a topic with @notext has no pages"});
      return;
    }
    // Asked now and not when the break is written, so that the fault is found while the markup
    // still stands where the @page does.
    if (!markup_.PageBreakAllowed()) {
      errors.push_back({lineNumber, "page break inside a cross-reference text"});
      return;
    }
    waiting_.push_back({{}, lineNumber, true});
  }

  // Trailing blank lines are dropped; trailing page breaks stay.
  void Finish(int lineNumber, std::vector<SourceError>& errors) {
    if (!topic_.hasText) return;
    // Counts the waiting items up to the last page break. With a blank line, @page and another
    // blank line waiting, keep is 2: the first blank line is written as a line of its own and the
    // last one is dropped.
    std::size_t keep = waiting_.size();
    while (keep > 0 && !waiting_[keep - 1].page) --keep;
    Flush(keep, false, errors);
    markup_.Finish(errors);
    Append(help::EndOfTopic, lineNumber);
    // Paged as the viewer pages it; the colours play no part in that.
    const help::TopicLayout layout =
        help::LayOutTopic(topic_.text, help::HelpWindow.LinesPerPage(), help::HelpColourSet{});
    // lineOf_ turns the place where the hidden text starts into the source line to report.
    if (const auto hidden = help::HiddenTextStart(topic_.text, layout)) {
      errors.push_back(
          {lineOf_[*hidden], "topic has more than " + std::to_string(help::MaxTopicPages) +
                                 " pages; page " + std::to_string(help::MaxTopicPages + 1) +
                                 " starts here"});
    }
  }

  const std::vector<PendingLink>& Links() const { return markup_.Links(); }

 private:
  // A blank line or an @page held back. The line is kept as written, since its spaces are text if
  // it turns out to lie inside the topic.
  struct Waiting {
    std::string line;
    int lineNumber = 0;
    bool page = false;
  };

  // Every text line but the topic's last ends with a LineEnd, which comes
  // before the page breaks behind it.
  void Flush(std::size_t count, bool textFollows, std::vector<SourceError>& errors) {
    // Lines "a", @page, "b" become a, LineEnd, PageBreak, b; with nothing after the @page they
    // become a, PageBreak. The LineEnd is thus written only if a text line is still to come,
    // either the caller's or a blank one among the first count items.
    for (std::size_t i = 0; i < count; ++i) {
      const Waiting& item = waiting_[i];
      if (!item.page) {
        EmitLine(item.line, item.lineNumber, errors);
        continue;
      }
      const bool textLater =
          textFollows || std::any_of(waiting_.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                                     waiting_.begin() + static_cast<std::ptrdiff_t>(count),
                                     [](const Waiting& w) { return !w.page; });
      if (lineOpen_ && textLater) Append(help::LineEnd, item.lineNumber);
      // Cleared even when no LineEnd was written: a second @page must not add another, and the
      // next text line must not put one behind the break.
      lineOpen_ = false;
      Append(help::PageBreak, item.lineNumber);
    }
    waiting_.clear();
  }

  void EmitLine(std::string_view line, int lineNumber, std::vector<SourceError>& errors) {
    // The previous line is ended only now that another follows, so the topic's last line gets no
    // LineEnd. Lines "a", "", "b" give a, LineEnd, LineEnd, b, since an empty line counts as open
    // too.
    if (lineOpen_) Append(help::LineEnd, lineNumber);
    markup_.AddLine(line, lineNumber, topic_.text, errors);
    // AddLine may append any number of bytes; growing lineOf_ to the new size gives just those
    // bytes this line's number. lineOf_ must stay as long as the text, one entry for each byte.
    lineOf_.resize(topic_.text.size(), lineNumber);
    lineOpen_ = true;
  }

  void Append(std::uint8_t byte, int lineNumber) {
    topic_.text.push_back(byte);
    lineOf_.resize(topic_.text.size(), lineNumber);
  }

  SourceTopic& topic_;
  TopicMarkup markup_;
  std::vector<Waiting> waiting_;
  std::vector<int> lineOf_;
  bool lineOpen_ = false;  // a text line waits for its LineEnd
};

}  // namespace

namespace {

// Holds the state of one parse. Parse moves the result out of source_, so a parser is good for a
// single call.
class SourceParser {
 public:
  explicit SourceParser(std::vector<SourceError>& errors) : errors_(errors) {}

  HelpSource Parse(std::string_view text) {
    // A byte-order mark, as some editors put in front of UTF-8.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    int lineNumber = 0;
    // A line feed at the very end of the text starts no further line, while a last line without
    // one is still read. A carriage return before the line feed is dropped, so both kinds of line
    // ending read alike.
    for (std::size_t at = 0; at <= text.size();) {
      std::size_t end = text.find('\n', at);
      if (end == std::string_view::npos) {
        if (at == text.size()) break;
        end = text.size();
      }
      std::string_view line = text.substr(at, end - at);
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      at = end + 1;
      if (line.size() > LongestSourceLine) {
        errors_.push_back({++lineNumber, "line is longer than " +
                                             std::to_string(LongestSourceLine) +
                                             " bytes; the source is not read further"});
        // Leaves without closing the open topic or resolving any key, so the source returned here
        // is incomplete; the error just added tells the caller so.
        SortErrors();
        return std::move(source_);
      }
      Line(line, ++lineNumber);
    }
    // Must come before ResolveLinks: the last topic's cross-references reach links_ only when it
    // is closed.
    EndTopic(lineNumber);
    if (!widthSeen_) errors_.push_back({1, "the source has no @width"});
    if (source_.topics.empty()) errors_.push_back({1, "the source has no @topic"});
    ResolveIndex();
    ResolveLinks();
    for (const auto& [code, use] : plainForms_)
      source_.warnings.push_back({use.line, PlainFormWarning(code, use)});
    std::stable_sort(source_.warnings.begin(), source_.warnings.end(),
                     [](const SourceError& a, const SourceError& b) { return a.line < b.line; });
    // The sort is stable, so faults on the same line stay in the order they were found.
    // CompilePrinted in help_print.cpp relies on errors[0] being the first fault.
    SortErrors();
    return std::move(source_);
  }

 private:
  // An @index word as written, with its '+' if it has one. It is looked up only after the whole
  // source is read, so @index may stand before the topics it names.
  struct KeyUse {
    std::string key;
    int line = 0;
  };
  struct TopicLinks {
    std::size_t topic = 0;
    std::vector<PendingLink> links;
  };

  void SortErrors() {
    std::stable_sort(errors_.begin(), errors_.end(),
                     [](const SourceError& a, const SourceError& b) { return a.line < b.line; });
  }

  void Line(std::string_view line, int lineNumber) {
    // Only the first column counts: a '#' or '@' after a space is text. A comment inside a topic
    // leaves no blank line behind.
    if (!line.empty() && line[0] == '#') return;
    if (!line.empty() && line[0] == '@') {
      Directive(line.substr(1), lineNumber);
      return;
    }
    if (!builder_) {
      if (!IsBlank(line)) errors_.push_back({lineNumber, "text before the first @topic"});
      return;
    }
    builder_->Line(line, lineNumber, errors_);
  }

  void Directive(std::string_view rest, int lineNumber) {
    const std::string_view name = FirstWord(rest);
    // Any directive uses up the first place, even an unknown one. @width has to come before the
    // topics because each builder is given the width when its topic starts.
    const bool first = !directiveSeen_;
    directiveSeen_ = true;
    if (name == "width") {
      // Set even if the @width is then refused, so that one fault is not also reported as a
      // missing @width.
      widthSeen_ = true;
      Width(rest, lineNumber, first);
    } else if (name == "index") {
      while (!rest.empty()) index_.push_back({std::string(FirstWord(rest)), lineNumber});
    } else if (name == "topic") {
      Topic(rest, lineNumber);
    } else if (name == "notext") {
      if (TopicMarkHere("@notext", rest, lineNumber)) builder_->NoText(lineNumber, errors_);
    } else if (name == "namesize") {
      Number(source_.nameSize, "@namesize", rest, 2, 255, lineNumber);
    } else if (name == "buffer") {
      Number(source_.bufferSize, "@buffer", rest, 1, 65535, lineNumber);
    } else if (name == "common") {
      Common(rest, lineNumber);
    } else if (name == "page") {
      if (TopicMarkHere("@page", rest, lineNumber)) builder_->Page(lineNumber, errors_);
    } else {
      errors_.push_back({lineNumber, "unknown directive @" + std::string(name)});
    }
  }

  // Whether a directive that marks the topic being built, and takes no
  // words, stands where it may; if not, the error is noted.
  bool TopicMarkHere(const std::string& directive, std::string_view rest, int lineNumber) {
    if (!rest.empty()) {
      errors_.push_back({lineNumber, directive + " stands alone on its line"});
    } else if (!builder_) {
      errors_.push_back({lineNumber, directive + " before the first @topic"});
    } else {
      // Only on this path is builder_ known to hold a topic; the callers use it without a further
      // test.
      return true;
    }
    return false;
  }

  void Width(std::string_view value, int lineNumber, bool first) {
    if (!first) {
      errors_.push_back({lineNumber, "@width must be the first directive, and only one"});
      return;
    }
    const int width = WholeNumber(value);
    if (width < help::NarrowestHelpWindow || width > help::HelpWindow.WidestWindow()) {
      errors_.push_back({lineNumber, "@width takes a number from " +
                                         std::to_string(help::NarrowestHelpWindow) + " to " +
                                         std::to_string(help::HelpWindow.WidestWindow())});
      return;
    }
    source_.windowWidth = width;
  }

  // The decimal number that is the whole text, or -1.
  static int WholeNumber(std::string_view text) {
    // Empty text, trailing characters and a number too big for int all give -1. A negative number
    // comes back as it is, so the caller's lower bound has to refuse it, as the bounds of
    // @namesize and @buffer do.
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? number : -1;
  }

  void Number(HeaderChoice<int>& choice, const std::string& directive, std::string_view value,
              int low, int high, int lineNumber) {
    // Only an accepted value counts as given: after a refused "@buffer 0", a later "@buffer 512"
    // is taken without complaint.
    if (choice.value) {
      errors_.push_back(
          {lineNumber, directive + " is already given on line " + std::to_string(choice.line)});
      return;
    }
    const int number = WholeNumber(value);
    if (number < low || number > high) {
      errors_.push_back({lineNumber, directive + " takes a number from " + std::to_string(low) +
                                         " to " + std::to_string(high)});
      return;
    }
    choice = {number, lineNumber};
  }

  void Common(std::string_view rest, int lineNumber) {
    if (source_.commonChars.value) {
      errors_.push_back({lineNumber, "@common is already given on line " +
                                         std::to_string(source_.commonChars.line)});
      return;
    }
    help::CommonCharSet common{};
    std::size_t count = 0;
    for (std::string_view word = FirstWord(rest); !word.empty(); word = FirstWord(rest)) {
      unsigned byte = 0;
      const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), byte, 16);
      // The length test is needed because from_chars would also take "4" or "041". The count test
      // refuses a word too many before it could be stored past the end of the array.
      if (error != std::errc() || end != word.data() + word.size() || word.size() != 2 ||
          count == common.size()) {
        // Zero marks the failure, so that a bad word and a wrong number of words meet in the one
        // error below.
        count = 0;
        break;
      }
      common[count++] = static_cast<std::uint8_t>(byte);
    }
    if (count != common.size()) {
      errors_.push_back({lineNumber, "@common takes " + std::to_string(common.size()) +
                                         " bytes, each as two hexadecimal digits"});
      return;
    }
    source_.commonChars = {common, lineNumber};
  }

  void Topic(std::string_view rest, int lineNumber) {
    // Closes the previous topic first: its builder refers to an element of source_.topics, which
    // adding the new topic may move, and EndTopic takes the last topic to be the one being closed.
    EndTopic(lineNumber - 1);
    const std::string key(FirstWord(rest));
    if (!IsKey(key)) {
      errors_.push_back({lineNumber, "@topic needs a key of letters a-z, digits, '_' or '-'"});
    } else if (const auto known = keys_.find(key); known != keys_.end()) {
      errors_.push_back({lineNumber, "topic key '" + key + "' is already used on line " +
                                         std::to_string(source_.topics[known->second - 1].line)});
    } else {
      // Topic numbers start at 1, so the first topic, added just below, gets 0 + 1; looking one up
      // in source_.topics takes 1 off again.
      keys_[key] = static_cast<std::uint16_t>(source_.topics.size() + 1);
    }
    // The topic is added even when its key is refused, so that its lines are still checked and the
    // topics after it keep their numbers.
    SourceTopic& topic = source_.topics.emplace_back();
    topic.key = key;
    topic.line = lineNumber;
    topic.name = Name(rest, lineNumber);
    builder_.emplace(topic, source_.windowWidth, plainForms_);
  }

  std::string Name(std::string_view text, int lineNumber) {
    std::string name;
    for (std::size_t at = 0; at < text.size();) {
      std::string reason;
      // Moves at past the character it has read, which is what ends the loop. A failure gives up
      // the whole name after one error.
      if (!AppendTextCharacter(text, at, lineNumber, plainForms_, name, reason)) {
        errors_.push_back({lineNumber, reason});
        return {};
      }
    }
    if (name.size() > LongestName) {
      errors_.push_back(
          {lineNumber, "topic name longer than " + std::to_string(LongestName) + " characters"});
      return {};
    }
    // The index inside a topic window shows names side by side; a name
    // wider than its text area would leave it no column at all.
    const int widest = help::TopicLineWidth(source_.windowWidth);
    // Skipped when there is no positive width to measure against. Unlike the faults above, this
    // one keeps the name.
    if (source_.windowWidth > 0 && static_cast<int>(name.size()) > widest) {
      errors_.push_back({lineNumber, "name is " + std::to_string(name.size()) +
                                         " characters; the index needs at most " +
                                         std::to_string(widest)});
    }
    return name;
  }

  void EndTopic(int lastLine) {
    if (!builder_) return;
    builder_->Finish(lastLine, errors_);
    // The links are copied, since the builder that owns them goes away on the next line. Finish
    // has to run first, as it completes the markup they come from.
    links_.push_back({source_.topics.size() - 1, builder_->Links()});
    builder_.reset();
  }

  // A topic listed twice is most likely a slip, and a fault; +key says that
  // it is meant (a file may list a topic twice, and print says so).
  void ResolveIndex() {
    // Topic number to the line that first listed it. With t1 and t2 as topics 1 and 2, "@index t1
    // t2 +t1" gives 1, 2, 1; a second plain t1, or a +t1 before any t1, is an error and adds
    // nothing.
    std::map<std::uint16_t, int> listed;
    for (const KeyUse& use : index_) {
      const bool again = use.key.starts_with('+');
      const std::string key = again ? use.key.substr(1) : use.key;
      const auto known = keys_.find(key);
      const auto twice = known == keys_.end() ? listed.end() : listed.find(known->second);
      if (known == keys_.end()) {
        errors_.push_back({use.line, "the index lists '" + key + "', which is no topic"});
      } else if (twice != listed.end() && !again) {
        errors_.push_back({use.line, "the index lists '" + key + "' twice (first on line " +
                                         std::to_string(twice->second) + "); write +" + key +
                                         " to list it again"});
      } else if (twice == listed.end() && again) {
        errors_.push_back(
            {use.line, "the index lists '" + key + "' again (+" + key + ") before it lists it"});
      } else {
        // emplace leaves an existing entry alone, so a repeated topic keeps the line of its first
        // listing for later messages.
        listed.emplace(known->second, use.line);
        source_.index.push_back(known->second);
      }
    }
  }

  void ResolveLinks() {
    for (const TopicLinks& topic : links_) {
      std::vector<std::uint8_t>& text = source_.topics[topic.topic].text;
      for (const PendingLink& link : topic.links) {
        if (link.key.empty()) continue;  // unclosed: reported already
        const auto known = keys_.find(link.key);
        if (known == keys_.end()) {
          errors_.push_back({link.line, "cross-reference to unknown topic '" + link.key + "'"});
          continue;
        }
        // The number goes low byte first into the two bytes kept for it: topic 300 is stored as
        // 44, 1, since 1 * 256 + 44 = 300. Overwriting in place keeps the text's length, so the
        // offsets of the other links still hold.
        text[link.numberAt] = static_cast<std::uint8_t>(known->second & 0xFF);
        text[link.numberAt + 1] = static_cast<std::uint8_t>(known->second >> 8);
      }
    }
  }

  std::vector<SourceError>& errors_;
  HelpSource source_;
  std::optional<TopicBuilder> builder_;
  std::map<std::string, std::uint16_t> keys_;
  std::vector<KeyUse> index_;
  std::vector<TopicLinks> links_;
  PlainFormUses plainForms_;
  bool directiveSeen_ = false;
  bool widthSeen_ = false;
};

}  // namespace

// Errors left from an earlier call are cleared. A source is returned even when there are faults,
// so the caller must find errors empty before using it.
HelpSource ParseHelpSource(std::string_view text, std::vector<SourceError>& errors) {
  errors.clear();
  return SourceParser(errors).Parse(text);
}

}  // namespace vedo::vedohelp
