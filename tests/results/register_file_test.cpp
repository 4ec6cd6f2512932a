#include "results/register_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "results/register_test_records.h"
#include "support/print_case.h"
#include "support/temp_dir.h"

namespace vedo::results {
namespace {

using platform::IoOk;
using testing::Numbered;
using testing::NumberedRecords;
using testing::RecordBytesOf;
using testing::Result;
using vedo::testing::PrintTo;

class RegisterFileTest : public vedo::testing::TempDirTest {
 protected:
  void Add(const ResultRecord& record) {
    const RegisterFailure failure = AddToRegister(Path("vedo.res"), record);
    EXPECT_EQ(failure.code, IoOk) << failure.doing;
  }
  // Every name in the directory: nothing is left beside the register.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
      names.push_back(entry.path().filename().string());
    return names;
  }
};

TEST_F(RegisterFileTest, TheRegisterGrowsToTenThenKeepsItsHolderAndTheNineNewest) {
  std::string expected;
  for (int n = 1; n <= 10; ++n) {
    Add(Result("r" + std::to_string(n), 100, static_cast<std::uint16_t>(n), -n));
    expected += Numbered(n);
    ASSERT_EQ(ReadFile("vedo.res"), expected) << "after registration " << n;
  }
  ASSERT_EQ(expected.size(), 190u);

  // Fewer points: record 1 stays, records 3 to 10 move up, the new one is last.
  Add(Result("r11", 99, 11, -11));
  EXPECT_EQ(ReadFile("vedo.res"), Numbered(1) + NumberedRecords(3, 10) + Numbered(11, 99));

  // The same points as the holder do not replace it.
  Add(Result("r12", 100, 12, -12));
  EXPECT_EQ(ReadFile("vedo.res"),
            Numbered(1) + NumberedRecords(4, 10) + Numbered(11, 99) + Numbered(12));

  // More points: the new result is the holder and the newest record, twice.
  Add(Result("r13", 101, 13, -13));
  EXPECT_EQ(ReadFile("vedo.res"), Numbered(13, 101) + NumberedRecords(5, 10) + Numbered(11, 99) +
                                      Numbered(12) + Numbered(13, 101));
  EXPECT_EQ(Names(), std::vector<std::string>{"vedo.res"});
}

TEST_F(RegisterFileTest, PointsCompareUnsigned) {
  WriteFile("vedo.res", RecordBytesOf("old", 0x7FFF, 1, 1) + NumberedRecords(2, 10));
  Add(Result("new", 0x8000, 2, 2));
  EXPECT_EQ(ReadFile("vedo.res").substr(0, 19), RecordBytesOf("new", 0x8000, 2, 2));
}

struct PreparedFile {
  const char* what;
  std::string before;
  std::string after;  // with Numbered(99) registered
};

class PreparedRegisterTest : public RegisterFileTest,
                             public ::testing::WithParamInterface<PreparedFile> {};

// Once by a new version renamed into place, once in place through a link.
TEST_P(PreparedRegisterTest, RegisteringGivesExactlyTheseBytes) {
  WriteFile("vedo.res", GetParam().before);
  Add(Result("r99", 100, 99, -99));
  EXPECT_EQ(ReadFile("vedo.res"), GetParam().after);
  EXPECT_EQ(Names(), std::vector<std::string>{"vedo.res"});

  std::filesystem::remove(Path("vedo.res"));
  WriteFile("history", GetParam().before);
  std::filesystem::create_symlink(Path("history"), Path("vedo.res"));
  Add(Result("r99", 100, 99, -99));
  EXPECT_EQ(ReadFile("history"), GetParam().after) << "in place";
}

// Records of a file this program did not write, kept byte for byte where they stay.
const std::string kForeignShort("\x00zzzzzzzzzz\x05\x00\x06\x00\x07\x00\x00\x00", 19);
// The holder has the most points there can be.
const std::string kForeignLong(
    "\xC8"
    "ABCDEFGHIJ"
    "\xFF\xFF\x02\x00\x03\x00\x00\x00",
    19);

std::vector<PreparedFile> PreparedFiles() {
  std::vector<PreparedFile> files = {
      {"empty", "", Numbered(99)},
      {"nine records", NumberedRecords(1, 9), NumberedRecords(1, 9) + Numbered(99)},
      {"ten records", NumberedRecords(1, 10), Numbered(1) + NumberedRecords(3, 10) + Numbered(99)},
      {"twelve records, the two after the tenth untouched", NumberedRecords(1, 12),
       Numbered(1) + NumberedRecords(3, 10) + Numbered(99) + NumberedRecords(11, 12)},
      {"ten records and stray bytes, kept", NumberedRecords(1, 10) + "abc",
       Numbered(1) + NumberedRecords(3, 10) + Numbered(99) + "abc"},
      {"foreign names kept as read", kForeignLong + kForeignShort + NumberedRecords(3, 10),
       kForeignLong + NumberedRecords(3, 10) + Numbered(99)},
      {"foreign names moved up as read",
       Numbered(1) + Numbered(2) + kForeignShort + kForeignLong + NumberedRecords(5, 10),
       Numbered(1) + kForeignShort + kForeignLong + NumberedRecords(5, 10) + Numbered(99)},
      {"foreign names before an append", kForeignShort + kForeignLong,
       kForeignShort + kForeignLong + Numbered(99)},
  };
  // A short tail after n records: the new record goes over it.
  for (int k = 1; k <= 18; ++k) {
    files.push_back({"three records and a short tail", NumberedRecords(1, 3) + std::string(k, 'x'),
                     NumberedRecords(1, 3) + Numbered(99)});
  }
  files.push_back({"nine records and a short tail", NumberedRecords(1, 9) + std::string(18, 'x'),
                   NumberedRecords(1, 9) + Numbered(99)});
  return files;
}

INSTANTIATE_TEST_SUITE_P(Files, PreparedRegisterTest, ::testing::ValuesIn(PreparedFiles()));

TEST_F(RegisterFileTest, AMissingFileIsCreatedWithTheRecordAloneAsANewFileIsMade) {
  const mode_t mask = ::umask(022);
  Add(Result("Man", 5, 6, 7));
  ::umask(mask);
  EXPECT_EQ(ReadFile("vedo.res"), RecordBytesOf("Man", 5, 6, 7));
  struct stat info {};
  ASSERT_EQ(::stat(Path("vedo.res").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0644u);
}

TEST_F(RegisterFileTest, TheNewVersionKeepsThePermissions) {
  WriteFile("vedo.res", NumberedRecords(1, 10));
  ASSERT_EQ(::chmod(Path("vedo.res").c_str(), 0640), 0);
  Add(Result("r99", 100, 99, -99));
  struct stat info {};
  ASSERT_EQ(::stat(Path("vedo.res").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0640u);
}

// A rename would put a plain file in place of a link, so these are updated
// in place, by the same rules.
TEST_F(RegisterFileTest, ALinkedRegisterIsUpdatedInPlace) {
  for (const bool symbolic : {false, true}) {
    SCOPED_TRACE(symbolic ? "symbolic link" : "second name");
    WriteFile("history", NumberedRecords(1, 12));
    std::filesystem::remove(Path("vedo.res"));
    if (symbolic)
      std::filesystem::create_symlink(Path("history"), Path("vedo.res"));
    else
      std::filesystem::create_hard_link(Path("history"), Path("vedo.res"));
    Add(Result("r99", 100, 99, -99));
    EXPECT_EQ(ReadFile("history"),
              Numbered(1) + NumberedRecords(3, 10) + Numbered(99) + NumberedRecords(11, 12));
    EXPECT_EQ(std::filesystem::is_symlink(Path("vedo.res")), symbolic);
    EXPECT_EQ(Names().size(), 2u);
  }
}

// A name so long that no temporary name fits beside it: the file is
// created, appended to and rewritten in place.
TEST_F(RegisterFileTest, WhereNoTemporaryFileCanBeMadeTheRegisterIsUpdatedInPlace) {
  const std::string name = Path(std::string(250, 'v'));
  std::string expected;
  for (int n = 1; n <= 11; ++n) {
    const RegisterFailure failure = AddToRegister(
        name, Result("r" + std::to_string(n), 100, static_cast<std::uint16_t>(n), -n));
    ASSERT_EQ(failure.code, IoOk) << failure.doing;
  }
  EXPECT_EQ(ReadFile(std::string(250, 'v')), Numbered(1) + NumberedRecords(3, 11));
  EXPECT_EQ(Names().size(), 1u);
}

// A file size limit stands in for a full disk: writing the new version
// fails, and the register is left exactly as it was.
class FullDiskTest : public RegisterFileTest {
 protected:
  void SetUp() override {
    RegisterFileTest::SetUp();
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved_), 0);
    previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
  }
  void TearDown() override {
    ::setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, previousHandler_);
    RegisterFileTest::TearDown();
  }
  RegisterFailure AddUnderLimit(rlim_t bytes) {
    rlimit limit = saved_;
    limit.rlim_cur = bytes;
    EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
    const RegisterFailure failure = AddToRegister(Path("vedo.res"), Result("r99", 200, 99, -99));
    ::setrlimit(RLIMIT_FSIZE, &saved_);
    return failure;
  }

 private:
  rlimit saved_{};
  void (*previousHandler_)(int) = SIG_DFL;
};

TEST_F(FullDiskTest, AFailedUpdateLeavesTheRegisterAsItWas) {
  for (const int records : {0, 9, 10, 12}) {
    SCOPED_TRACE(records);
    const std::string before = NumberedRecords(1, records);
    WriteFile("vedo.res", before);
    const RegisterFailure failure = AddUnderLimit(10);
    EXPECT_EQ(failure.code, platform::IoWriteError);
    EXPECT_EQ(failure.doing, "writing");
    EXPECT_EQ(ReadFile("vedo.res"), before);
    EXPECT_EQ(Names(), std::vector<std::string>{"vedo.res"});
  }
}

TEST_F(FullDiskTest, AFirstRegistrationThatCannotBeWrittenLeavesNoFile) {
  const RegisterFailure failure = AddUnderLimit(10);
  EXPECT_EQ(failure.code, platform::IoWriteError);
  EXPECT_TRUE(Names().empty());
}

// With the file size signal at its default action, unlike in the tests
// above, the limit still comes back as the write's failure rather than
// ending the process with the temporary file left behind. Exit code: the
// failure's, when the register and its directory are as they were.
TEST_F(RegisterFileTest, AFileSizeLimitIsAFailedWriteNotAnEndBySignal) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const auto registerUnderLimit = [this] {
    const std::string before = NumberedRecords(1, 12);
    WriteFile("vedo.res", before);
    std::signal(SIGXFSZ, SIG_DFL);
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = 100;
    ::setrlimit(RLIMIT_FSIZE, &limit);
    rlimit noCore{};
    ::setrlimit(RLIMIT_CORE, &noCore);
    const RegisterFailure failure = AddToRegister(Path("vedo.res"), Result("r99", 200, 99, -99));
    const bool asItWas =
        ReadFile("vedo.res") == before && Names() == std::vector<std::string>{"vedo.res"};
    std::_Exit(asItWas ? failure.code : 1);
  };
  EXPECT_EXIT(registerUnderLimit(), ::testing::ExitedWithCode(platform::IoWriteError), "");
}

TEST_F(RegisterFileTest, ARegisterThatCannotBeCreatedIsAFailureOfCreating) {
  std::filesystem::create_directory(Path("vedo.res"));
  const RegisterFailure failure = AddToRegister(Path("vedo.res"), Result("Man", 1, 1, 1));
  EXPECT_EQ(failure.code, platform::IoAccessDenied);
  EXPECT_EQ(failure.doing, "creating");
  EXPECT_TRUE(std::filesystem::is_empty(Path("vedo.res")));
}

TEST(RegisterFailureDeathTest, EndsWithTheRunTimeErrorNamingTheFile) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(EndWithRegisterFailure({platform::IoWriteError, "writing"}),
              ::testing::ExitedWithCode(101),
              "^Runtime error 101: vedo.res: writing the results register failed\n$");
}

}  // namespace
}  // namespace vedo::results
