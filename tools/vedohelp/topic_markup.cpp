/*
 * Turns the marked-up lines of one topic into the bytes of its text, gathering faults in a list
 * instead of stopping at the first. AddLine is called line by line in order and hands each special
 * character to Highlight, OpenLink or CloseLink, and the rest to AppendTextCharacter. Open
 * highlights and an open cross-reference live in the object, so markup may span lines. Finish
 * comes after the last line, since only then is open markup known to be a fault. Cross-reference
 * numbers stay zero here, with Links telling where each belongs and under which key.
 */
#include "topic_markup.h"

#include <cstdio>

#include "help/file/help_format.h"
#include "help/file/help_window.h"
#include "help/file/topic_layout.h"
#include "plain_forms.h"
#include "platform/cp866.h"

namespace vedo::vedohelp {

namespace {

// All of these are ASCII, so AddLine can store an escaped one as its own byte without converting
// it.
constexpr std::string_view Escapable = "\\[]|^#@";

bool IsKeyChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

// Takes the code page byte, not the Unicode code, so it is asked only after the conversion has
// succeeded.
bool IsControlByte(int byte) {
  return byte <= help::LinkMark || byte == help::PageBreak || byte == help::LineEnd;
}

std::string CodePoint(char32_t code) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(code));
  return buffer;
}

}  // namespace

// A character without a plain form and one whose plain form is empty get the same message.
std::string PlainFormWarning(char32_t code, const PlainFormUse& use) {
  const std::string plain(PlainForm(code).value_or(""));
  if (plain.empty())
    return CodePoint(code) + ", which code page 866 lacks and which shows nothing, is left out";
  return "'" + use.shown + "' (" + CodePoint(code) +
         "), which code page 866 lacks, is written as '" + plain + "'";
}

bool AppendTextCharacter(std::string_view text, std::size_t& at, int lineNumber,
                         PlainFormUses& plainForms, std::string& out, std::string& reason) {
  // DecodeUtf8 moves at, so the start is kept to cut out the character's own bytes for the
  // messages.
  const std::size_t start = at;
  const char32_t code = platform::DecodeUtf8(text, at);
  if (code == 0xFFFFFFFF) {
    reason = "text is not UTF-8";
    return false;
  }
  const std::string shown(text.substr(start, at - start));
  if (code < 0x20 || code == 0x7F) {
    reason = "control character " + CodePoint(code) + " in the text";
    return false;
  }
  const int byte = platform::Cp866FromUnicode(code);
  if (byte < 0) {
    const auto plain = PlainForm(code);
    if (!plain) {
      reason = "character '" + shown + "' (" + CodePoint(code) + ") is not in code page 866";
      return false;
    }
    // emplace leaves an existing entry alone, so the line of the first use stays.
    plainForms.emplace(code, PlainFormUse{lineNumber, shown});
    out += *plain;
    return true;
  }
  // Such a byte in the output would be read as markup or as a break, not shown as a glyph.
  if (IsControlByte(byte)) {
    reason = "character '" + shown + "' is a control byte in help texts and cannot be shown";
    return false;
  }
  out += static_cast<char>(byte);
  return true;
}

void TopicMarkup::AddLine(std::string_view line, int lineNumber, std::vector<std::uint8_t>& text,
                          std::vector<SourceError>& errors) {
  // After a fault the line goes on behind it, so one line tells all its faults.
  int characters = 0;
  // No step here: each branch moves at itself. Outside a cross-reference '|' and ']' are ordinary
  // text.
  for (std::size_t at = 0; at < line.size();) {
    const char c = line[at];
    if (c == '^') {
      at = Highlight(line, at, lineNumber, text, errors);
    } else if (c == '[') {
      at = OpenLink(at, lineNumber, text, errors);
    } else if (c == '|' && inLink_) {
      at = CloseLink(line, at, lineNumber, text, errors);
    } else if (c == ']' && inLink_) {
      errors.push_back({lineNumber, "']' inside a cross-reference text (write \\] for a bracket)"});
      ++at;
    } else if (c == '\\') {
      if (at + 1 >= line.size() || Escapable.find(line[at + 1]) == std::string_view::npos) {
        errors.push_back(
            {lineNumber, "unknown escape; a backslash goes before one of \\ [ ] | ^ # @"});
        ++at;
        continue;
      }
      text.push_back(static_cast<std::uint8_t>(line[at + 1]));
      ++characters;
      at += 2;
    } else {
      std::string reason, bytes;
      // On a fault the loop goes on from wherever at was left, so at must move even for a refused
      // character.
      if (!AppendTextCharacter(line, at, lineNumber, plainForms_, bytes, reason)) {
        errors.push_back({lineNumber, reason});
        continue;
      }
      text.insert(text.end(), bytes.begin(), bytes.end());
      // Counts bytes put out, not source characters: a plain form may be several bytes or none.
      // Markup bytes are not counted, so "^1ab^1" is 2 wide.
      characters += static_cast<int>(bytes.size());
    }
  }
  // A window width of zero or less turns the check off.
  if (windowWidth_ > 0 && characters > help::TopicLineWidth(windowWidth_)) {
    errors.push_back({lineNumber, "line is " + std::to_string(characters) +
                                      " characters wide; the window shows " +
                                      std::to_string(help::TopicLineWidth(windowWidth_))});
  }
}

// The same byte opens and closes a level, so highlights_ decides which is meant: a level already
// in it is closed, another is opened. Levels must close innermost first.
std::size_t TopicMarkup::Highlight(std::string_view line, std::size_t at, int lineNumber,
                                   std::vector<std::uint8_t>& text,
                                   std::vector<SourceError>& errors) {
  const char digit = at + 1 < line.size() ? line[at + 1] : '\0';
  if (digit < '1' || digit > '3') {
    errors.push_back({lineNumber, "'^' must be followed by 1, 2 or 3 (write \\^ for a caret)"});
    return at + 1;
  }
  if (inLink_) {
    errors.push_back({lineNumber, "highlight inside a cross-reference text"});
    return at + 2;
  }
  const int level = digit - '0';
  for (std::size_t i = 0; i < highlights_.size(); ++i) {
    if (highlights_[i].level != level) continue;
    if (i + 1 != highlights_.size()) {
      const OpenHighlight& inner = highlights_.back();
      errors.push_back({lineNumber, "^" + std::to_string(level) + " closes while ^" +
                                        std::to_string(inner.level) + " (line " +
                                        std::to_string(inner.line) + ") is still open inside it"});
      // With "^1a^2b^1" level 1 is dropped here and level 2 stays open, so a later "^2" still
      // closes cleanly and Finish does not report level 1 again.
      highlights_.erase(highlights_.begin() + static_cast<std::ptrdiff_t>(i));
      return at + 2;
    }
    highlights_.pop_back();
    text.push_back(static_cast<std::uint8_t>(level));
    return at + 2;
  }
  highlights_.push_back({level, lineNumber});
  text.push_back(static_cast<std::uint8_t>(level));
  return at + 2;
}

// Writes LinkTarget, two number bytes and LinkMark. In an empty text numberAt becomes 1 and
// linkTextStart_ 4.
std::size_t TopicMarkup::OpenLink(std::size_t at, int lineNumber, std::vector<std::uint8_t>& text,
                                  std::vector<SourceError>& errors) {
  if (inLink_) {
    errors.push_back({lineNumber, "'[' inside a cross-reference text (write \\[ for a bracket)"});
    return at + 1;
  }
  if (links_.size() == help::MaxCrossRefs) {
    errors.push_back({lineNumber, "more than " + std::to_string(help::MaxCrossRefs) +
                                      " cross-references in one topic"});
    return at + 1;
  }
  text.push_back(help::LinkTarget);
  // The position must be taken after LinkTarget is pushed and before the two zeros, as it points
  // at the first of them.
  links_.push_back({text.size(), {}, lineNumber});
  text.push_back(0);
  text.push_back(0);
  text.push_back(help::LinkMark);
  inLink_ = true;
  linkLine_ = lineNumber;
  linkTextStart_ = text.size();
  return at + 1;
}

std::size_t TopicMarkup::CloseLink(std::string_view line, std::size_t at, int lineNumber,
                                   std::vector<std::uint8_t>& text,
                                   std::vector<SourceError>& errors) {
  // Even a faulty key ends the text, so the fault is told once.
  inLink_ = false;
  // For "|ab]" with at on the '|', end stops at 3 and the key is "ab".
  std::size_t end = at + 1;
  while (end < line.size() && IsKeyChar(line[end])) ++end;
  const std::string_view key = line.substr(at + 1, end - at - 1);
  if (end >= line.size() || line[end] != ']') {
    errors.push_back({lineNumber,
                      "cross-reference key must be letters a-z, digits, '_' or '-' "
                      "closed by ']' on the same line"});
    // Without a proper end to the key there is no sure place to resume, so the rest of the line is
    // skipped.
    return line.size();
  }
  if (key.empty()) {
    errors.push_back({lineNumber, "cross-reference without a topic key"});
    return end + 1;
  }
  // Also true when the text held only characters whose plain form is empty.
  if (text.size() == linkTextStart_) {
    errors.push_back({lineNumber, "cross-reference without a text"});
    return end + 1;
  }
  // The entry was made by OpenLink; after any of the faults above it stays in links_ with an empty
  // key.
  links_.back().key = key;
  links_.back().line = lineNumber;
  text.push_back(help::LinkMark);
  return end + 1;
}

// Only reports and changes nothing; each fault is told at the line where the markup was opened.
void TopicMarkup::Finish(std::vector<SourceError>& errors) const {
  for (const OpenHighlight& open : highlights_) {
    errors.push_back({open.line, "highlight ^" + std::to_string(open.level) +
                                     " is not closed by the end of the topic"});
  }
  if (inLink_) {
    errors.push_back({linkLine_, "cross-reference is not closed by the end of the topic"});
  }
}

}  // namespace vedo::vedohelp
