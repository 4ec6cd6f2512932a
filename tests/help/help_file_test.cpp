/*
 * Writes hand-made help files to a temporary directory and reads them back through a HelpReader:
 * first the header, which also makes the text buffer, then topic texts, names and the index order.
 * Reading the header must come first, because the positions of the tables and the size of the
 * buffer follow from it. Topics are numbered from 1, so topics[0] in a test is topic 1 for the
 * reader. Most tests damage one part of the file and check that the call fails or gives an empty
 * result.
 */
#include "help/file/help_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "help/help_bytes.h"
#include "support/temp_dir.h"

namespace vedo::help {
namespace {

using platform::IoCode;
using testing::Bytes;
using testing::HelpBytes;
using testing::TopicEntry;

// a, t, 0 with a filler: 0x23 0x0F 0x00 under the test files' CommonChars.
const Bytes PackedAt = {0x23, 0x0F, 0x00};
const Bytes TextAt = {'a', 't', 0};

class HelpFileTest : public vedo::testing::TempDirTest {
 protected:
  // The file itself must open; the code returned is that of the header read, so tests can expect a
  // failure there.
  IoCode Open(const std::string& bytes) {
    WriteFile("vedo.HLP", bytes);
    EXPECT_EQ(reader.File.Open(Path("vedo.HLP")), platform::IoOk);
    return ReadHelpHeader(reader);
  }
  // A failed ASSERT leaves only this helper, not the test that called it.
  void OpenValid(HelpBytes& file) { ASSERT_EQ(Open(file.Build()), platform::IoOk); }

  // Returns the text with its closing 0, or nothing when the buffer has no end of topic. A refused
  // topic therefore shows as the single byte 0, which differs from an empty result.
  Bytes Text() const {
    const auto end = FindEndOfTopic(reader.TextBuffer);
    return end ? Bytes(reader.TextBuffer.begin(), reader.TextBuffer.begin() + *end + 1) : Bytes{};
  }

  HelpReader reader;
};

TEST_F(HelpFileTest, HeaderIsReadAndTheBufferMade) {
  HelpBytes file;
  file.header.BufferSize = 300;
  file.header.IndexCount = 1;
  file.topics = {{"Intro", PackedAt}};
  OpenValid(file);
  EXPECT_TRUE(HelpReaderOpen(reader));
  EXPECT_EQ(reader.Header.TopicCount, 1);
  EXPECT_EQ(reader.Header.BufferSize, 300);
  EXPECT_EQ(reader.Header.IndexCount, 1);
  EXPECT_EQ(reader.Header.NameSize, 16);
  EXPECT_EQ(reader.Header.WindowWidth, 64);
  EXPECT_EQ(reader.Header.CommonChars, file.header.CommonChars);
  EXPECT_EQ(reader.TextBuffer.size(), 300u);
}

TEST_F(HelpFileTest, HeaderFailuresGiveTheirCodes) {
  HelpBytes file;
  file.topics = {{"Intro", PackedAt}};
  const std::string valid = file.Build();
  struct Case {
    std::string name;
    std::string bytes;
    IoCode code;
  };
  // The header is 28 bytes long, so 27 are a read error. The 28 bytes alone are accepted although
  // the tables are absent, since those are read only on request.
  std::vector<Case> cases = {
      {"27 bytes", valid.substr(0, 27), platform::IoReadError},
      {"empty file", "", platform::IoReadError},
      {"exactly the header", valid.substr(0, 28), platform::IoOk},
  };
  for (int at = 0; at < 4; ++at) {
    std::string bytes = valid;
    // Flipping a single bit in each of the four bytes in turn shows that the whole signature is
    // compared.
    bytes[at] = static_cast<char>(bytes[at] ^ 0x20);
    cases.push_back({"signature byte " + std::to_string(at), bytes, platform::IoBadFormat});
  }
  for (const Case& c : cases) {
    // A fresh reader keeps the outcome of one case from leaking into the next.
    reader = {};
    EXPECT_EQ(Open(c.bytes), c.code) << c.name;
    EXPECT_EQ(HelpReaderOpen(reader), c.code == platform::IoOk) << c.name;
  }
}

TEST_F(HelpFileTest, AReadErrorGivesItsCode) {
  HelpBytes file;
  WriteFile("vedo.HLP", file.Build());
  // Opened for writing only, the file is open but cannot be read, which gives a different code
  // from a reader whose file was never opened.
  ASSERT_EQ(reader.File.Open(Path("vedo.HLP"), platform::FileAccess::Write), platform::IoOk);
  EXPECT_EQ(ReadHelpHeader(reader), platform::IoNotOpenForInput);
  EXPECT_FALSE(HelpReaderOpen(reader));

  HelpReader closed;
  EXPECT_EQ(ReadHelpHeader(closed), platform::IoFileNotOpen);
}

TEST_F(HelpFileTest, NoMemoryForTheBufferIs203) {
  // Replaces the allocator with one that always fails. The header itself is good, so the error can
  // come only from the buffer.
  reader.Allocate = [](std::vector<std::uint8_t>&, std::size_t) { return false; };
  HelpBytes file;
  file.topics = {{"Intro", PackedAt}};
  EXPECT_EQ(Open(file.Build()), platform::IoNoMemory);
  EXPECT_FALSE(HelpReaderOpen(reader));
  EXPECT_FALSE(ReadTopicText(reader, 1));
}

TEST_F(HelpFileTest, TopicTextsUnpackIntoTheBuffer) {
  HelpBytes file;
  // BufferSize just meets the rule for the longest: 7 packed + 6 unpacked.
  file.header.BufferSize = 13;
  // Codes are half bytes, the low half first. A half below 15 picks from CommonChars, and 15
  // announces a full byte in the next two halves, low half first. So 0x1F 0xE6 reads as 15, 1, 6,
  // giving 0x61 or 'a', then 14, which is the 0 at the end of CommonChars.
  file.topics = {
      {"Example", PackedAt},
      // A link to topic 13 stored as 4, 13, 0, 5, all coded long, then 0.
      {"Link", {0x4F, 0xF0, 0x0D, 0x0F, 0xF0, 0x05, 0x0E}},
      // a coded long, then 0.
      {"Long a", {0x1F, 0xE6}},
  };
  // Fills up with empty entries so that topic 13, the target of the link, exists.
  file.topics.resize(13);
  OpenValid(file);
  // The 0 inside the link is the high byte of its topic number, and the full five bytes are
  // expected, so the search for the end must step over it.
  const struct {
    std::uint16_t topic;
    Bytes text;
  } cases[] = {
      {1, TextAt},
      {2, {LinkTarget, 13, 0, LinkMark, 0}},
      {3, {'a', 0}},
      {1, TextAt},  // once more after the others
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(ReadTopicText(reader, c.topic)) << c.topic;
    EXPECT_EQ(Text(), c.text) << c.topic;
  }
}

TEST_F(HelpFileTest, RefusedTopicsLeaveNoText) {
  HelpBytes file;
  file.header.BufferSize = 16;
  file.topics = {
      {"Good", PackedAt},
      {"No text", PackedAt},
      {"Packed above the buffer", Bytes(17, 0xEE)},
      {"Beyond the file end", PackedAt},
      {"Cut short by the file end", PackedAt},
      {"No end", {0x00, 0x00}},
      {"Long code past the end", {0x23, 0xF0}},
      {"Nothing packed", {}},
  };
  file.topics[1].offset = NoTextOffset;
  file.topics[3].offset = 100000;
  // Built once only to learn the length. Topic 5 is then pointed at the last byte, where one of
  // its 3 packed bytes can be read. Directory entries have a fixed size, so the second build has
  // the same length.
  const std::string bytes = file.Build();
  file.topics[4].offset = static_cast<std::int64_t>(bytes.size()) - 1;
  OpenValid(file);
  const struct {
    const char* name;
    std::uint16_t topic;
  } cases[] = {
      {"topic without text", 2},     {"packed length above BufferSize", 3},
      {"offset past the end", 4},    {"short read", 5},
      {"text without its end", 6},   {"long code past the packed bytes", 7},
      {"no packed bytes", 8},        {"topic 0", 0},
      {"topic above TopicCount", 9},
  };
  for (const auto& c : cases) {
    // Reading a good topic first puts a real text in the buffer, so a refusal that left the old
    // text standing would be noticed.
    ASSERT_TRUE(ReadTopicText(reader, 1)) << c.name;
    EXPECT_FALSE(ReadTopicText(reader, c.topic)) << c.name;
    EXPECT_EQ(Text(), Bytes{0}) << c.name;
  }
}

TEST_F(HelpFileTest, ABufferThatBreaksTheInPlaceRuleIsRefused) {
  HelpBytes file;
  // a, t, 0 and a filler need 4 bytes with the 3 packed ones at the end;
  // in 3 bytes the t would land on a byte not yet fetched.
  file.topics = {{"Tight", PackedAt}};
  // The size decides only about the text: the header is accepted with each of these sizes, even 0.
  for (const std::uint16_t size : {4, 3, 2, 0}) {
    file.header.BufferSize = size;
    reader = {};
    OpenValid(file);
    EXPECT_EQ(ReadTopicText(reader, 1), size == 4) << size;
  }
}

// Only the four bytes FF FF FF FF mark a topic without text; an offset with
// one half 0xFFFF is a position like any other.
TEST_F(HelpFileTest, AnOffsetWithOneHalfAllOnesIsAPosition) {
  // The two offsets put the all-ones half low and then high, so a test of one half alone would
  // wrongly report a topic without text.
  for (const std::uint32_t offset : {0x0000FFFFu, 0xFFFF0000u}) {
    HelpBytes file;
    file.topics = {{"Far", PackedAt}};
    file.topics[0].offset = offset;
    WriteFile("vedo.HLP", file.Build());
    const int fd = ::open(Path("vedo.HLP").c_str(), O_WRONLY);
    ASSERT_GE(fd, 0);
    // Writing past the end leaves a hole, so the file is nearly 4 GB long for the second offset
    // but takes little disk space. File systems that refuse this make the test skip.
    const bool written = ::pwrite(fd, PackedAt.data(), PackedAt.size(), offset) == 3;
    ::close(fd);
    if (!written) GTEST_SKIP() << "no sparse file of 4 GB here";
    reader = {};
    ASSERT_EQ(reader.File.Open(Path("vedo.HLP")), platform::IoOk);
    ASSERT_EQ(ReadHelpHeader(reader), platform::IoOk);
    EXPECT_TRUE(ReadTopicText(reader, 1)) << std::hex << offset;
    EXPECT_EQ(Text(), TextAt) << std::hex << offset;
  }
}

TEST_F(HelpFileTest, TopicNames) {
  HelpBytes file;
  file.header.NameSize = 6;
  file.topics = {
      {"Intro", PackedAt},  // five characters fill the slot
      {"", PackedAt},
      {"Ab", PackedAt},
      {"Abcde", PackedAt},
  };
  // A slot of 6 holds the length byte and 5 characters. A length of 6 would run into the next
  // slot, so the name reads as empty instead of being cut to 5.
  file.topics[3].nameLength = 6;  // above NameSize - 1
  OpenValid(file);
  const struct {
    std::uint16_t topic;
    std::string name;
  } cases[] = {{1, "Intro"}, {2, ""}, {3, "Ab"}, {4, ""}, {0, ""}, {5, ""}};
  for (const auto& c : cases) EXPECT_EQ(ReadTopicName(reader, c.topic), c.name) << c.topic;
}

// With size 0 there is no slot at all, and with 1 only the length byte. The text must still be
// found, as the directory's position depends on the name size.
TEST_F(HelpFileTest, NameSizesBelowTwoGiveEmptyNames) {
  for (const std::uint8_t nameSize : {0, 1}) {
    HelpBytes file;
    file.header.NameSize = nameSize;
    file.topics = {{"", PackedAt}};
    file.topics[0].nameLength = 0;
    reader = {};
    OpenValid(file);
    EXPECT_EQ(ReadTopicName(reader, 1), "") << int{nameSize};
    EXPECT_TRUE(ReadTopicText(reader, 1)) << int{nameSize};
  }
}

TEST_F(HelpFileTest, ANameCutOffByTheFileEndIsEmpty) {
  HelpBytes file;
  file.topics = {{"Intro", PackedAt}};
  const std::string bytes = file.Build();
  // Keeps the header, the length byte 5 and two letters; the name comes back empty rather than as
  // "In".
  ASSERT_EQ(Open(bytes.substr(0, 28 + 3)), platform::IoOk);
  EXPECT_EQ(ReadTopicName(reader, 1), "");
}

TEST_F(HelpFileTest, NameTableAndIndexOrderAreReadWhole) {
  HelpBytes file;
  file.header.NameSize = 4;
  file.header.IndexCount = 2;
  file.topics = {{"One", PackedAt}, {"Two", PackedAt}, {"Thr", PackedAt}};
  file.indexOrder = {3, 1, 0};  // the word after IndexCount is not used
  OpenValid(file);

  std::vector<std::uint8_t> names;
  ASSERT_TRUE(ReadNameTable(reader, names));
  // Three slots of 4 bytes, each a length byte and three characters.
  ASSERT_EQ(names.size(), 12u);
  EXPECT_EQ(NameFromTable(names, 4, 2), "Two");
  EXPECT_EQ(NameFromTable(names, 4, 3), "Thr");
  EXPECT_EQ(NameFromTable(names, 4, 4), "");

  std::vector<std::uint8_t> order;
  ASSERT_TRUE(ReadIndexOrder(reader, order));
  ASSERT_EQ(IndexEntryCount(order), 2);
  EXPECT_EQ(IndexOrderEntry(order, 1), 3);
  EXPECT_EQ(IndexOrderEntry(order, 2), 1);
  EXPECT_EQ(IndexOrderEntry(order, 3), 0);
}

// A bad entry costs only itself: the others stay, in their order; an index
// left with none fails.
TEST_F(HelpFileTest, IndexEntriesThatNameNoTopicAreLeftOut) {
  // IndexCount limits which words are looked at before bad ones are dropped: with a count of 2,
  // {4, 1, 2} keeps only 1, and the 2 behind does not move up. A count of 5 over three topics is
  // cut to 3. An index that was empty from the start succeeds, unlike one whose entries were all
  // bad.
  const struct {
    const char* name;
    std::uint16_t indexCount;
    std::vector<std::uint16_t> order;
    bool ok;
    std::vector<std::uint16_t> kept;
  } cases[] = {
      {"no index", 0, {0, 0, 0}, true, {}},
      {"all valid", 3, {2, 3, 1}, true, {2, 3, 1}},
      {"word 0", 3, {2, 0, 1}, true, {2, 1}},
      {"word above TopicCount", 2, {4, 1, 2}, true, {1}},
      {"IndexCount above TopicCount", 5, {3, 1, 2}, true, {3, 1, 2}},
      {"no entry names a topic", 2, {0, 9, 1}, false, {}},
  };
  for (const auto& c : cases) {
    HelpBytes file;
    file.header.IndexCount = c.indexCount;
    file.topics = {{"One", PackedAt}, {"Two", PackedAt}, {"Thr", PackedAt}};
    file.indexOrder = c.order;
    reader = {};
    OpenValid(file);
    std::vector<std::uint8_t> order;
    EXPECT_EQ(ReadIndexOrder(reader, order), c.ok) << c.name;
    std::vector<std::uint16_t> kept;
    for (std::uint16_t k = 1; k <= IndexEntryCount(order); ++k)
      kept.push_back(IndexOrderEntry(order, k));
    EXPECT_EQ(kept, c.kept) << c.name;
  }
}

TEST_F(HelpFileTest, TablesThatCannotBeReadFail) {
  HelpBytes file;
  // Set before Build, so it is kept: 40 slots of 16 bytes are asked for, far more than the file
  // has.
  file.header.TopicCount = 40;  // the file holds one
  file.topics = {{"One", PackedAt}};
  OpenValid(file);
  std::vector<std::uint8_t> block;
  EXPECT_FALSE(ReadNameTable(reader, block));
  EXPECT_EQ(block.size(), 40u * 16);  // allocated, the caller owns it
  EXPECT_FALSE(ReadIndexOrder(reader, block));

  reader.Allocate = [](std::vector<std::uint8_t>&, std::size_t) { return false; };
  EXPECT_FALSE(ReadNameTable(reader, block));
  EXPECT_TRUE(block.empty());
}

TEST_F(HelpFileTest, ANameTableAbove64KIsRefused) {
  HelpBytes file;
  file.header.TopicCount = 300;
  file.header.NameSize = 255;  // 76,500 bytes
  OpenValid(file);
  std::vector<std::uint8_t> block;
  // This file is also too short for the table, so the failure alone would prove little. The empty
  // block does: a short read leaves the block allocated, while a refused size leaves nothing.
  EXPECT_FALSE(ReadNameTable(reader, block));
  EXPECT_TRUE(block.empty());
}

}  // namespace
}  // namespace vedo::help
