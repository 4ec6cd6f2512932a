#include "help_print.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "help/file/help_format.h"
#include "help/file/help_window.h"
#include "help/file/topic_layout.h"
#include "help_source.h"
#include "help_writer.h"
#include "platform/cp866.h"
#include "shown_text.h"

namespace vedo::vedohelp {

namespace {

std::string Key(std::uint16_t topic) {
  return "t" + std::to_string(topic);
}

// One character as source text: markup characters escaped, and '#' and '@'
// too at the start of a line, where they would begin a comment or directive.
std::string SourceChar(std::uint8_t byte, bool lineStart) {
  const char c = static_cast<char>(byte);
  if (c == '\\' || c == '[' || c == ']' || c == '|' || c == '^') return {'\\', c};
  if (lineStart && (c == '#' || c == '@')) return {'\\', c};
  if (byte < 0x80 && byte >= 0x20 && byte != 0x7F) return {c};
  return platform::GlyphUtf8(byte);
}

// What a topic text consists of, with the number bytes of cross-references
// read and the LinkMark bytes paired.
struct Piece {
  enum class Kind { Char, Highlight, LinkOpen, LinkClose, LineEnd, PageBreak } kind;
  std::uint16_t value = 0;  // the character, highlight level or link target
};

// The text is a shown text (ShownTopicText), whose markup is already
// checked: every LinkTarget has its number bytes and LinkMark, every other
// LinkMark closes a cross-reference.
std::vector<Piece> Pieces(const std::vector<std::uint8_t>& text) {
  std::vector<Piece> pieces;
  std::uint16_t target = 0;
  for (std::size_t p = 0; p < text.size() && text[p] != help::EndOfTopic; ++p) {
    const std::uint8_t b = text[p];
    if (b == help::LinkTarget) {
      target = static_cast<std::uint16_t>(help::TextByte(text, p + 1) |
                                          help::TextByte(text, p + 2) << 8);
      pieces.push_back({Piece::Kind::LinkOpen, target});
      p += 3;
    } else if (b == help::LinkMark) {
      pieces.push_back({Piece::Kind::LinkClose, target});
    } else if (b >= help::Highlight1 && b <= help::Highlight3) {
      pieces.push_back({Piece::Kind::Highlight, b});
    } else if (b == help::LineEnd) {
      pieces.push_back({Piece::Kind::LineEnd});
    } else if (b == help::PageBreak) {
      pieces.push_back({Piece::Kind::PageBreak});
    } else {
      pieces.push_back({Piece::Kind::Char, b});
    }
  }
  return pieces;
}

std::string PieceText(const Piece& piece, bool lineStart) {
  switch (piece.kind) {
    case Piece::Kind::Highlight:
      return "^" + std::to_string(piece.value);
    case Piece::Kind::LinkOpen:
      return "[";
    case Piece::Kind::LinkClose:
      return "|" + Key(piece.value) + "]";
    case Piece::Kind::Char:
      return SourceChar(static_cast<std::uint8_t>(piece.value), lineStart);
    default:
      return {};
  }
}

std::string PageLines(std::size_t count) {
  std::string out;
  for (std::size_t k = 0; k < count; ++k) out += "@page\n";
  return out;
}

// One line between LineEnds: the page breaks in front of it, its text, the
// page breaks behind it (only the topic's last line has those, since every
// other line's LineEnd comes before them). A page break inside the text
// cannot be written in a source; it is printed as a break between lines.
std::string SourceLine(const std::vector<Piece>& pieces, bool last) {
  const auto isPage = [](const Piece& p) { return p.kind == Piece::Kind::PageBreak; };
  std::size_t first = 0;
  while (first < pieces.size() && isPage(pieces[first])) ++first;
  std::size_t end = pieces.size();
  while (end > first && isPage(pieces[end - 1])) --end;
  const std::size_t before = first;
  const std::size_t after = pieces.size() - end;
  // An empty last line goes in front of its page breaks: behind them it
  // would be a trailing blank line, which the compiler drops.
  if (first == end && last && before > 0) return "\n" + PageLines(before);
  std::string out = PageLines(before);
  std::string line;
  for (std::size_t i = first; i < end; ++i) {
    if (isPage(pieces[i])) {
      out += line + "\n@page\n";
      line.clear();
    } else {
      line += PieceText(pieces[i], line.empty());
    }
  }
  return out + line + "\n" + PageLines(after);
}

std::string TopicLines(const std::vector<Piece>& pieces) {
  if (pieces.empty()) return {};
  std::vector<std::vector<Piece>> lines(1);
  for (const Piece& piece : pieces) {
    if (piece.kind == Piece::Kind::LineEnd) {
      lines.emplace_back();
    } else {
      lines.back().push_back(piece);
    }
  }
  std::string out;
  for (std::size_t i = 0; i < lines.size(); ++i) out += SourceLine(lines[i], i + 1 == lines.size());
  return out;
}

// The file's counts against its size: the tables must lie inside it, and
// the texts the directory names must add up to no more than it holds, so
// that reading and printing stay within a bound set by the size.
bool CountsFit(help::HelpReader& reader, std::string& reason) {
  const help::HelpFileHeader& header = reader.Header;
  std::uint64_t fileSize = 0;
  if (reader.File.Size(fileSize) != platform::IoOk) {
    reason = "its size cannot be read";
    return false;
  }
  const std::uint64_t tablesEnd = help::TextsPosition(header);
  if (tablesEnd > fileSize) {
    reason = "TopicCount " + std::to_string(header.TopicCount) + " with NameSize " +
             std::to_string(header.NameSize) + " needs tables up to byte " +
             std::to_string(tablesEnd) + ", but the file has " + std::to_string(fileSize);
    return false;
  }
  std::uint64_t texts = 0;
  for (std::uint32_t topic = 1; topic <= header.TopicCount; ++topic) {
    help::DirectoryEntry entry;
    if (!help::ReadDirectoryEntry(reader, static_cast<std::uint16_t>(topic), entry)) {
      reason = "its topic directory cannot be read";
      return false;
    }
    // Texts outside the file cannot be read, and cost nothing to print.
    const std::uint64_t end = std::uint64_t{entry.TextOffset} + entry.PackedLength;
    if (entry.TextOffset != help::NoTextOffset && end <= fileSize) texts += entry.PackedLength;
  }
  if (texts > fileSize) {
    reason = "its topic directory names " + std::to_string(texts) +
             " bytes of texts, but the file has " + std::to_string(fileSize);
    return false;
  }
  return true;
}

// What print takes from the file, already as the viewer shows it.
struct ShownFile {
  std::vector<std::string> names;  // CP866
  std::vector<bool> hasText;
  std::vector<std::vector<std::uint8_t>> texts;  // shown texts, ending in EndOfTopic
  std::vector<std::uint16_t> index;
};

bool ReadShownFile(help::HelpReader& reader, ShownFile& file, std::vector<std::string>& warnings,
                   std::string& reason) {
  const help::HelpFileHeader& header = reader.Header;
  std::vector<std::uint8_t> order;
  const std::uint16_t listed = header.IndexCount;
  if (listed > 0 && !help::ReadIndexOrder(reader, order)) {
    warnings.push_back("the index cannot be read or names no topic; it is left out");
  } else if (help::IndexEntryCount(order) < listed) {
    warnings.push_back("index entries that name no topic are left out");
  }
  for (std::uint16_t k = 1; k <= help::IndexEntryCount(order); ++k)
    file.index.push_back(help::IndexOrderEntry(order, k));

  LeftOut leftOut;
  bool unreadable = false;
  for (std::uint32_t topic = 1; topic <= header.TopicCount; ++topic) {
    const auto number = static_cast<std::uint16_t>(topic);
    file.names.push_back(help::ReadTopicName(reader, number));
    std::vector<std::uint8_t> shown;
    const bool read = help::ReadTopicText(reader, number);
    if (read) {
      const auto end = help::FindEndOfTopic(reader.TextBuffer);
      const std::span<const std::uint8_t> text(reader.TextBuffer.data(), *end + 1);
      if (!ShownTopicText(text, header.WindowWidth, header.TopicCount, shown, leftOut, reason)) {
        reason = "topic " + std::to_string(topic) + " has " + reason;
        return false;
      }
    } else {
      // The viewer cannot show it, as it cannot show a topic without text.
      unreadable = unreadable || !help::TopicWithoutText(reader, number);
    }
    file.hasText.push_back(read);
    file.texts.push_back(std::move(shown));
  }
  const std::string width = std::to_string(help::TopicLineWidth(header.WindowWidth));
  if (unreadable) warnings.push_back("topics whose text cannot be read are printed without text");
  if (leftOut.wideLines)
    warnings.push_back("characters beyond the " + width + " a line shows are left out");
  if (leftOut.hiddenCrossRefs)
    warnings.push_back("cross-references wholly beyond the " + width +
                       " a line shows, which can be selected but show nothing, are left out");
  if (leftOut.lastPages)
    warnings.push_back("pages beyond the " + std::to_string(help::MaxTopicPages) +
                       "th are left out");
  if (leftOut.lateCrossRefs)
    warnings.push_back("cross-references beyond the " + std::to_string(help::MaxCrossRefs) +
                       "th, which cannot be selected, are printed as text");
  return true;
}

std::string HexBytes(const help::CommonCharSet& bytes) {
  static constexpr char HexDigits[] = "0123456789ABCDEF";
  std::string out;
  for (const std::uint8_t byte : bytes) {
    out += ' ';
    out += HexDigits[byte >> 4];
    out += HexDigits[byte & 0x0F];
  }
  return out;
}

// The header fields the source fixes by directives; none where the
// compiler's own choice is the file's.
struct Directives {
  bool nameSize = false, bufferSize = false, commonChars = false;
};

std::string SourceText(const help::HelpFileHeader& header, const ShownFile& file,
                       const Directives& directives) {
  std::string source = "@width " + std::to_string(header.WindowWidth) + "\n";
  if (directives.nameSize) source += "@namesize " + std::to_string(header.NameSize) + "\n";
  if (directives.bufferSize) source += "@buffer " + std::to_string(header.BufferSize) + "\n";
  if (directives.commonChars) source += "@common" + HexBytes(header.CommonChars) + "\n";
  std::vector<char> listed(file.names.size() + 1, 0);
  for (std::size_t k = 0; k < file.index.size(); ++k) {
    const std::uint16_t topic = file.index[k];
    // A topic listed again is marked so, as the compiler takes it.
    const bool again = std::exchange(listed[topic], 1) != 0;
    source += std::string(k % 10 == 0 ? "@index " : " ") + (again ? "+" : "") + Key(topic);
    if (k % 10 == 9 || k + 1 == file.index.size()) source += "\n";
  }
  for (std::size_t t = 0; t < file.names.size(); ++t) {
    source += "\n@topic " + Key(static_cast<std::uint16_t>(t + 1));
    if (!file.names[t].empty()) source += " " + platform::Cp866ToUtf8(file.names[t]);
    source += "\n";
    if (!file.hasText[t]) {
      source += "@notext\n";
      continue;
    }
    source += TopicLines(Pieces(file.texts[t]));
  }
  return source;
}

// Compiles the printed source as `vedohelp compile` would; the header it
// gets, or false with the first fault.
bool CompilePrinted(const std::string& source, HelpSource& parsed, help::HelpFileHeader& header,
                    std::string& reason) {
  std::vector<SourceError> errors;
  parsed = ParseHelpSource(source, errors);
  std::vector<std::uint8_t> bytes;
  if (errors.empty()) bytes = WriteHelpFile(parsed, errors);
  if (!errors.empty()) {
    reason = "a printed source that does not compile (line " + std::to_string(errors[0].line) +
             ": " + errors[0].reason + ")";
    return false;
  }
  help::HeaderBytes head{};
  std::copy_n(bytes.begin(), head.size(), head.begin());
  header = help::DecodeHelpHeader(head);
  return true;
}

// What the compiled source differs in from the file as shown; empty when
// nothing.
std::string Difference(const ShownFile& file, const HelpSource& parsed) {
  if (parsed.index != file.index) return "its index";
  for (std::size_t t = 0; t < file.names.size(); ++t) {
    const SourceTopic& topic = parsed.topics[t];
    const std::string which = "topic " + std::to_string(t + 1);
    if (topic.name != file.names[t]) return "the name of " + which;
    if (topic.hasText != file.hasText[t] || topic.text != file.texts[t])
      return "the text of " + which;
  }
  return {};
}

// A width the help window cannot take has no source either; said first, as
// a narrow width would otherwise show as text cut away.
bool WidthFits(const help::HelpFileHeader& header, std::string& reason) {
  const int width = header.WindowWidth;
  if (width >= help::NarrowestHelpWindow && width <= help::HelpWindow.WidestWindow()) return true;
  reason = "WindowWidth " + std::to_string(width) + ", where the help window takes " +
           std::to_string(help::NarrowestHelpWindow) + " to " +
           std::to_string(help::HelpWindow.WidestWindow());
  return false;
}

bool PrintWhole(help::HelpReader& reader, PrintedHelp& printed, std::string& reason) {
  if (!WidthFits(reader.Header, reason) || !CountsFit(reader, reason)) return false;
  ShownFile file;
  if (!ReadShownFile(reader, file, printed.warnings, reason)) return false;

  const help::HelpFileHeader& header = reader.Header;
  Directives directives;
  HelpSource parsed;
  help::HelpFileHeader compiled;
  // The header fields the compiler would choose otherwise get directives;
  // fixing the common characters can change the buffer size, so until none
  // is added.
  for (int pass = 0; pass < 4; ++pass) {
    printed.source = SourceText(header, file, directives);
    if (!CompilePrinted(printed.source, parsed, compiled, reason)) return false;
    const Directives needed{directives.nameSize || compiled.NameSize != header.NameSize,
                            directives.bufferSize || compiled.BufferSize != header.BufferSize,
                            directives.commonChars || compiled.CommonChars != header.CommonChars};
    if (needed.nameSize == directives.nameSize && needed.bufferSize == directives.bufferSize &&
        needed.commonChars == directives.commonChars)
      break;
    directives = needed;
  }
  if (compiled.CommonChars != header.CommonChars || compiled.NameSize != header.NameSize ||
      compiled.BufferSize != header.BufferSize) {
    reason = "a header that its source cannot give back";
    return false;
  }
  if (const std::string differs = Difference(file, parsed); !differs.empty()) {
    reason = differs + " would not come back the same from its source";
    return false;
  }
  return true;
}

}  // namespace

bool PrintHelpFile(help::HelpReader& reader, PrintedHelp& printed, std::string& reason) {
  printed = {};
  reason.clear();
  const bool whole = PrintWhole(reader, printed, reason);
  // A source that is not whole is no source at all.
  if (!whole) printed.source.clear();
  return whole;
}

}  // namespace vedo::vedohelp
