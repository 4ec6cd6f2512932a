#include "toolkit/editor_keys.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace vedo::toolkit {
namespace {

using namespace platform;

// LookupCommand stops at the first entry a sequence completes, so a key
// sequence that begins another one would make the longer one unreachable.
TEST(EditorKeyTable, NoEntryBeginsAnother) {
  const CommandKeyTable table = EditorKeyTable();
  std::vector<CommandKeyTable> entries;
  std::size_t pos = 0;
  while (pos < table.size() && table[pos] != 0) {
    const std::size_t length = table[pos];
    ASSERT_LT(pos + length, table.size()) << "entry at " << pos << " runs past the table";
    entries.push_back(table.subspan(pos + 1, length - 1));
    pos += length + 1;
  }
  ASSERT_EQ(pos, table.size() - 1) << "the end mark is not the last byte";
  for (std::size_t a = 0; a < entries.size(); ++a) {
    for (std::size_t b = 0; b < entries.size(); ++b) {
      if (a == b || entries[a].size() > entries[b].size()) continue;
      EXPECT_FALSE(std::equal(entries[a].begin(), entries[a].end(), entries[b].begin()))
          << "entry " << a << " begins entry " << b;
    }
  }
}

}  // namespace
}  // namespace vedo::toolkit
