/*
 * Checks the path helpers against real temporary directories, the process's environment and the
 * running test program. File attributes and existence come first, then the splitting and joining
 * of paths as plain text, and last the search for a data file. FindDataFile prefers the current
 * directory to share/vedo beside the program's directory, prefers a console's own data directory
 * to share/vedo as well, and falls back on the name it was given. Its relative results depend on
 * the process's current directory, which the tests set with EnterDirectory.
 */
#include "platform/file_paths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/console.h"
#include "support/temp_dir.h"

namespace vedo::platform {
namespace {

using FilePathsTest = vedo::testing::TempDirTest;

// A path that goes on below a plain file is IoPathNotFound, not IoFileNotFound. The name of 10
// bytes ends in a zero byte: cut off there it would be plain.txt, so it must be refused and not
// shortened.
TEST_F(FilePathsTest, AttributesOfAPath) {
  WriteFile("plain.txt", "x");
  std::filesystem::create_directory(Path("folder"));
  const struct {
    std::string name;
    IoCode code;
    std::uint8_t kind;  // the attribute bits that tell what it is
  } cases[] = {
      {"plain.txt", IoOk, ArchiveAttribute},
      {"folder", IoOk, DirectoryAttribute},
      {"missing", IoFileNotFound, 0},
      {"plain.txt/x", IoPathNotFound, 0},
      {std::string("plain.txt\0", 10), IoFileNotFound, 0},
  };
  for (const auto& c : cases) {
    // Starts with all bits set, so that a failed call passes only if it clears the kind bits
    // itself.
    std::uint8_t attributes = 0xFF;
    EXPECT_EQ(GetFileAttributes(Path(c.name), attributes), c.code) << c.name;
    // Other attribute bits are masked out and may have any value.
    EXPECT_EQ(attributes & (ArchiveAttribute | DirectoryAttribute), c.kind) << c.name;
  }
}

TEST_F(FilePathsTest, OnlyRegularFilesExist) {
  WriteFile("plain.txt", "x");
  std::filesystem::create_directory(Path("folder"));
  EXPECT_TRUE(FileExists(Path("plain.txt")));
  EXPECT_FALSE(FileExists(Path("folder")));
  EXPECT_FALSE(FileExists(Path("missing")));
  EXPECT_FALSE(FileExists(Path(std::string("plain.txt\0", 10))));
  EXPECT_FALSE(FileExists(""));
}

TEST(ProgramPath, IsThisTestProgram) {
  const std::string path = ProgramPath();
  ASSERT_FALSE(path.empty());
  EXPECT_EQ(path.front(), '/');
  // The name must be that of the test program as it is built; renaming the program breaks this
  // test.
  EXPECT_EQ(std::filesystem::path(path).filename(), "vedo_tests");
  EXPECT_TRUE(FileExists(path));
  // Directory and name, joined again, must give the very same text.
  EXPECT_EQ(JoinPath(ProgramDirectory(), "vedo_tests"), path);
}

TEST(GetEnv, ReadsTheEnvironment) {
  ASSERT_EQ(::setenv("VEDO_TEST_VALUE", "/a:/b", 1), 0);
  EXPECT_EQ(GetEnv("VEDO_TEST_VALUE"), "/a:/b");
  ::unsetenv("VEDO_TEST_VALUE");
  // A variable that is not set reads as empty, so a caller cannot tell the two apart.
  EXPECT_EQ(GetEnv("VEDO_TEST_VALUE"), "");
  EXPECT_EQ(GetEnv(""), "");
  // Cut off at its zero byte this name would be PATH, and the value of PATH would come back.
  EXPECT_EQ(GetEnv(std::string("PATH\0X", 6)), "");
  const char* path = std::getenv("PATH");
  EXPECT_EQ(GetEnv("PATH"), path ? path : "");
}

// Empty parts are dropped wherever they stand, so "::/a::/b:" gives just two directories. Only the
// colon separates: a list in DOS style is split after its drive letters, and its semicolons stay
// in the parts.
TEST(SplitPathList, ColonSeparatedDirectoriesInOrder) {
  const struct {
    const char* list;
    std::vector<std::string> directories;
  } cases[] = {
      {"", {}},
      {"/bin", {"/bin"}},
      {"/usr/local/bin:/usr/bin:/bin", {"/usr/local/bin", "/usr/bin", "/bin"}},
      {"::/a::/b:", {"/a", "/b"}},
      {":", {}},
      {"C:\\DOS;C:\\VEDO", {"C", "\\DOS;C", "\\VEDO"}},
      {"relative:./here", {"relative", "./here"}},
  };
  for (const auto& c : cases) EXPECT_EQ(SplitPathList(c.list), c.directories) << c.list;
}

// An empty directory adds no slash, which would turn a relative name into an absolute one. A name
// that is already absolute is kept and the directory ignored.
TEST(JoinPath, OneSlashBetween) {
  const struct {
    const char* directory;
    const char* name;
    const char* path;
  } cases[] = {{"", "vedo.HLP", "vedo.HLP"},
               {"/", "vedo.HLP", "/vedo.HLP"},
               {"/usr/bin", "vedo.HLP", "/usr/bin/vedo.HLP"},
               {"/usr/bin/", "vedo.HLP", "/usr/bin/vedo.HLP"},
               {"bin", "vedo.HLP", "bin/vedo.HLP"},
               {"bin", "/share/vedo.HLP", "/share/vedo.HLP"}};
  for (const auto& c : cases) EXPECT_EQ(JoinPath(c.directory, c.name), c.path) << c.directory;
}

// The layout of an installed program: <dir>/bin/vedo, data in
// <dir>/share/vedo, run from <dir>/run.
class DataFileTest : public vedo::testing::TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    std::filesystem::create_directories(Path("bin"));
    std::filesystem::create_directories(Path("share/vedo"));
    std::filesystem::create_directories(Path("run"));
    bin = Path("bin");
    // Spelled with "bin/.." because FindDataFile builds its result from the program's directory
    // and does not simplify it, and the tests compare the text.
    staged = Path("bin/../share/vedo/job1a.rus");
  }
  std::string bin, staged;
};

TEST_F(DataFileTest, TheCurrentDirectoryComesFirst) {
  WriteFile("run/job1a.rus", "here");
  WriteFile("share/vedo/job1a.rus", "staged");
  EnterDirectory("run");
  // The result is the relative name as given, not a full path, so it holds only while the current
  // directory stays the same.
  EXPECT_EQ(FindDataFile("job1a.rus", bin), "job1a.rus");
}

TEST_F(DataFileTest, ThenTheShareDirectoryBesideTheProgram) {
  WriteFile("share/vedo/job1a.rus", "staged");
  EnterDirectory("run");
  EXPECT_EQ(FindDataFile("job1a.rus", bin), staged);
  // A slash at the end of the program's directory must not be doubled in the result.
  EXPECT_EQ(FindDataFile("job1a.rus", bin + "/"), staged);
}

TEST_F(DataFileTest, ADirectoryOfThatNameIsPassedOver) {
  WriteFile("share/vedo/job1a.rus", "staged");
  // The current directory is searched first and does have this name, but as a directory, which is
  // no data file.
  std::filesystem::create_directory(Path("run/job1a.rus"));
  EnterDirectory("run");
  EXPECT_EQ(FindDataFile("job1a.rus", bin), staged);
}

// The result does not tell whether anything was found: the caller gets the plain name back and
// learns of a missing file on opening it. An empty program directory and an empty name are no
// errors either.
TEST_F(DataFileTest, FoundNowhereIsThePlainName) {
  EnterDirectory("run");
  EXPECT_EQ(FindDataFile("job1a.rus", bin), "job1a.rus");
  EXPECT_EQ(FindDataFile("job1a.rus", ""), "job1a.rus");
  EXPECT_EQ(FindDataFile("", bin), "");
}

TEST_F(DataFileTest, AnAbsoluteNameIsOnlyTriedAsItStands) {
  WriteFile("share/vedo/job1a.rus", "staged");
  const std::string absolute = Path("run/job1a.rus");
  // Nothing is at the absolute path yet, and the staged file of the same name is not taken in its
  // place.
  EXPECT_EQ(FindDataFile(absolute, bin), absolute);
  WriteFile("run/job1a.rus", "here");
  EXPECT_EQ(FindDataFile(absolute, bin), absolute);
}

// A device that has put the data files somewhere of its own (the page)
// says where, and that is where they are looked for, whatever the program
// directory; without one, nothing stands for it.
class ConsoleWithData final : public Console {
 public:
  explicit ConsoleWithData(std::string directory) : directory_(std::move(directory)) {}
  void Present(const Frame&) override {}
  std::optional<InputEvent> NextEvent(int) override { return std::nullopt; }
  std::uint32_t Ticks() override { return 0; }
  void Delay(unsigned) override {}
  void ToneOn(unsigned) override {}
  void ToneOff() override {}
  bool HasMouse() const override { return false; }
  // The view points into directory_, so it is good only as long as this console lives.
  std::string_view DataDirectory() const override { return directory_; }

 private:
  std::string directory_;
};

TEST_F(DataFileTest, TheConsolesDataDirectoryWhereItHasOne) {
  std::filesystem::create_directories(Path("data"));
  WriteFile("data/job1a.rus", "given");
  WriteFile("share/vedo/job1a.rus", "staged");
  EnterDirectory("run");
  // No console with data is installed yet, so an empty program directory leads to no data
  // directory.
  EXPECT_EQ(DataDirectory(""), "");
  ConsoleWithData console(Path("data"));
  InstallConsole(&console);
  const std::string given = Path("data/job1a.rus");
  EXPECT_EQ(DataDirectory(""), Path("data"));
  EXPECT_EQ(FindDataFile("job1a.rus", ""), given);
  // The console's directory wins although share/vedo holds the file too.
  EXPECT_EQ(FindDataFile("job1a.rus", bin), given);
  // The console is a local object and must be taken out before it goes out of scope. The checks
  // above are all EXPECT, which do not leave the test early, so this line is reached even when one
  // fails.
  InstallConsole(nullptr);
  EXPECT_EQ(FindDataFile("job1a.rus", bin), staged);
}

// DataFilePath takes no program directory. Both names come back unchanged, the first because it is
// found in the current directory, the second because it is found nowhere.
TEST_F(DataFileTest, DataFilePathLooksInTheCurrentDirectory) {
  WriteFile("vedo-test-data.txt", "x");
  EnterDirectory();
  EXPECT_EQ(DataFilePath("vedo-test-data.txt"), "vedo-test-data.txt");
  EXPECT_EQ(DataFilePath("vedo-no-such-file.txt"), "vedo-no-such-file.txt");
}

}  // namespace
}  // namespace vedo::platform
