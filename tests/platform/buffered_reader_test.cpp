/*
 * Reads small temporary files through a BufferedReader and checks that the size of its buffer does
 * not show in the bytes it gives. The tests walk a file with Peek, Get or SkipUntil up to the end,
 * which comes back as EndOfFile, a value apart from the byte 0xFF. A read failure ends the data in
 * the same way, so Error is what tells the two apart. Rewind and a second Open start again from
 * the first byte, and bytes still in the buffer must not survive them.
 */
#include "platform/buffered_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "support/temp_dir.h"

namespace vedo::platform {
namespace {

using BufferedReaderTest = vedo::testing::TempDirTest;

// Bytes of every kind, 0xFF among them, which must not read as the end.
const std::string FileBytes = std::string("ab\r\ncd\x1A\0", 8) + "\xFF\xE0\x7F" + "end";

TEST_F(BufferedReaderTest, GivesEveryByteWhateverTheBufferSize) {
  WriteFile("job1a.rus", FileBytes);
  // FileBytes is 14 bytes long: buffers of 1, 2 and 7 end exactly at the file's end, 3 leaves a
  // last part of 2 bytes, and 4096 holds the whole file at once.
  for (const std::size_t size : {1, 2, 3, 7, 4096}) {
    BufferedReader reader(size);
    ASSERT_EQ(reader.Open(Path("job1a.rus")), IoOk);
    std::string read;
    while (!reader.AtEnd()) {
      const int peeked = reader.Peek();
      EXPECT_EQ(reader.Peek(), peeked) << "peek takes nothing";
      const int got = reader.Get();
      ASSERT_EQ(got, peeked);
      read += static_cast<char>(got);
    }
    EXPECT_EQ(read, FileBytes) << "buffer of " << size;
    EXPECT_EQ(reader.Get(), BufferedReader::EndOfFile);
    EXPECT_EQ(reader.Peek(), BufferedReader::EndOfFile);
    // Running into the end, even twice, is not a failure.
    EXPECT_EQ(reader.Error(), IoOk);
    EXPECT_EQ(reader.Close(), IoOk);
  }
}

// SkipUntil stops at the first stop byte, which stays next, whatever the
// buffer size; Offset counts from the file's start, BytesFetched what was
// read from the file.
TEST_F(BufferedReaderTest, SkipsToTheFirstStopByte) {
  WriteFile("job1a.rus", FileBytes);
  for (const std::size_t size : {1, 2, 3, 7, 4096}) {
    BufferedReader reader(size);
    ASSERT_EQ(reader.Open(Path("job1a.rus")), IoOk);
    EXPECT_EQ(reader.SkipUntil("\x1A\r"), '\r') << size;
    EXPECT_EQ(reader.Offset(), 2u) << size;
    // Takes the '\r' that SkipUntil left as the next byte, so the next search starts at offset 3.
    reader.Get();
    // The length is given because the stop set holds a zero byte, which would otherwise end the
    // literal. 0x1A at offset 6 comes before the zero at 7.
    EXPECT_EQ(reader.SkipUntil(std::string_view("\x1A\0", 2)), 0x1A) << size;
    EXPECT_EQ(reader.Offset(), 6u) << size;
    EXPECT_EQ(reader.SkipUntil("\xE0"), 0xE0) << "0xFF is no end: " << size;
    EXPECT_EQ(reader.SkipUntil("#"), BufferedReader::EndOfFile) << size;
    EXPECT_EQ(reader.Offset(), FileBytes.size()) << size;
    EXPECT_EQ(reader.BytesFetched(), FileBytes.size()) << size;
    ASSERT_EQ(reader.Rewind(), IoOk);
    EXPECT_EQ(reader.Offset(), 0u);
    EXPECT_EQ(reader.Get(), 'a');
    // One Get after Rewind fetches one buffer anew: 14 + 1 = 15 for a buffer of 1, 14 + 14 = 28
    // for 4096.
    EXPECT_EQ(reader.BytesFetched(), FileBytes.size() + std::min(size, FileBytes.size()))
        << "the bytes read again count too: " << size;
  }
}

TEST_F(BufferedReaderTest, RewindReadsTheFileAgainFromItsFirstByte) {
  WriteFile("job1a.rus", FileBytes);
  for (const std::size_t size : {1, 3, 4096}) {
    BufferedReader reader(size);
    ASSERT_EQ(reader.Open(Path("job1a.rus")), IoOk);
    // Five bytes are past the first filling of the small buffers but still inside that of 4096, so
    // Rewind is tried both with the file's start gone from the buffer and with it still there.
    for (int i = 0; i < 5; ++i) reader.Get();
    ASSERT_EQ(reader.Rewind(), IoOk);
    std::string read;
    while (!reader.AtEnd()) read += static_cast<char>(reader.Get());
    ASSERT_EQ(reader.Rewind(), IoOk) << "from the end as well";
    EXPECT_EQ(reader.Peek(), 'a');
    EXPECT_EQ(read, FileBytes) << "buffer of " << size;
  }
}

TEST_F(BufferedReaderTest, AnEmptyFileIsAtItsEnd) {
  WriteFile("empty", "");
  BufferedReader reader;
  ASSERT_EQ(reader.Open(Path("empty")), IoOk);
  EXPECT_TRUE(reader.AtEnd());
  EXPECT_EQ(reader.Get(), BufferedReader::EndOfFile);
  EXPECT_EQ(reader.Error(), IoOk);
}

TEST_F(BufferedReaderTest, WithoutAFileEverythingIsTheEnd) {
  BufferedReader reader;
  EXPECT_EQ(reader.Open(Path("missing")), IoFileNotFound);
  EXPECT_FALSE(reader.IsOpen());
  EXPECT_TRUE(reader.AtEnd());
  EXPECT_EQ(reader.Get(), BufferedReader::EndOfFile);
  EXPECT_EQ(reader.Close(), IoFileNotOpen);
}

TEST_F(BufferedReaderTest, OpeningAgainStartsAfresh) {
  WriteFile("one", "12345");
  WriteFile("two", "ab");
  BufferedReader reader(4);
  ASSERT_EQ(reader.Open(Path("one")), IoOk);
  EXPECT_EQ(reader.Get(), '1');
  // Opened without a Close between: "234" of the first file is still unread in the 4-byte buffer
  // and must not come before the 'a'.
  ASSERT_EQ(reader.Open(Path("two")), IoOk);
  EXPECT_EQ(reader.Get(), 'a');
  EXPECT_EQ(reader.Get(), 'b');
  EXPECT_TRUE(reader.AtEnd());
  reader.Close();
  ASSERT_EQ(reader.Open(Path("one")), IoOk);
  EXPECT_EQ(reader.Get(), '1');
}

TEST_F(BufferedReaderTest, AClosedReaderGivesNothingMore) {
  WriteFile("one", "12345");
  BufferedReader reader(2);
  ASSERT_EQ(reader.Open(Path("one")), IoOk);
  EXPECT_EQ(reader.Get(), '1');
  EXPECT_EQ(reader.Close(), IoOk);
  // The '2' was within the 2-byte buffer when the file was closed, and it must not be given any
  // more.
  EXPECT_EQ(reader.Peek(), BufferedReader::EndOfFile);
}

// Reading the first page of this process's memory fails with EIO: a read
// failure that needs no broken disk.
TEST(BufferedReaderFailure, AReadFailureEndsTheFileAndIsKept) {
  BufferedReader reader;
  ASSERT_EQ(reader.Open("/proc/self/mem"), IoOk);
  // Open succeeded, so the failure comes to light only here, where AtEnd has to try a read to know
  // its answer.
  EXPECT_TRUE(reader.AtEnd());
  EXPECT_EQ(reader.Error(), IoReadError);
  EXPECT_EQ(reader.Get(), BufferedReader::EndOfFile);
  EXPECT_EQ(reader.Error(), IoReadError);
}

}  // namespace
}  // namespace vedo::platform
