#include "help_print.h"

#include <optional>
#include <vector>

#include "platform/cp866.h"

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

bool Pieces(const std::vector<std::uint8_t>& text, std::vector<Piece>& pieces,
            std::string& reason) {
  bool inLink = false;
  std::uint16_t target = 0;
  for (std::size_t p = 0; p < text.size() && text[p] != help::EndOfTopic; ++p) {
    const std::uint8_t b = text[p];
    if (b == help::LinkTarget) {
      if (inLink || p + 3 >= text.size() || text[p + 3] != help::LinkMark) {
        reason = "a cross-reference that is not 4, target, 5";
        return false;
      }
      target = static_cast<std::uint16_t>(text[p + 1] | text[p + 2] << 8);
      pieces.push_back({Piece::Kind::LinkOpen, target});
      p += 3;
      inLink = true;
    } else if (b == help::LinkMark) {
      if (!inLink) {
        reason = "a LinkMark outside a cross-reference";
        return false;
      }
      pieces.push_back({Piece::Kind::LinkClose, target});
      inLink = false;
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
  return true;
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

}  // namespace

bool PrintHelpFile(help::HelpReader& reader, std::string& source, std::string& reason) {
  const help::HelpFileHeader& header = reader.Header;
  reason.clear();
  source = "@width " + std::to_string(header.WindowWidth) + "\n";
  std::vector<std::uint8_t> order;
  const bool indexRead = help::ReadIndexOrder(reader, order);
  if (!indexRead) {
    reason = "an index order that cannot be read";
    source += "# the file has " + reason + "\n";
  }
  for (std::uint16_t k = 1; indexRead && k <= header.IndexCount; ++k) {
    source += (k % 10 == 1 ? "@index " : " ") + Key(help::IndexOrderEntry(order, k));
    if (k % 10 == 0 || k == header.IndexCount) source += "\n";
  }
  for (std::uint16_t topic = 1; topic <= header.TopicCount; ++topic) {
    source += "\n@topic " + Key(topic);
    const std::string name = help::ReadTopicName(reader, topic);
    if (!name.empty()) source += " " + platform::Cp866ToUtf8(name);
    source += "\n";
    std::vector<Piece> pieces;
    std::string fault;
    if (!help::ReadTopicText(reader, topic)) {
      fault = "no text that can be read";
    } else if (!Pieces(reader.TextBuffer, pieces, fault)) {
      pieces.clear();
    }
    if (!fault.empty()) {
      source += "# this topic has " + fault + "\n";
      if (reason.empty()) reason = "topic " + std::to_string(topic) + " has " + fault;
      continue;
    }
    source += TopicLines(pieces);
  }
  return reason.empty();
}

}  // namespace vedo::vedohelp
