#include "results/register_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <algorithm>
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
const std::string ForeignShort("\x00zzzzzzzzzz\x05\x00\x06\x00\x07\x00\x00\x00", 19);
// The holder has the most points there can be.
const std::string ForeignLong(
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
      {"foreign names kept as read", ForeignLong + ForeignShort + NumberedRecords(3, 10),
       ForeignLong + NumberedRecords(3, 10) + Numbered(99)},
      {"foreign names moved up as read",
       Numbered(1) + Numbered(2) + ForeignShort + ForeignLong + NumberedRecords(5, 10),
       Numbered(1) + ForeignShort + ForeignLong + NumberedRecords(5, 10) + Numbered(99)},
      {"foreign names before an append", ForeignShort + ForeignLong,
       ForeignShort + ForeignLong + Numbered(99)},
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
  EXPECT_EXIT(EndWithRegisterFailure({.code = platform::IoAccessDenied, .reason = PlantedLinkReason}),
              ::testing::ExitedWithCode(5),
              "^Runtime error 5: vedo.res: a symbolic link of another user in a directory open "
              "to all \\(world-writable, sticky\\) is not followed\n$");
  EXPECT_EXIT(
      EndWithRegisterFailure({.code = platform::IoAccessDenied, .reason = UntrustedLinkReason}),
      ::testing::ExitedWithCode(5),
      "^Runtime error 5: vedo.res: a symbolic link of another user is not followed outside a "
      "directory of yours or the superuser's that only its owner may write to\n$");
}

// A register that is a symbolic link, in a directory open to all with the
// sticky bit, as /tmp or a shared class folder.
class RegisterLinkTest : public RegisterFileTest {
 protected:
  static constexpr uid_t Nobody = 65534;
  void SetUp() override {
    RegisterFileTest::SetUp();
    ASSERT_EQ(::chmod(dir.c_str(), 01777), 0);
  }
  void LinkRegisterTo(const std::string& target, uid_t owner) {
    std::filesystem::create_symlink(target, Path("vedo.res"));
    if (owner != ::geteuid()) {
      ASSERT_EQ(::lchown(Path("vedo.res").c_str(), owner, owner), 0);
    }
  }
  static bool CanPlant() { return ::geteuid() == 0; }
};

// Another user's link to a file of ours: nothing is written through it,
// nor made where a link to nothing points; the register's run-time error
// with the reason.
TEST_F(RegisterLinkTest, AnotherUsersLinkIsRefused) {
  if (!CanPlant()) GTEST_SKIP() << "only the superuser can plant a link as another user";
  for (const bool dangling : {false, true}) {
    SCOPED_TRACE(dangling ? "to nothing yet" : "to a file of ours");
    std::filesystem::remove(Path("vedo.res"));
    std::filesystem::remove(Path("victim"));
    if (!dangling) WriteFile("victim", "precious");
    LinkRegisterTo(Path("victim"), Nobody);
    const RegisterFailure failure = AddToRegister(Path("vedo.res"), Result("r1", 100, 1, -1));
    EXPECT_EQ(failure.code, platform::IoAccessDenied);
    EXPECT_EQ(failure.reason, PlantedLinkReason);
    EXPECT_EQ(std::filesystem::exists(Path("victim")), !dangling);
    if (!dangling) {
      EXPECT_EQ(ReadFile("victim"), "precious");
    }
  }
}

struct LinkPlace {
  const char* what;
  uid_t linkOwner;  // Me: the user running the test
  mode_t directoryMode;
  uid_t directoryOwner;
};
constexpr uid_t Me = static_cast<uid_t>(-2);
constexpr uid_t Root = 0;

// Puts the register link of the case in place, in the test's directory as
// the case has it; false when the case needs the superuser and this is none.
bool PlaceLink(const LinkPlace& place, const std::string& dir, const std::string& link,
               const std::string& target) {
  const uid_t me = ::geteuid();
  const uid_t linkOwner = place.linkOwner == Me ? me : place.linkOwner;
  const uid_t directoryOwner = place.directoryOwner == Me ? me : place.directoryOwner;
  if (me != 0 && (linkOwner != me || directoryOwner != me)) return false;
  std::filesystem::create_symlink(target, link);
  if (linkOwner != me && ::lchown(link.c_str(), linkOwner, linkOwner) != 0) return false;
  return ::chown(dir.c_str(), directoryOwner, static_cast<gid_t>(-1)) == 0 &&
         ::chmod(dir.c_str(), place.directoryMode) == 0;
}

// The rule, not the link as such: the user's own link is followed anywhere,
// and another's where nobody but the user or the superuser could have put
// it there.
TEST_F(RegisterLinkTest, LinksNoOtherUserCouldHavePlantedAreFollowed) {
  const std::vector<LinkPlace> places = {
      {"my own", Me, 01777, Me},
      {"my own, in a directory open to all", Me, 0777, Nobody},
      {"the superuser's, in a directory open to all", Root, 0777, Nobody},
      {"another's, in my directory only I may write", Nobody, 0755, Me},
      {"another's, in the superuser's directory only it may write", Nobody, 0755, Root},
  };
  for (const LinkPlace& place : places) {
    SCOPED_TRACE(place.what);
    std::filesystem::remove(Path("vedo.res"));
    WriteFile("history", NumberedRecords(1, 2));
    if (!PlaceLink(place, dir, Path("vedo.res"), Path("history"))) {
      if (::geteuid() != 0) continue;  // only the superuser can give a link or directory away
      FAIL() << "the link could not be placed";
    }
    Add(Result("r3", 100, 3, -3));
    EXPECT_EQ(ReadFile("history"), NumberedRecords(1, 3));
    EXPECT_TRUE(std::filesystem::is_symlink(Path("vedo.res")));
  }
}

// Another user's link where others could have planted it, sticky bit or
// not: nothing is written through it, and the run-time error's reason says
// why; the kernel's own case keeps its own reason.
TEST_F(RegisterLinkTest, LinksAnotherUserCouldHavePlantedAreRefusedEverywhere) {
  if (!CanPlant()) GTEST_SKIP() << "only the superuser can plant a link as another user";
  struct Case {
    LinkPlace place;
    std::string_view reason;
  };
  const std::vector<Case> cases = {
      {{"another's, open to all, no sticky bit", Nobody, 0777, Me}, UntrustedLinkReason},
      {{"another's, open to all, no sticky bit, the superuser's directory", Nobody, 0777, Root},
       UntrustedLinkReason},
      {{"another's, my directory the group may write", Nobody, 0775, Me}, UntrustedLinkReason},
      {{"another's, sticky, the group may write", Nobody, 01775, Me}, UntrustedLinkReason},
      {{"the directory owner's, in its own directory", Nobody, 0755, Nobody},
       UntrustedLinkReason},
      {{"the directory owner's, in its sticky directory open to all", Nobody, 01777, Nobody},
       PlantedLinkReason},
      {{"another's, in a sticky directory open to all", Nobody, 01777, Me}, PlantedLinkReason},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.place.what);
    std::filesystem::remove(Path("vedo.res"));
    WriteFile("victim", "precious");
    ASSERT_TRUE(PlaceLink(c.place, dir, Path("vedo.res"), Path("victim")));
    const RegisterFailure failure = AddToRegister(Path("vedo.res"), Result("r1", 100, 1, -1));
    EXPECT_EQ(failure.code, platform::IoAccessDenied);
    EXPECT_EQ(failure.reason, c.reason);
    EXPECT_EQ(ReadFile("victim"), "precious");
    EXPECT_EQ(Names(), (std::vector<std::string>{"vedo.res", "victim"}));
  }
}

// Every link along a chain is judged, not the first alone: my own link to
// a place where another user's link stands in a directory open to all
// leads nowhere; through links of my own only, the register is reached.
TEST_F(RegisterLinkTest, EachLinkOfAChainIsJudged) {
  ASSERT_EQ(::chmod(dir.c_str(), 0755), 0);
  std::filesystem::create_directory(Path("open"));
  ASSERT_EQ(::chmod(Path("open").c_str(), 0777), 0);
  std::filesystem::create_symlink(Path("open/next"), Path("vedo.res"));
  WriteFile("history", NumberedRecords(1, 2));
  std::filesystem::create_symlink(Path("history"), Path("open/next"));
  Add(Result("r3", 100, 3, -3));
  EXPECT_EQ(ReadFile("history"), NumberedRecords(1, 3)) << "my own links only";

  if (!CanPlant()) GTEST_SKIP() << "only the superuser can plant a link as another user";
  ASSERT_EQ(::lchown(Path("open/next").c_str(), Nobody, Nobody), 0);
  const RegisterFailure failure = AddToRegister(Path("vedo.res"), Result("r4", 100, 4, -4));
  EXPECT_EQ(failure.code, platform::IoAccessDenied);
  EXPECT_EQ(failure.reason, UntrustedLinkReason);
  EXPECT_EQ(ReadFile("history"), NumberedRecords(1, 3));
}

// The user's own link to a register elsewhere that is not there yet: the
// register is made there, as the link says.
TEST_F(RegisterLinkTest, MyOwnLinkToARegisterNotYetMadeMakesItThere) {
  std::filesystem::create_directory(Path("elsewhere"));
  LinkRegisterTo(Path("elsewhere/history"), ::geteuid());
  Add(Result("r1", 100, 1, -1));
  Add(Result("r2", 100, 2, -2));
  EXPECT_EQ(ReadFile("elsewhere/history"), NumberedRecords(1, 2));
  EXPECT_TRUE(std::filesystem::is_symlink(Path("vedo.res")));
}

// Temporary files of new versions that killed registrations left are
// known by their names and removed; whatever else lies beside the register
// stays.
TEST_F(RegisterFileTest, LeftoverTemporaryFilesAreRemovedAndNothingElse) {
  WriteFile("vedo.res", NumberedRecords(1, 2));
  const std::vector<std::string> leftovers = {"vedo.res.vedo-new-a1B2c3", "vedo.res.vedo-new-ZZZZZZ"};
  std::vector<std::string> kept = {"vedo.res.backup",         "vedo.res.vedo-new-a1B2c",
                                   "vedo.res.vedo-new-a1B2c3d", "vedo.res.vedo-new-a1-2c3",
                                   "other.res.vedo-new-a1B2c3", "vedo.res.123456"};
  for (const std::string& name : leftovers) WriteFile(name, NumberedRecords(1, 10));
  for (const std::string& name : kept) WriteFile(name, "mine");
  // A second name of a file, a link and a folder are not a leftover's.
  WriteFile("mine", "mine");
  std::filesystem::create_hard_link(Path("mine"), Path("vedo.res.vedo-new-hard01"));
  std::filesystem::create_symlink(Path("mine"), Path("vedo.res.vedo-new-link01"));
  std::filesystem::create_directory(Path("vedo.res.vedo-new-fold01"));
  kept.insert(kept.end(), {"mine", "vedo.res.vedo-new-hard01", "vedo.res.vedo-new-link01",
                           "vedo.res.vedo-new-fold01"});
  if (::geteuid() == 0) {
    WriteFile("vedo.res.vedo-new-other1", "another user's");
    ASSERT_EQ(::chown(Path("vedo.res.vedo-new-other1").c_str(), 65534, 65534), 0);
    kept.push_back("vedo.res.vedo-new-other1");
  }
  Add(Result("r3", 100, 3, -3));
  kept.push_back("vedo.res");
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(Names(), kept);
  EXPECT_EQ(ReadFile("vedo.res"), NumberedRecords(1, 3));
}

}  // namespace
}  // namespace vedo::results
