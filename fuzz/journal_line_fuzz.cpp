// Any bytes as a line of the journal: read without a crash, in time bounded
// by the line; a line that reads as a record writes back to a line that
// reads as the same record, written the same again.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "journal/journal_format.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vedo::journal;
  const std::string_view line(reinterpret_cast<const char*>(data), size);
  const auto record = DecodeJournalLine(line);
  if (!record) return 0;
  const std::string written = EncodeJournalLine(*record);
  const auto again = DecodeJournalLine(std::string_view(written).substr(0, written.size() - 1));
  if (!again || EncodeJournalLine(*again) != written) std::abort();
  return 0;
}
