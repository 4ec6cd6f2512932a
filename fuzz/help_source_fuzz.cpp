// The help compiler on any text: it never crashes, and a source it accepts
// gives a file that the reader reads back topic by topic and that prints to
// a source compiling to the very same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "help/file/help_file.h"
#include "help_print.h"
#include "help_reader_check.h"
#include "help_source.h"
#include "help_writer.h"

namespace {

using namespace vedo;

void Check(bool condition) {
  if (!condition) std::abort();
}

bool CompileText(const std::string& text, vedohelp::HelpSource& source,
                 std::vector<std::uint8_t>& bytes) {
  std::vector<vedohelp::SourceError> errors;
  source = vedohelp::ParseHelpSource(text, errors);
  if (!errors.empty()) return false;
  bytes = vedohelp::WriteHelpFile(source, errors);
  return errors.empty();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  vedohelp::HelpSource source;
  std::vector<std::uint8_t> bytes;
  if (!CompileText(std::string(data, data + size), source, bytes)) return 0;

  help::HelpReader reader;
  Check(reader.File.Open(fuzz::MemoryFile(bytes.data(), bytes.size())) == platform::IoOk);
  Check(help::ReadHelpHeader(reader) == platform::IoOk);
  for (std::uint16_t topic = 1; topic <= reader.Header.TopicCount; ++topic) {
    const vedohelp::SourceTopic& expected = source.topics[topic - 1];
    Check(help::ReadTopicName(reader, topic) == expected.name);
    Check(help::ReadTopicText(reader, topic) == expected.hasText);
    if (!expected.hasText) continue;
    Check(std::equal(expected.text.begin(), expected.text.end(), reader.TextBuffer.begin()));
  }

  vedohelp::PrintedHelp printed;
  std::string reason;
  Check(vedohelp::PrintHelpFile(reader, printed, reason));
  Check(printed.warnings.empty());
  vedohelp::HelpSource again;
  std::vector<std::uint8_t> againBytes;
  Check(CompileText(printed.source, again, againBytes));
  Check(againBytes == bytes);
  return 0;
}
