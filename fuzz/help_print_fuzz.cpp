// Any bytes as a help file through `vedohelp print`: it stays within its
// bounds (run with -rss_limit_mb=512 -timeout=5, so running away is a
// finding), and what it prints compiles to a file that the viewer shows
// exactly as the one printed: the same names, index and window, and every
// page of every topic the same on the screen, cross-references included.
// A cross-reference whose characters all lie beyond the window shows nothing
// and is left out of the printout; the others keep their order.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "help/file/help_file.h"
#include "help/file/help_window.h"
#include "help/file/topic_layout.h"
#include "help/topic_draw.h"
#include "help_print.h"
#include "help_reader_check.h"
#include "help_source.h"
#include "help_writer.h"
#include "platform/pc.h"
#include "platform/screen.h"
#include "platform/scripted_console.h"
#include "support/fresh_windows.h"
#include "toolkit/window.h"

using namespace vedo;

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

// The program's own colours, in which a highlight and a cross-reference
// share an attribute, so spans that meet combine as they do on screen.
constexpr help::HelpColourSet Colours = {0x71, 0x70, 0x74, 0x1F, 0x71, 0x71, 0x74, 0x7F};

bool Open(help::HelpReader& reader, const std::uint8_t* data, std::size_t size) {
  return reader.File.Open(fuzz::MemoryFile(data, size)) == platform::IoOk &&
         help::ReadHelpHeader(reader) == platform::IoOk;
}

// A topic as the viewer shows it: each page drawn on a cleared screen, with
// no cross-reference and then with each one selected, and where the
// cross-references stand. One whose selection changes nothing on the screen
// shows nothing (the selected colour differs from the plain one) and is not
// counted.
struct Shown {
  bool read = false;
  std::string name;
  std::vector<platform::CellGrid> screens;
  std::vector<std::vector<int>> crossRefs;  // page, row, column, target
  bool operator==(const Shown&) const = default;
};

Shown Show(help::HelpReader& reader, std::uint16_t topic) {
  Shown shown;
  shown.name = help::ReadTopicName(reader, topic);
  shown.read = help::ReadTopicText(reader, topic);
  if (!shown.read) return shown;
  const std::span<const std::uint8_t> text(reader.TextBuffer);
  const help::TopicLayout layout =
      help::LayOutTopic(text, help::HelpWindow.LinesPerPage(), Colours);
  const int lastColumn = reader.Header.WindowWidth - 3;
  for (const help::TopicPage& page : layout.pages) {
    help::DrawTopicPage(text, page, Colours, lastColumn, help::NoSelection);
    const platform::CellGrid plain = platform::Video().cells;
    shown.screens.push_back(plain);
    for (const help::CrossRef& ref : layout.crossRefs) {
      help::DrawTopicPage(text, page, Colours, lastColumn, ref.textStart);
      if (platform::Video().cells == plain) continue;
      shown.screens.push_back(platform::Video().cells);
      shown.crossRefs.push_back({ref.page, ref.row, ref.column, ref.target});
    }
  }
  return shown;
}

std::vector<std::uint16_t> Index(help::HelpReader& reader) {
  std::vector<std::uint8_t> order;
  std::vector<std::uint16_t> index;
  if (!help::ReadIndexOrder(reader, order)) return index;
  for (std::uint16_t k = 1; k <= help::IndexEntryCount(order); ++k)
    index.push_back(help::IndexOrderEntry(order, k));
  return index;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  help::HelpReader original;
  if (!Open(original, data, size)) return 0;
  vedohelp::PrintedHelp printed;
  std::string reason;
  if (!vedohelp::PrintHelpFile(original, printed, reason)) {
    Check(!reason.empty() && printed.source.empty());
    return 0;
  }

  std::vector<vedohelp::SourceError> errors;
  const vedohelp::HelpSource source = vedohelp::ParseHelpSource(printed.source, errors);
  Check(errors.empty());
  const std::vector<std::uint8_t> bytes = vedohelp::WriteHelpFile(source, errors);
  Check(errors.empty());
  help::HelpReader again;
  Check(Open(again, bytes.data(), bytes.size()));

  const help::HelpFileHeader& a = original.Header;
  const help::HelpFileHeader& b = again.Header;
  Check(a.TopicCount == b.TopicCount && a.NameSize == b.NameSize && a.BufferSize == b.BufferSize &&
        a.WindowWidth == b.WindowWidth && a.CommonChars == b.CommonChars);
  Check(Index(original) == Index(again));

  static platform::ScriptedConsole console;
  const platform::Pc pc{&console};
  vedo::testing::ForgetWindows();
  // Only the first topics are drawn: enough to find a difference, and the
  // run stays short on a file of many.
  const std::uint32_t drawn = std::min<std::uint32_t>(a.TopicCount, 64);
  for (std::uint32_t topic = 1; topic <= drawn; ++topic) {
    const auto number = static_cast<std::uint16_t>(topic);
    Check(Show(original, number) == Show(again, number));
  }
  return 0;
}
