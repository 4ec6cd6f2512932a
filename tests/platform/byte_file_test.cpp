/*
 * Checks the unbuffered file class against real files in a temporary directory: opening, reading,
 * writing, seeking, locking and telling whether a name still leads to the open file. Each
 * operation returns an IoCode, and results such as counts and sizes come back through reference
 * arguments. The tests often preset those arguments to odd values, so that one left untouched
 * would show. Several tests reuse one ByteFile, because a new open or a failed one must let go of
 * the file held before.
 */
#include "platform/byte_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "support/temp_dir.h"

namespace vedo::platform {
namespace {

using ByteFileTest = vedo::testing::TempDirTest;

// Reads up to count bytes and cuts the string to what arrived. It uses the Read with a count, for
// which a short read at the end is still IoOk.
std::string ReadAll(ByteFile& file, std::size_t count) {
  std::string bytes(count, '\0');
  std::size_t done = 0;
  EXPECT_EQ(file.Read(bytes.data(), count, done), IoOk);
  bytes.resize(done);
  return bytes;
}

TEST_F(ByteFileTest, OpenFailuresGiveTheirCodes) {
  WriteFile("plain.txt", "text");
  std::filesystem::create_directory(Path("folder"));
  // A plain blocking open of a pipe for reading would wait for a writer, so this case also shows
  // that Open comes back at once with a code.
  ASSERT_EQ(::mkfifo(Path("pipe").c_str(), 0600), 0);
  // The link points to itself, so following it can never end at a file.
  std::filesystem::create_symlink(Path("loop"), Path("loop"));
  const struct {
    const char* name;
    std::string file;
    IoCode code;
  } cases[] = {
      {"missing file", "nothing.txt", IoFileNotFound},
      {"missing directory", "nowhere/plain.txt", IoFileNotFound},
      {"file used as a directory", "plain.txt/x", IoPathNotFound},
      {"symbolic link loop", "loop", IoPathNotFound},
      {"name too long", std::string(300, 'n'), IoPathNotFound},
      {"directory", "folder", IoAccessDenied},
      {"named pipe without a writer", "pipe", IoAccessDenied},
      {"zero byte in the name", std::string("plain.txt\0.bak", 14), IoFileNotFound},
  };
  for (const auto& c : cases) {
    // The code must not depend on the access asked for, so each name is tried both ways.
    for (const FileAccess access : {FileAccess::Read, FileAccess::ReadWrite}) {
      ByteFile file;
      // The name with a zero byte would open the existing plain.txt if it were cut at the zero, so
      // IoFileNotFound shows that the whole name counts.
      EXPECT_EQ(file.Open(Path(c.file), access), c.code) << c.name;
      EXPECT_FALSE(file.IsOpen()) << c.name;
    }
  }
  ByteFile file;
  EXPECT_EQ(file.Open(""), IoFileNotFound);
}

TEST_F(ByteFileTest, ReadsBlocksWithACountDone) {
  WriteFile("digits", "0123456789");
  ByteFile file;
  ASSERT_EQ(file.Open(Path("digits")), IoOk);
  EXPECT_EQ(ReadAll(file, 4), "0123");
  // Six bytes are left of the ten asked for; the next read gets none, and both are still IoOk.
  EXPECT_EQ(ReadAll(file, 10), "456789");
  EXPECT_EQ(ReadAll(file, 1), "");
  EXPECT_EQ(file.Close(), IoOk);
}

TEST_F(ByteFileTest, ReadingExactlyIsShortAtTheEnd) {
  WriteFile("digits", "0123456789");
  ByteFile file;
  ASSERT_EQ(file.Open(Path("digits")), IoOk);
  char block[8];
  EXPECT_EQ(file.Read(block, 8), IoOk);
  EXPECT_EQ(std::string(block, 8), "01234567");
  // Two bytes are left after the first eight. The Read without a count has no way to tell how many
  // came, so a short block is an error here.
  EXPECT_EQ(file.Read(block, 8), IoReadError);
}

TEST_F(ByteFileTest, SeekPositionAndSize) {
  WriteFile("digits", "0123456789");
  ByteFile file;
  ASSERT_EQ(file.Open(Path("digits")), IoOk);
  std::uint64_t value = 99;
  EXPECT_EQ(file.Size(value), IoOk);
  EXPECT_EQ(value, 10u);
  // From 7 only "789" is left, so the read of 5 stops at 10 and Position gives 10, not 12.
  EXPECT_EQ(file.Seek(7), IoOk);
  EXPECT_EQ(ReadAll(file, 5), "789");
  EXPECT_EQ(file.Position(value), IoOk);
  EXPECT_EQ(value, 10u);
  EXPECT_EQ(file.Seek(2), IoOk);
  EXPECT_EQ(ReadAll(file, 2), "23");
  // Seeking past the end is allowed and does not fail; reading there just gives nothing.
  EXPECT_EQ(file.Seek(50), IoOk);
  EXPECT_EQ(ReadAll(file, 5), "");
  // The largest unsigned value does not fit a signed file offset, so it is refused instead of
  // turning negative.
  EXPECT_EQ(file.Seek(~std::uint64_t{0}), IoInvalidAccessCode);
}

TEST_F(ByteFileTest, WritingPastTheEndFillsTheGapWithZeros) {
  ByteFile file;
  ASSERT_EQ(file.Create(Path("gap")), IoOk);
  // The file is empty, so the write at 3 makes it four bytes long, with bytes 0 to 2 never written
  // by anyone.
  EXPECT_EQ(file.Seek(3), IoOk);
  EXPECT_EQ(file.Write("x", 1), IoOk);
  EXPECT_EQ(file.Close(), IoOk);
  EXPECT_EQ(ReadFile("gap"), std::string("\0\0\0x", 4));
}

TEST_F(ByteFileTest, CreateEmptiesAnOldFile) {
  WriteFile("vedo.res", "old contents");
  ByteFile file;
  ASSERT_EQ(file.Create(Path("vedo.res")), IoOk);
  std::uint64_t size = 99;
  EXPECT_EQ(file.Size(size), IoOk);
  EXPECT_EQ(size, 0u);
  std::size_t done = 0;
  EXPECT_EQ(file.Write("new", 3, done), IoOk);
  EXPECT_EQ(done, 3u);
  // Reading and writing share one position, which stands at 3 after the write; without this seek
  // the read would find nothing. It also shows that Create opens for both.
  EXPECT_EQ(file.Seek(0), IoOk);
  EXPECT_EQ(ReadAll(file, 10), "new");
  EXPECT_EQ(file.Close(), IoOk);
  EXPECT_EQ(ReadFile("vedo.res"), "new");
}

TEST_F(ByteFileTest, CreateFailures) {
  std::filesystem::create_directory(Path("folder"));
  ByteFile file;
  EXPECT_EQ(file.Create(Path("nowhere/new")), IoFileNotFound);
  // An existing directory cannot be emptied like an old file, and it is told apart from a missing
  // parent directory.
  EXPECT_EQ(file.Create(Path("folder")), IoAccessDenied);
  EXPECT_EQ(file.Create(std::string("new\0", 4)), IoFileNotFound);
  EXPECT_FALSE(std::filesystem::exists(Path("new")));
}

TEST_F(ByteFileTest, EveryOperationNeedsAnOpenFile) {
  ByteFile file;
  char byte = 0;
  // A nonzero start shows that Read sets the count to 0 even when it fails before reading.
  std::size_t done = 7;
  std::uint64_t value = 7;
  EXPECT_EQ(file.Read(&byte, 1, done), IoFileNotOpen);
  EXPECT_EQ(done, 0u);
  EXPECT_EQ(file.Write(&byte, 1), IoFileNotOpen);
  EXPECT_EQ(file.Seek(0), IoFileNotOpen);
  EXPECT_EQ(file.Position(value), IoFileNotOpen);
  EXPECT_EQ(file.Size(value), IoFileNotOpen);
  EXPECT_EQ(file.Close(), IoFileNotOpen);

  WriteFile("once", "x");
  ASSERT_EQ(file.Open(Path("once")), IoOk);
  EXPECT_EQ(file.Close(), IoOk);
  // Closing is not repeatable: the second Close reports that no file is open, and reads after it
  // are refused as well.
  EXPECT_EQ(file.Close(), IoFileNotOpen);
  EXPECT_EQ(file.Read(&byte, 1, done), IoFileNotOpen);
}

TEST_F(ByteFileTest, AccessDecidesWhatMayBeDone) {
  WriteFile("data", "abc");
  char byte = 0;
  const struct {
    FileAccess access;
    IoCode read, write;
  } cases[] = {{FileAccess::Read, IoOk, IoNotOpenForOutput},
               {FileAccess::Write, IoNotOpenForInput, IoOk},
               {FileAccess::ReadWrite, IoOk, IoOk}};
  // Each pass opens the same file anew at position 0 and keeps what the pass before wrote, since
  // Open does not empty a file.
  for (const auto& c : cases) {
    ByteFile file;
    ASSERT_EQ(file.Open(Path("data"), c.access), IoOk);
    EXPECT_EQ(file.Read(&byte, 1), c.read) << static_cast<int>(c.access);
    EXPECT_EQ(file.Write("z", 1), c.write) << static_cast<int>(c.access);
  }
  // The Write pass is refused its read, so its 'z' lands at 0 and gives "zbc". The ReadWrite pass
  // reads that 'z' first and writes at 1, giving "zzc". The Read pass changes nothing.
  EXPECT_EQ(ReadFile("data"), "zzc");
}

TEST_F(ByteFileTest, AMovedFileStaysOpenInItsNewPlace) {
  WriteFile("data", "abc");
  ByteFile first;
  ASSERT_EQ(first.Open(Path("data")), IoOk);
  // The open file changes owner: the source must report itself closed, or both objects would close
  // the same file.
  ByteFile second = std::move(first);
  EXPECT_FALSE(first.IsOpen());
  ASSERT_TRUE(second.IsOpen());
  EXPECT_EQ(ReadAll(second, 3), "abc");
}

TEST_F(ByteFileTest, OpeningAgainClosesTheOldFile) {
  WriteFile("one", "1");
  WriteFile("two", "2");
  ByteFile file;
  ASSERT_EQ(file.Open(Path("one")), IoOk);
  ASSERT_EQ(file.Open(Path("two")), IoOk);
  EXPECT_EQ(ReadAll(file, 5), "2");
  // The old file is given up even though the new open fails, so the object ends up closed and does
  // not fall back to "two".
  EXPECT_EQ(file.Open(Path("three")), IoFileNotFound);
  EXPECT_FALSE(file.IsOpen());
}

// Reading the first page of this process's memory fails with EIO.
TEST_F(ByteFileTest, AReadFailureIsADiskReadError) {
  ByteFile file;
  ASSERT_EQ(file.Open("/proc/self/mem"), IoOk);
  char block[16];
  std::size_t done = 9;
  // Opening worked, so the failure belongs to the read alone. The count must drop from 9 to 0, or
  // a caller would take stale bytes for data.
  EXPECT_EQ(file.Read(block, sizeof block, done), IoReadError);
  EXPECT_EQ(done, 0u);
}

TEST_F(ByteFileTest, NamesAreRelativeToTheCurrentDirectory) {
  WriteFile("job1a.rus", "text");
  EnterDirectory();
  ByteFile file;
  // A bare name is looked up from the working directory, which EnterDirectory has just set.
  ASSERT_EQ(file.Open("job1a.rus"), IoOk);
  EXPECT_EQ(ReadAll(file, 10), "text");
}

// The lock goes with the open file: another open and close of the same
// file elsewhere in the program (as copying the rest of the register does)
// leaves it held, and a second open file of the same process is kept out
// like another process.
TEST_F(ByteFileTest, ALockIsHeldByItsOpenFileUntilThatIsClosed) {
  WriteFile("f", "x");
  ByteFile holder, other, waiter;
  SharedOpening opening;
  ASSERT_EQ(holder.OpenShared(Path("f"), SharedOpen::Existing, opening), IoOk);
  ASSERT_TRUE(holder.Lock(LockKind::Exclusive, std::chrono::milliseconds(0)));
  ASSERT_EQ(other.Open(Path("f")), IoOk);
  // With the classic POSIX record locks, which belong to the process, this close would drop the
  // holder's lock. The failed attempt by waiter below shows that it did not.
  EXPECT_EQ(other.Close(), IoOk);
  ASSERT_EQ(waiter.Open(Path("f")), IoOk);
  // The holder lives in this same thread and cannot let go meanwhile, so the wait runs out after
  // its 20 ms and gives false.
  EXPECT_FALSE(waiter.Lock(LockKind::Shared, std::chrono::milliseconds(20)));
  EXPECT_EQ(holder.Close(), IoOk);
  // Closing the holder is enough to free the lock; a wait of zero succeeds at once.
  EXPECT_TRUE(waiter.Lock(LockKind::Shared, std::chrono::milliseconds(0)));
  ByteFile reader;
  ASSERT_EQ(reader.Open(Path("f")), IoOk);
  // The lock of waiter is still held here, and two shared locks do not shut each other out.
  EXPECT_TRUE(reader.Lock(LockKind::Shared, std::chrono::milliseconds(0))) << "shared with shared";
}

// A shared file opened as it was when the open began: a new version put
// in its place, or the name removed, is noticed.
TEST_F(ByteFileTest, AnOpenFileKnowsWhetherItsNameStillLeadsToIt) {
  WriteFile("f", "old");
  std::filesystem::create_symlink(Path("f"), Path("link"));
  ByteFile file;
  SharedOpening opening;
  ASSERT_EQ(file.OpenShared(Path("f"), SharedOpen::Existing, opening), IoOk);
  EXPECT_FALSE(opening.created);
  EXPECT_TRUE(file.IsNamed(Path("f")));
  EXPECT_TRUE(file.IsNamed(Path("link"))) << "links followed";
  WriteFile("new", "new");
  // The name f exists again but leads to another file, so the check must compare the files
  // themselves and not just whether the name is there.
  std::filesystem::rename(Path("new"), Path("f"));
  EXPECT_FALSE(file.IsNamed(Path("f")));
  std::filesystem::remove(Path("f"));
  EXPECT_FALSE(file.IsNamed(Path("f")));
}

TEST_F(ByteFileTest, ASharedFileIsMadeOnlyWhereNoneIs) {
  ByteFile file;
  SharedOpening opening;
  EXPECT_EQ(file.OpenShared(Path("f"), SharedOpen::Existing, opening), IoFileNotFound);
  // This succeeds only because the failed Existing open above made no file.
  ASSERT_EQ(file.OpenShared(Path("f"), SharedOpen::CreateNew, opening), IoOk);
  EXPECT_TRUE(opening.created);
  ByteFile second;
  // The same opening is passed again and still says created from the first call, so a refused open
  // has to reset it to false.
  EXPECT_EQ(second.OpenShared(Path("f"), SharedOpen::CreateNew, opening), IoAccessDenied)
      << "made meanwhile";
  EXPECT_FALSE(opening.created);
}

}  // namespace
}  // namespace vedo::platform
