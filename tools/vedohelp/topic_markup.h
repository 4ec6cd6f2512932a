// The inline markup of a topic's text lines: highlights, cross-references,
// escapes and the characters themselves, turned into the bytes of a topic
// text. The state runs over the lines of one topic.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "help_source.h"

namespace vedo::vedohelp {

// The characters written in their plain form, each with the line it first
// comes on, so that each kind is told once.
struct PlainFormUse {
  int line = 0;
  std::string shown;  // the character as the source has it
};
using PlainFormUses = std::map<char32_t, PlainFormUse>;

// A cross-reference whose target is known only by key until all topics are read.
struct PendingLink {
  std::size_t numberAt = 0;  // position of the two number bytes in the topic text
  std::string key;           // empty while the cross-reference is open, or when its key was faulty
  int line = 0;              // of its "|key]", where an unknown key is told
};

class TopicMarkup {
 public:
  TopicMarkup(int windowWidth, PlainFormUses& plainForms)
      : windowWidth_(windowWidth), plainForms_(plainForms) {}

  // Appends the bytes of one text line (no line end) to text; records its
  // faults in errors.
  void AddLine(std::string_view line, int lineNumber, std::vector<std::uint8_t>& text,
               std::vector<SourceError>& errors);
  // Whether a page break may come now: not inside a cross-reference text.
  bool PageBreakAllowed() const { return !inLink_; }
  // The faults of markup still open at the end of the topic.
  void Finish(std::vector<SourceError>& errors) const;

  const std::vector<PendingLink>& Links() const { return links_; }

 private:
  struct OpenHighlight {
    int level = 0;
    int line = 0;
  };

  // Each returns the position after what it consumed.
  std::size_t Highlight(std::string_view line, std::size_t at, int lineNumber,
                        std::vector<std::uint8_t>& text, std::vector<SourceError>& errors);
  std::size_t OpenLink(std::size_t at, int lineNumber, std::vector<std::uint8_t>& text,
                       std::vector<SourceError>& errors);
  std::size_t CloseLink(std::string_view line, std::size_t at, int lineNumber,
                        std::vector<std::uint8_t>& text, std::vector<SourceError>& errors);

  int windowWidth_;
  PlainFormUses& plainForms_;
  std::vector<OpenHighlight> highlights_;
  bool inLink_ = false;
  int linkLine_ = 0;
  std::size_t linkTextStart_ = 0;
  std::vector<PendingLink> links_;
};

// What compiling a character in its plain form is told as.
std::string PlainFormWarning(char32_t code, const PlainFormUse& use);

// Appends to out the CP866 form of one character at text[at] (advancing at):
// its byte, or for a character the code page lacks its plain form (noted in
// plainForms with lineNumber), which may be no byte at all. False, with the
// reason in reason: not UTF-8, not in the code page and without a plain
// form, a control character or a glyph whose byte is a control byte of
// topic texts.
bool AppendTextCharacter(std::string_view text, std::size_t& at, int lineNumber,
                         PlainFormUses& plainForms, std::string& out, std::string& reason);

}  // namespace vedo::vedohelp
