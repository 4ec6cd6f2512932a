/*
 * Checks RecordFile, which treats a file as records of one length numbered from 0 and keeps a
 * position that reads and writes move on. Open or Create has to succeed first, since the other
 * calls on a closed file give IoFileNotOpen. Results come back as Io codes, with counts and
 * positions passed out by reference. Tests that write records close the file before ReadFile
 * compares the raw bytes on disk.
 */
#include "platform/record_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/temp_dir.h"

namespace vedo::platform {
namespace {

constexpr std::size_t RecordLength = 19;

// A record of 19 bytes that tells which one it is.
std::string Record(char tag) {
  return std::string(RecordLength, tag);
}

class RecordFileTest : public vedo::testing::TempDirTest {
 protected:
  std::uint64_t Count() {
    // Starts at a value no test expects, so a call that reports IoOk without setting the result
    // still fails the test.
    std::uint64_t records = 99;
    EXPECT_EQ(file.Count(records), IoOk);
    return records;
  }
  std::uint64_t Position() {
    std::uint64_t record = 99;
    EXPECT_EQ(file.Position(record), IoOk);
    return record;
  }

  RecordFile file;
};

TEST_F(RecordFileTest, CreateWriteAndReadBack) {
  ASSERT_EQ(file.Create(Path("vedo.res"), RecordLength), IoOk);
  const std::string three = Record('a') + Record('b') + Record('c');
  std::size_t done = 0;
  EXPECT_EQ(file.Write(three.data(), 3, done), IoOk);
  EXPECT_EQ(done, 3u);
  EXPECT_EQ(Count(), 3u);
  EXPECT_EQ(file.Seek(1), IoOk);
  std::string one(RecordLength, '\0');
  EXPECT_EQ(file.Read(one.data(), 1), IoOk);
  EXPECT_EQ(one, Record('b'));
  EXPECT_EQ(Position(), 2u);
  EXPECT_EQ(file.Close(), IoOk);
  EXPECT_EQ(ReadFile("vedo.res"), three);
}

TEST_F(RecordFileTest, OpenKeepsTheContents) {
  WriteFile("vedo.res", Record('a') + Record('b'));
  ASSERT_EQ(file.Open(Path("vedo.res"), RecordLength), IoOk);
  EXPECT_EQ(Count(), 2u);
  EXPECT_EQ(Position(), 0u);
}

TEST_F(RecordFileTest, OpenFailures) {
  WriteFile("vedo.res", Record('a'));
  std::filesystem::create_directory(Path("folder"));
  EXPECT_EQ(file.Open(Path("missing.res"), RecordLength), IoFileNotFound);
  EXPECT_EQ(file.Open(Path("folder"), RecordLength), IoAccessDenied);
  EXPECT_EQ(file.Open(Path("vedo.res"), 0), IoInvalidAccessCode);
  EXPECT_EQ(file.Create(Path("vedo.res"), 0), IoInvalidAccessCode);
  EXPECT_FALSE(file.IsOpen());
  EXPECT_EQ(ReadFile("vedo.res"), Record('a')) << "a refused create must not empty the file";
}

TEST_F(RecordFileTest, ReadingStopsAtTheEndWithACount) {
  WriteFile("vedo.res", Record('a') + Record('b') + Record('c'));
  ASSERT_EQ(file.Open(Path("vedo.res"), RecordLength), IoOk);
  std::string ten(10 * RecordLength, '\0');
  std::size_t done = 99;
  EXPECT_EQ(file.Read(ten.data(), 10, done), IoOk);
  EXPECT_EQ(done, 3u);
  EXPECT_EQ(ten.substr(0, 3 * RecordLength), Record('a') + Record('b') + Record('c'));
  // The position is now 3, the end: a read that finds no record is still IoOk, and done drops to
  // 0.
  EXPECT_EQ(file.Read(ten.data(), 10, done), IoOk);
  EXPECT_EQ(done, 0u);
  EXPECT_EQ(file.Seek(2), IoOk);
  // This form has no count to report a short read with, so the shortage is an error: from record 2
  // of 3, only one of the two asked for is there.
  EXPECT_EQ(file.Read(ten.data(), 2), IoReadError);
}

// A file of 19 × n + k bytes holds n records; after reading them the next
// write goes over the stray bytes.
TEST_F(RecordFileTest, AShortTailIsNoRecordAndGetsOverwritten) {
  WriteFile("vedo.res", Record('a') + Record('b') + "stray");
  ASSERT_EQ(file.Open(Path("vedo.res"), RecordLength), IoOk);
  EXPECT_EQ(Count(), 2u);
  std::string ten(10 * RecordLength, '\0');
  std::size_t done = 0;
  EXPECT_EQ(file.Read(ten.data(), 10, done), IoOk);
  EXPECT_EQ(done, 2u);
  EXPECT_EQ(Position(), 2u);
  // Position 2 is byte 38 of the 43 in the file; the 19 new bytes cover the 5 stray ones and end
  // the file at 57, exactly 3 records.
  EXPECT_EQ(file.Write(Record('n').data(), 1), IoOk);
  EXPECT_EQ(file.Close(), IoOk);
  EXPECT_EQ(ReadFile("vedo.res"), Record('a') + Record('b') + Record('n'));
}

TEST_F(RecordFileTest, AppendAfterTheLastRecordRead) {
  WriteFile("vedo.res", Record('a'));
  ASSERT_EQ(file.Open(Path("vedo.res"), RecordLength), IoOk);
  std::string ten(10 * RecordLength, '\0');
  std::size_t done = 0;
  EXPECT_EQ(file.Read(ten.data(), 10, done), IoOk);
  EXPECT_EQ(file.Write(Record('b').data(), 1), IoOk);
  EXPECT_EQ(Count(), 2u);
  EXPECT_EQ(file.Seek(0), IoOk);
  // Writes in place: record 0 changes and record 1 stays, so a write in the middle does not cut
  // the file off behind it.
  EXPECT_EQ(file.Write(Record('z').data(), 1), IoOk);
  EXPECT_EQ(file.Close(), IoOk);
  EXPECT_EQ(ReadFile("vedo.res"), Record('z') + Record('b'));
}

TEST_F(RecordFileTest, EveryOperationNeedsAnOpenFile) {
  char buffer[RecordLength];
  std::size_t done = 9;
  std::uint64_t value = 9;
  EXPECT_EQ(file.Read(buffer, 1, done), IoFileNotOpen);
  // A refused call still sets the count, so the 9 does not survive as a stale number.
  EXPECT_EQ(done, 0u);
  EXPECT_EQ(file.Write(buffer, 1, done), IoFileNotOpen);
  EXPECT_EQ(file.Seek(0), IoFileNotOpen);
  EXPECT_EQ(file.Position(value), IoFileNotOpen);
  EXPECT_EQ(file.Count(value), IoFileNotOpen);
  EXPECT_EQ(file.Close(), IoFileNotOpen);
}

TEST_F(RecordFileTest, CountsThatCannotBeBytesAreRefused) {
  ASSERT_EQ(file.Create(Path("vedo.res"), RecordLength), IoOk);
  char buffer[RecordLength];
  std::size_t done = 9;
  // With a 64-bit size_t this is 2^63 - 1, and 19 times that no longer fits, so the call has to be
  // refused before the 19-byte buffer is touched.
  const std::size_t huge = ~std::size_t{0} / 2;
  EXPECT_EQ(file.Read(buffer, huge, done), IoInvalidAccessCode);
  EXPECT_EQ(file.Write(buffer, huge, done), IoInvalidAccessCode);
  EXPECT_EQ(file.Seek(~std::uint64_t{0} / 2), IoInvalidAccessCode);
  EXPECT_EQ(Count(), 0u);
}

}  // namespace
}  // namespace vedo::platform
