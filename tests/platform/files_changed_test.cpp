// The console hears when a file the program wrote is complete, and only
// then: a console that keeps files elsewhere (the web page's storage)
// saves them at that moment. Before a shared file is opened it may bring
// in what other copies saved.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/byte_file.h"
#include "platform/console.h"
#include "support/quiet_console.h"
#include "platform/record_file.h"
#include "platform/replacement_file.h"
#include "support/temp_dir.h"

namespace vedo::platform {
namespace {

// Records what the file held each time the console was told.
class FileWatchingConsole final : public vedo::testing::QuietConsole {
 public:
  explicit FileWatchingConsole(std::string path) : path_(std::move(path)) {}
  std::vector<std::string> seen;

  // A device whose storage is full saves nothing.
  bool storageFull = false;
  bool FilesChanged() override {
    seen.push_back(vedo::testing::ReadWholeFile(path_));
    return !storageFull;
  }

  // The lock across copies: who asks, who gives back, and whether another
  // copy holds it.
  bool heldElsewhere = false;
  std::vector<std::string> lockCalls;
  bool LockAcrossCopies(int fd, bool exclusive, std::chrono::milliseconds) override {
    lockCalls.push_back((exclusive ? "exclusive " : "shared ") + std::to_string(fd));
    return !heldElsewhere;
  }
  void UnlockAcrossCopies(int fd) override { lockCalls.push_back("unlock " + std::to_string(fd)); }

  // Another copy's save, arriving when the console is asked for it.
  std::string savedElsewhere;
  void RefreshSharedFiles() override {
    if (savedElsewhere.empty()) return;
    if (FILE* file = std::fopen(path_.c_str(), "wb")) {
      std::fputs(savedElsewhere.c_str(), file);
      std::fclose(file);
    }
  }

 private:
  std::string path_;
};

class FilesChangedTest : public vedo::testing::TempDirTest {
 protected:
  void SetUp() override { InstallConsole(&console); }
  void TearDown() override { InstallConsole(nullptr); }
  FileWatchingConsole console{Path("f")};
};

TEST_F(FilesChangedTest, AReplacementIsAnnouncedOnceItIsInPlace) {
  WriteFile("f", "old");
  {
    ReplacementFile abandoned;
    ASSERT_TRUE(abandoned.Begin(Path("f")));
    ASSERT_EQ(abandoned.Write("lost", 4), IoOk);
  }
  EXPECT_TRUE(console.seen.empty()) << "a version never committed changes nothing";

  ReplacementFile replacement;
  ASSERT_TRUE(replacement.Begin(Path("f")));
  ASSERT_EQ(replacement.Write("new!", 4), IoOk);
  EXPECT_TRUE(console.seen.empty());
  ASSERT_EQ(replacement.Commit(), IoOk);
  EXPECT_EQ(console.seen, std::vector<std::string>{"new!"});
}

TEST_F(FilesChangedTest, ARecordFileIsAnnouncedWhenClosedAfterAChange) {
  WriteFile("f", "abcd");
  RecordFile file;
  ASSERT_EQ(file.Open(Path("f"), 2), IoOk);
  char buffer[4];
  ASSERT_EQ(file.Read(buffer, 2), IoOk);
  ASSERT_EQ(file.Close(), IoOk);
  EXPECT_TRUE(console.seen.empty()) << "reading changes nothing";

  ASSERT_EQ(file.Open(Path("f"), 2), IoOk);
  ASSERT_EQ(file.Write("xy", 1), IoOk);
  EXPECT_TRUE(console.seen.empty()) << "not before it is closed";
  ASSERT_EQ(file.Close(), IoOk);
  EXPECT_EQ(console.seen, std::vector<std::string>{"xycd"});

  ASSERT_EQ(file.Create(Path("f"), 2), IoOk);
  ASSERT_EQ(file.Close(), IoOk);
  EXPECT_EQ(console.seen.back(), "") << "creating empties the file: a change";
}

TEST_F(FilesChangedTest, ASharedFileIsOpenedAsAnotherCopySavedIt) {
  console.savedElsewhere = "ab";
  RecordFile file;
  SharedOpening opening;
  ASSERT_EQ(file.OpenShared(Path("f"), 2, SharedOpen::Existing, opening), IoOk)
      << "the other copy's file is there before the open";
  char buffer[2];
  ASSERT_EQ(file.Read(buffer, 1), IoOk);
  EXPECT_EQ(std::string(buffer, 2), "ab");
  ASSERT_EQ(file.Close(), IoOk);
  EXPECT_TRUE(console.seen.empty()) << "reading changes nothing";
}

// The console's lock is taken with the file's own and given back when the
// file is closed; where another copy holds it, the file's lock is not kept.
TEST_F(FilesChangedTest, TheLockAcrossCopiesGoesWithTheFilesLock) {
  WriteFile("f", "ab");
  ByteFile file;
  ASSERT_EQ(file.Open(Path("f"), FileAccess::ReadWrite), IoOk);
  ASSERT_TRUE(file.Lock(LockKind::Exclusive, std::chrono::milliseconds(0)));
  ASSERT_EQ(console.lockCalls.size(), 1U);
  const std::string fd = console.lockCalls[0].substr(console.lockCalls[0].find(' ') + 1);
  EXPECT_EQ(console.lockCalls[0], "exclusive " + fd);
  ASSERT_EQ(file.Close(), IoOk);
  EXPECT_EQ(console.lockCalls, (std::vector<std::string>{"exclusive " + fd, "unlock " + fd}));

  console.heldElsewhere = true;
  console.lockCalls.clear();
  ASSERT_EQ(file.Open(Path("f"), FileAccess::ReadWrite), IoOk);
  EXPECT_FALSE(file.Lock(LockKind::Shared, std::chrono::milliseconds(0)));
  ByteFile other;
  ASSERT_EQ(other.Open(Path("f"), FileAccess::ReadWrite), IoOk);
  console.heldElsewhere = false;
  EXPECT_TRUE(other.Lock(LockKind::Exclusive, std::chrono::milliseconds(0)))
      << "the file's own lock was given back with the refusal";
  ASSERT_EQ(file.Close(), IoOk);
  ASSERT_EQ(other.Close(), IoOk);
  EXPECT_EQ(console.lockCalls.size(), 3U) << "a refused lock is not given back";
}

// A device that could not save is a write error, as a full disk is.
TEST_F(FilesChangedTest, AFileTheDeviceCouldNotSaveIsAWriteError) {
  console.storageFull = true;
  WriteFile("f", "old");
  ReplacementFile replacement;
  ASSERT_TRUE(replacement.Begin(Path("f")));
  ASSERT_EQ(replacement.Write("new!", 4), IoOk);
  EXPECT_EQ(replacement.Commit(), IoWriteError);

  RecordFile file;
  ASSERT_EQ(file.Open(Path("f"), 2), IoOk);
  ASSERT_EQ(file.Write("xy", 1), IoOk);
  EXPECT_EQ(file.Close(), IoWriteError);
  ASSERT_EQ(file.Open(Path("f"), 2), IoOk);
  EXPECT_EQ(file.Close(), IoOk) << "a file left unchanged needs no saving";
}

}  // namespace
}  // namespace vedo::platform
