// Finding and opening the help file.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "help/file/help_window.h"
#include "help/help_search.h"
#include "help/help_test_file.h"
#include "help/help_viewer.h"
#include "platform/file_paths.h"

namespace vedo::help {
namespace {

using testing::BuildHelpFile;
using testing::ScratchDir;

// Only handed on to OpenHelpFile; no check below reads these values back.
constexpr HelpColourSet Colours = {0x71, 0x70, 0x74, 0x1F, 0x30, 0x4E, 0x2E, 0x6F};

// Each test runs with scratch/work as its current directory, so a bare "vedo.HLP" means the file
// there. The current directory belongs to the whole process: TearDown puts it back before the
// scratch directory is destroyed with the fixture.
class HelpSearchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = std::filesystem::current_path();
    std::filesystem::create_directories(scratch.path() + "/work");
    std::filesystem::create_directories(scratch.path() + "/prog/bin");
    std::filesystem::current_path(scratch.path() + "/work");
  }
  void TearDown() override { std::filesystem::current_path(saved_); }

  // Returns the path and leaves the result in found, which the next call overwrites.
  std::string Find(const std::string& pathList, const std::string& name = "vedo.HLP") {
    std::string path;
    found = FindHelpFileFrom(name, scratch.path() + "/prog/bin", pathList, path);
    return path;
  }

  ScratchDir scratch;
  bool found = false;

 private:
  std::filesystem::path saved_;
};

TEST_F(HelpSearchTest, PlacesInOrder) {
  const std::string& root = scratch.path();
  const std::string list = root + "/p1::" + root + "/p2";
  EXPECT_EQ(Find(list), "vedo.HLP");
  EXPECT_FALSE(found) << "found nowhere: the name unchanged";

  // Files are added from the last place searched to the first and none is removed, so each new hit
  // proves precedence over all those written before it.
  scratch.Write("p2/vedo.HLP", "x");
  EXPECT_EQ(Find(list), root + "/p2/vedo.HLP") << "an empty PATH part is skipped";
  scratch.Write("p1/vedo.HLP", "x");
  EXPECT_EQ(Find(list), root + "/p1/vedo.HLP");
  scratch.Write("prog/share/vedo/vedo.HLP", "x");
  EXPECT_EQ(Find(list), root + "/prog/bin/../share/vedo/vedo.HLP");
  scratch.Write("prog/bin/vedo.HLP", "x");
  EXPECT_EQ(Find(list), root + "/prog/bin/vedo.HLP");
  scratch.Write("work/vedo.HLP", "x");
  // The same string as when nothing is found; only found tells the two apart.
  EXPECT_EQ(Find(list), "vedo.HLP");
  EXPECT_TRUE(found);
}

TEST_F(HelpSearchTest, NothingIsNotAFile) {
  std::filesystem::create_directories(scratch.path() + "/p1/vedo.HLP");
  EXPECT_EQ(Find(scratch.path() + "/p1"), "vedo.HLP");
  EXPECT_FALSE(found) << "a directory of that name";
  EXPECT_EQ(Find(scratch.path() + "/p1", ""), "");
  EXPECT_FALSE(found) << "an empty name";
}

TEST_F(HelpSearchTest, AlongThePathOfTheEnvironment) {
  const char* old = std::getenv("PATH");
  // Copied because setenv may invalidate the pointer that getenv gave.
  const std::string saved = old ? old : "";
  const std::string& root = scratch.path();
  scratch.Write("p2/vedo.HLP", "x");
  ::setenv("PATH", (root + "/p1:" + root + "/p2").c_str(), 1);
  std::string path;
  // Kept in a variable so that PATH is restored before anything is checked.
  const bool foundThere = FindHelpFile("vedo.HLP", root + "/prog/bin", path);
  ::setenv("PATH", saved.c_str(), 1);
  EXPECT_TRUE(foundThere);
  EXPECT_EQ(path, root + "/p2/vedo.HLP");
}

class HelpOpenTest : public ::testing::Test {
 protected:
  // Also runs after a failed ASSERT, and on a handle that is already empty.
  void TearDown() override { CloseHelpFile(handle); }
  // Every call rewrites the same file and fills the same handle, so a successful open is closed
  // before the next one.
  int Open(const std::string& bytes, int columns = 1) {
    return OpenHelpFile(scratch.Write("vedo.HLP", bytes), "", HelpWindow.xLow, HelpWindow.yLow,
                        HelpWindow.yHigh, columns, Colours, handle);
  }
  ScratchDir scratch;
  HelpHandle handle;
};

TEST_F(HelpOpenTest, Codes) {
  const std::string valid = BuildHelpFile({{"Intro", "text"}}, {1});
  EXPECT_EQ(OpenHelpFile(scratch.path() + "/none.HLP", "", HelpWindow.xLow, HelpWindow.yLow,
                         HelpWindow.yHigh, 1, Colours, handle),
            2);
  EXPECT_TRUE(handle.Empty());
  EXPECT_EQ(Open(valid.substr(0, 27)), 100);
  EXPECT_TRUE(handle.Empty());
  EXPECT_EQ(Open("TPH3" + valid.substr(4)), 106);
  EXPECT_TRUE(handle.Empty());
  EXPECT_EQ(Open(valid), 0);
  ASSERT_TRUE(HelpOpen(handle));
  EXPECT_EQ(handle.file->XLow, 8);
  EXPECT_EQ(handle.file->YLow, 5);
  // Both frame rows count: 5 to 20 makes 16.
  EXPECT_EQ(handle.file->Height, 16);
  EXPECT_TRUE(handle.file->history.Empty());
  CloseHelpFile(handle);
  EXPECT_TRUE(handle.Empty());
  CloseHelpFile(handle);
}

TEST_F(HelpOpenTest, IndexColumnsAsManyAsNamesFit) {
  // The expected counts agree with (width - 4) div (nameSize - 1), capped at the number requested:
  // 36 div 15 = 2, 36 div 36 = 1, 36 div 37 = 0. A nameSize of 1 would make that divisor 0, and no
  // columns are expected.
  const struct {
    std::uint8_t width, nameSize;
    int requested, columns;
  } cases[] = {{40, 16, 1, 1}, {40, 16, 5, 2}, {40, 37, 3, 1}, {40, 38, 3, 0}, {40, 1, 3, 0}};
  for (const auto& c : cases) {
    // No room for an index column is not an error: the file still opens with code 0.
    ASSERT_EQ(Open(BuildHelpFile({{"A", "a"}}, {1}, c.width, c.nameSize), c.requested), 0);
    EXPECT_EQ(handle.file->IndexColumns, c.columns) << int(c.nameSize) << " " << c.requested;
    CloseHelpFile(handle);
  }
}

}  // namespace
}  // namespace vedo::help
