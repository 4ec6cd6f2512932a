#include "platform/replacement_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string_view>

#include "support/temp_dir.h"

namespace vedo::platform {
namespace {

class ReplacementFileTest : public vedo::testing::TempDirTest {
 protected:
  std::size_t Entries() const {
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(dir),
                                                  std::filesystem::directory_iterator()));
  }
};

TEST_F(ReplacementFileTest, TheNewVersionTakesThePlaceOnlyWhenCommitted) {
  WriteFile("f", "old");
  {
    ReplacementFile replacement;
    ASSERT_TRUE(replacement.Begin(Path("f")));
    EXPECT_EQ(replacement.Write("new!", 4), IoOk);
    EXPECT_EQ(ReadFile("f"), "old");
    EXPECT_EQ(Entries(), 2u) << "the new version lies beside the file";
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

TEST_F(ReplacementFileTest, AFileARenameWouldNotReplaceFaithfullyIsRefused) {
  WriteFile("target", "x");
  std::filesystem::create_symlink(Path("target"), Path("link"));
  std::filesystem::create_hard_link(Path("target"), Path("second"));
  std::filesystem::create_directory(Path("folder"));
  for (const std::string_view name : {"link", "second", "folder", "missing/f"}) {
    ReplacementFile replacement;
    EXPECT_FALSE(replacement.Begin(Path(name))) << name;
  }
  EXPECT_EQ(Entries(), 4u) << "nothing was made";
}

TEST_F(ReplacementFileTest, AFileOfAnotherOwnerIsRefused) {
  if (::geteuid() != 0) GTEST_SKIP() << "only the superuser can give a file away";
  WriteFile("f", "x");
  ASSERT_EQ(::chown(Path("f").c_str(), 1, 1), 0);
  ReplacementFile replacement;
  EXPECT_FALSE(replacement.Begin(Path("f")));
}

}  // namespace
}  // namespace vedo::platform
