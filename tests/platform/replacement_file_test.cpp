#include "platform/replacement_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string_view>

#include "support/temp_dir.h"

namespace vedo::platform {
namespace {

class ReplacementFileTest : public vedo::testing::TempDirTest {
 protected:
  // Counts the names directly in the test directory; the iterator leaves out the dot entries, so
  // one file alone gives 1.
  std::size_t Entries() const {
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(dir),
                                                  std::filesystem::directory_iterator()));
  }
};

TEST_F(ReplacementFileTest, TheNewVersionTakesThePlaceOnlyWhenCommitted) {
  WriteFile("f", "old");
  {
    // The block ends the object's life without a Commit, before the checks below it.
    ReplacementFile replacement;
    ASSERT_TRUE(replacement.Begin(Path("f")));
    EXPECT_EQ(replacement.Write("new!", 4), IoOk);
    EXPECT_EQ(ReadFile("f"), "old");
  }
  EXPECT_EQ(ReadFile("f"), "old") << "dropped without commit";
  EXPECT_EQ(Entries(), 1u);

  ReplacementFile replacement;
  ASSERT_TRUE(replacement.Begin(Path("f")));
  EXPECT_EQ(replacement.Write("new!", 4), IoOk);
  EXPECT_EQ(replacement.Commit(), IoOk);
  EXPECT_EQ(ReadFile("f"), "new!");
  EXPECT_EQ(Entries(), 1u);
}

// A name as long as the directory takes, or nearly so, still gets a new
// version: the temporary file's name is cut to fit beside it, and one a
// kill left behind is still known as its own.
TEST_F(ReplacementFileTest, ANameOfTheLongestLengthIsReplacedToo) {
  const long longest = ::pathconf(dir.c_str(), _PC_NAME_MAX);
  ASSERT_GT(longest, 20);
  for (const std::size_t length : {static_cast<std::size_t>(longest), std::size_t{240}}) {
    SCOPED_TRACE(length);
    const std::string name(length, 'n');
    WriteFile(name, "old");
    ReplacementFile replacement;
    ASSERT_TRUE(replacement.Begin(Path(name)));
    EXPECT_EQ(replacement.Write("new!", 4), IoOk);
    EXPECT_EQ(replacement.Commit(), IoOk);
    EXPECT_EQ(ReadFile(name), "new!");
    EXPECT_EQ(Entries(), 1u);

    const std::string left =
        name.substr(0, static_cast<std::size_t>(longest) - 16) + ".vedo-new-Ab12Cd";
    WriteFile(left, "lost");
    RemoveLeftoverVersions(Path(name), std::chrono::milliseconds(0));
    EXPECT_FALSE(std::filesystem::exists(Path(left)));
    EXPECT_EQ(ReadFile(name), "new!");
    std::filesystem::remove(Path(name));
  }
}

// A program killed while it writes a new version leaves the old one and
// nothing beside it; the next version is made as before.
TEST_F(ReplacementFileTest, AKillWhileWritingLeavesTheOldVersionAlone) {
  WriteFile("f", "old");
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ReplacementFile replacement;
    const bool begun = replacement.Begin(Path("f")) && replacement.Write("new!", 4) == IoOk;
    // The byte in the pipe tells the parent that the write is over, so the kill cannot come too
    // early; pause then keeps the child from ever reaching the destructor.
    if (::write(ready[1], begun ? "y" : "n", 1) != 1) ::_exit(1);
    for (;;) ::pause();
  }
  char begun = 0;
  EXPECT_EQ(::read(ready[0], &begun, 1), 1);
  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
  ::close(ready[0]);
  ::close(ready[1]);
  EXPECT_EQ(begun, 'y');
  EXPECT_EQ(ReadFile("f"), "old");
  EXPECT_EQ(Entries(), 1u) << "nothing left beside the file";

  ReplacementFile replacement;
  ASSERT_TRUE(replacement.Begin(Path("f")));
  EXPECT_EQ(replacement.Write("new!", 4), IoOk);
  EXPECT_EQ(replacement.Commit(), IoOk);
  EXPECT_EQ(ReadFile("f"), "new!");
  EXPECT_EQ(Entries(), 1u);
}

TEST_F(ReplacementFileTest, AFileARenameWouldNotReplaceFaithfullyIsRefused) {
  WriteFile("target", "x");
  std::filesystem::create_symlink(Path("target"), Path("link"));
  std::filesystem::create_hard_link(Path("target"), Path("second"));
  std::filesystem::create_directory(Path("folder"));
  // A rename would replace the link itself, part the two hard links, or fail on the folder and the
  // missing parent.
  for (const std::string_view name : {"link", "second", "folder", "missing/f"}) {
    ReplacementFile replacement;
    EXPECT_FALSE(replacement.Begin(Path(name))) << name;
  }
  EXPECT_EQ(Entries(), 4u) << "nothing was made";
}

TEST_F(ReplacementFileTest, TheNewVersionKeepsTheGroupOfTheOld) {
  if (::geteuid() != 0) GTEST_SKIP() << "only the superuser can give a file any group";
  WriteFile("f", "old");
  // A group other than the process's own, which a new file would not normally get by itself.
  const gid_t group = ::getegid() + 1;
  ASSERT_EQ(::chown(Path("f").c_str(), static_cast<uid_t>(-1), group), 0);
  ASSERT_EQ(::chmod(Path("f").c_str(), 0640), 0);
  ReplacementFile replacement;
  ASSERT_TRUE(replacement.Begin(Path("f")));
  EXPECT_EQ(replacement.Write("new!", 4), IoOk);
  EXPECT_EQ(replacement.Commit(), IoOk);
  struct stat info {};
  ASSERT_EQ(::stat(Path("f").c_str(), &info), 0);
  EXPECT_EQ(info.st_gid, group);
  // The mask drops the file type bits from st_mode.
  EXPECT_EQ(info.st_mode & 07777, 0640u);
}

TEST_F(ReplacementFileTest, AFileOfAnotherOwnerIsRefused) {
  if (::geteuid() != 0) GTEST_SKIP() << "only the superuser can give a file away";
  WriteFile("f", "x");
  ASSERT_EQ(::chown(Path("f").c_str(), 1, 1), 0);
  ReplacementFile replacement;
  EXPECT_FALSE(replacement.Begin(Path("f")));
}

// The clean-up takes away what a killed writer left, however new, but never
// a new version that is still being written, however old.
TEST_F(ReplacementFileTest, TheCleanUpLeavesAVersionBeingWritten) {
  WriteFile("f", "old");
  ReplacementFile writing;
  ASSERT_TRUE(writing.Begin(Path("f")));
  ASSERT_EQ(writing.Write("new!", 4), IoOk);
  // One named from the start, as where no unnamed file can be had: made
  // and held here as its writer holds it.
  WriteFile("f.vedo-new-named1", "half");
  const int writer = ::open(Path("f.vedo-new-named1").c_str(), O_RDWR | O_CLOEXEC);
  ASSERT_EQ(::flock(writer, LOCK_EX), 0);
  const timespec then{std::time(nullptr) - 100, 0};
  const timespec times[2] = {then, then};
  ASSERT_EQ(::utimensat(AT_FDCWD, Path("f.vedo-new-named1").c_str(), times, 0), 0);
  WriteFile("f.vedo-new-killed", "left by a kill a moment ago");

  RemoveLeftoverVersions(Path("f"), std::chrono::milliseconds(3000));
  EXPECT_EQ(Names(), (std::vector<std::string>{"f", "f.vedo-new-named1"}));
  ::close(writer);
  EXPECT_EQ(writing.Commit(), IoOk);
  EXPECT_EQ(ReadFile("f"), "new!");
  RemoveLeftoverVersions(Path("f"), std::chrono::milliseconds(3000));
  EXPECT_EQ(Names(), std::vector<std::string>{"f"});
}

// A first version where there was none gets the file's own name directly,
// with no other name beside it at any moment: a kill at any point leaves
// either nothing or the whole file.
TEST_F(ReplacementFileTest, AFirstVersionIsNamedOnlyWhenWhole) {
  ReplacementFile replacement;
  ASSERT_TRUE(replacement.Begin(Path("f")));
  EXPECT_EQ(replacement.Write("new!", 4), IoOk);
  EXPECT_EQ(Entries(), 0u);
  EXPECT_EQ(replacement.Commit(), IoOk);
  EXPECT_EQ(ReadFile("f"), "new!");
  EXPECT_EQ(Entries(), 1u);
}

}  // namespace
}  // namespace vedo::platform
