// The journal on the disk: appended line by line, read back past every line
// that is not a record, kept to its newest runs, shared by copies of the
// program running at once, and placed by the environment.
#include "journal/journal_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>

#include "journal/journal_format.h"
#include "journal_fixture.h"
#include "platform/byte_file.h"
#include "platform/console.h"
#include "support/print_case.h"
#include "support/quiet_console.h"

namespace vedo::journal {
namespace {

using vedo::testing::PrintTo;

using namespace std::chrono_literals;

class JournalFileTest : public vedo::testing::TempDirTest {
 protected:
  std::string journal = Path("journal");

  static std::string Line(int n) { return EncodeJournalLine(SampleRecord(n)); }
  std::size_t LinesInFile() const {
    const std::string bytes = ReadFile("journal");
    return static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n'));
  }
};

TEST_F(JournalFileTest, RecordsAppendedReadBackInTheirOrder) {
  for (int n = 0; n < 3; ++n) ASSERT_FALSE(AppendToJournal(journal, SampleRecord(n)).failed());
  EXPECT_EQ(ReadFile("journal"), Line(0) + Line(1) + Line(2));
  const JournalReading reading = ReadJournalFile(journal);
  ASSERT_EQ(reading.records.size(), 3U);
  for (int n = 0; n < 3; ++n) EXPECT_TRUE(SameRecord(reading.records[n], SampleRecord(n)));
  EXPECT_EQ(reading.skipped, 0U);
  EXPECT_FALSE(reading.failure.failed());
}

// A device that keeps files elsewhere and refuses the save (a page over its
// storage quota) has not kept the line: a write failure, as on a full disk.
TEST_F(JournalFileTest, ASaveTheDeviceRefusesIsAFailedWrite) {
  struct RefusingConsole final : vedo::testing::QuietConsole {
    bool FilesChanged() override { return false; }
  } refusing;
  platform::InstallConsole(&refusing);
  const JournalFailure failure = AppendToJournal(journal, SampleRecord());
  platform::InstallConsole(nullptr);
  EXPECT_EQ(failure.code, platform::IoWriteError);
  EXPECT_EQ(failure.doing, "writing");
}

TEST_F(JournalFileTest, TheDirectoriesAboveAreMadeAsTheUsersOwn) {
  const std::string deep = Path("share/vedo/journal");
  ASSERT_FALSE(AppendToJournal(deep, SampleRecord()).failed());
  EXPECT_EQ(ReadJournal(deep).size(), 1U);
  struct stat info {};
  ASSERT_EQ(::stat(Path("share/vedo").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700U);
}

TEST_F(JournalFileTest, NoJournalYetIsNoRecordsAndNoFailure) {
  const JournalReading reading = ReadJournalFile(journal);
  EXPECT_TRUE(reading.missing);
  EXPECT_TRUE(reading.records.empty());
  EXPECT_FALSE(reading.failure.failed());
  EXPECT_TRUE(ReadJournal("").empty()) << "a journal switched off";
}

TEST_F(JournalFileTest, TornDamagedAndForeignLinesArePassedOver) {
  const std::string v2 = Line(9).replace(0, 6, "{\"v\":2");
  WriteFile("journal", Line(0) + Line(1).substr(0, 40) + "\n" +  // torn by a crash
                           "\n" +                                // a blank line is no line
                           "# a note an editor left\n" + Line(2).substr(0, Line(2).size() - 1) +
                           "\r\n" +                           // saved with CR LF
                           v2 +                               // another version's
                           std::string(100000, 'x') + "\n" +  // far too long to be a record
                           Line(3).substr(0, 77));            // torn at the end
  const JournalReading reading = ReadJournalFile(journal);
  ASSERT_EQ(reading.records.size(), 2U);
  EXPECT_EQ(reading.records[0].Chars, SampleRecord(0).Chars);
  EXPECT_EQ(reading.records[1].Chars, SampleRecord(2).Chars);
  EXPECT_EQ(reading.skipped, 5U);
}

TEST_F(JournalFileTest, ALastLineWithoutItsLineEndIsReadWhenWhole) {
  WriteFile("journal", Line(0) + Line(1).substr(0, Line(1).size() - 1));
  EXPECT_EQ(ReadJournal(journal).size(), 2U);
}

TEST_F(JournalFileTest, ATornLastLineDoesNotSwallowTheNextRecord) {
  WriteFile("journal", Line(0) + Line(1).substr(0, 50));
  ASSERT_FALSE(AppendToJournal(journal, SampleRecord(2)).failed());
  EXPECT_EQ(ReadFile("journal"), Line(0) + Line(1).substr(0, 50) + "\n" + Line(2));
  const JournalReading reading = ReadJournalFile(journal);
  ASSERT_EQ(reading.records.size(), 2U);
  EXPECT_EQ(reading.records[1].Chars, SampleRecord(2).Chars);
  EXPECT_EQ(reading.skipped, 1U);
}

TEST_F(JournalFileTest, PastTenThousandRunsTheOldestGoAndEveryOtherLineStays) {
  // The oldest lines include another version's: trimming goes by lines,
  // the newest of any kind kept.
  std::string bytes;
  for (int n = 0; n < 10000; ++n) bytes += n == 5000 ? Line(n).replace(0, 6, "{\"v\":2") : Line(n);
  WriteFile("journal", bytes);
  // The lines are counted through each time the journal passes a multiple
  // of the step; until then it holds at most that many bytes more.
  const std::size_t mostAppends = JournalTrimStep / Line(0).size() + 2;
  // An append that does not grow the file by its line is the trim; the
  // size tells it without reading the 10,000 lines after every append.
  int appended = 0;
  std::uintmax_t size = bytes.size();
  for (; appended < static_cast<int>(mostAppends); ++appended) {
    ASSERT_FALSE(AppendToJournal(journal, SampleRecord(10000 + appended)).failed());
    const std::uintmax_t now = std::filesystem::file_size(journal);
    if (now != size + Line(10000 + appended).size()) break;
    size = now;
    if (appended == 1) {
      const JournalReading reading = ReadJournalFile(journal);
      ASSERT_EQ(reading.records.size(), JournalLimit) << "whoever reads sees the newest runs";
      EXPECT_EQ(reading.records.front().Chars, SampleRecord(1).Chars);
    }
  }
  ASSERT_LT(appended, static_cast<int>(mostAppends)) << "the journal was never trimmed";
  EXPECT_EQ(LinesInFile(), JournalLimit);
  const std::string kept = ReadFile("journal");
  const int oldestKept = appended + 1;
  EXPECT_EQ(kept.substr(0, Line(oldestKept).size()), Line(oldestKept)) << "the oldest went";
  EXPECT_NE(kept.find("{\"v\":2"), std::string::npos) << "another version's line is kept";
  EXPECT_EQ(kept.substr(kept.size() - Line(10000 + appended).size()), Line(10000 + appended));
  const JournalReading reading = ReadJournalFile(journal);
  EXPECT_EQ(reading.records.size(), JournalLimit - 1);
  EXPECT_EQ(reading.skipped, 1U);
  EXPECT_EQ(Names(), std::vector<std::string>{"journal"}) << "no new version left beside it";
}

TEST_F(JournalFileTest, ReadingGivesTheNewestTenThousandRunsOfALongerJournal) {
  std::string bytes;
  for (int n = 0; n < 10050; ++n) bytes += Line(n);
  WriteFile("journal", bytes);
  const JournalReading reading = ReadJournalFile(journal);
  ASSERT_EQ(reading.records.size(), JournalLimit);
  EXPECT_EQ(reading.records.front().Chars, SampleRecord(50).Chars);
  EXPECT_EQ(reading.records.back().Chars, SampleRecord(10049).Chars);
  EXPECT_EQ(reading.skipped, 0U);
}

TEST_F(JournalFileTest, UpToTenThousandRunsNothingGoes) {
  std::string bytes;
  for (int n = 0; n < 9999; ++n) bytes += Line(n);
  WriteFile("journal", bytes);
  ASSERT_FALSE(AppendToJournal(journal, SampleRecord(9999)).failed());
  EXPECT_EQ(LinesInFile(), JournalLimit);
  EXPECT_EQ(ReadFile("journal").substr(0, Line(0).size()), Line(0));
}

TEST_F(JournalFileTest, TwoCopiesAppendingAtOnceLoseNothingEvenWhileOneTrims) {
  // Near its limit, so that the copies trim it again and again meanwhile.
  constexpr int Before = 9900;
  constexpr int Each = 400;
  std::string bytes;
  for (int n = 0; n < Before; ++n) bytes += Line(-1);
  WriteFile("journal", bytes);
  std::vector<pid_t> children;
  for (int copy = 0; copy < 2; ++copy) {
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      int failures = 0;
      for (int n = 0; n < Each; ++n)
        failures += AppendToJournal(journal, SampleRecord(copy * Each + n)).failed() ? 1 : 0;
      ::_exit(failures == 0 ? 0 : 1);
    }
    children.push_back(pid);
  }
  for (const pid_t pid : children) {
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  const JournalReading reading = ReadJournalFile(journal);
  EXPECT_EQ(reading.skipped, 0U) << "no line torn or run together";
  std::set<std::int32_t> seen;
  for (const JournalRecord& record : reading.records)
    if (record.Chars != SampleRecord(-1).Chars) seen.insert(record.Chars);
  EXPECT_EQ(seen.size(), 2U * Each) << "every run of both copies is among the newest";
  EXPECT_LE(LinesInFile(), JournalLimit + JournalTrimStep / ShortestJournalLine);
}

TEST_F(JournalFileTest, AJournalHeldLongerThanTheWaitIsBusyAndUntouched) {
  ASSERT_FALSE(AppendToJournal(journal, SampleRecord(0)).failed());
  platform::ByteFile holder;
  platform::SharedOpening opening;
  ASSERT_EQ(holder.OpenShared(journal, platform::SharedOpen::Existing, opening), platform::IoOk);
  ASSERT_TRUE(holder.Lock(platform::LockKind::Exclusive, 0ms));
  const JournalFailure failure = AppendToJournal(journal, SampleRecord(1), 50ms);
  EXPECT_TRUE(failure.busy);
  EXPECT_EQ(ReadFile("journal"), Line(0));
}

TEST_F(JournalFileTest, ADirectoryInItsPlaceIsSaidSoAndLeftAlone) {
  ASSERT_EQ(::mkdir(journal.c_str(), 0700), 0);
  WriteFile("journal/inside", "kept");
  const JournalFailure written = AppendToJournal(journal, SampleRecord());
  EXPECT_TRUE(written.directory);
  EXPECT_TRUE(written.failed());
  const JournalReading read = ReadJournalFile(journal);
  EXPECT_TRUE(read.failure.directory);
  EXPECT_EQ(ReadFile("journal/inside"), "kept");
}

TEST_F(JournalFileTest, AFileWhereADirectoryShouldBeIsAPathNotFound) {
  WriteFile("plain", "kept");
  const JournalFailure failure = AppendToJournal(Path("plain/journal"), SampleRecord());
  EXPECT_EQ(failure.code, platform::IoPathNotFound);
  EXPECT_EQ(ReadFile("plain"), "kept");
}

TEST_F(JournalFileTest, APipeInItsPlaceIsNeitherReadNorWrittenNorWaitedFor) {
  ASSERT_EQ(::mkfifo(journal.c_str(), 0600), 0);
  EXPECT_EQ(AppendToJournal(journal, SampleRecord()).code, platform::IoAccessDenied);
  EXPECT_EQ(ReadJournalFile(journal).failure.code, platform::IoAccessDenied);
}

TEST_F(JournalFileTest, AJournalWithoutPermissionsIsAccessDeniedAndKept) {
  if (::geteuid() == 0) GTEST_SKIP() << "permissions do not hold for root";
  WriteFile("journal", Line(0));
  ASSERT_EQ(::chmod(journal.c_str(), 0), 0);
  EXPECT_EQ(AppendToJournal(journal, SampleRecord(1)).code, platform::IoAccessDenied);
  EXPECT_EQ(ReadJournalFile(journal).failure.code, platform::IoAccessDenied);
  ASSERT_EQ(::chmod(journal.c_str(), 0600), 0);
  EXPECT_EQ(ReadFile("journal"), Line(0));
}

// The file size limit stands in for a disk that fills: a write past it
// fails as ENOSPC would, after writing what fitted.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &saved_);
    rlimit limit = saved_;
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() { ::setrlimit(RLIMIT_FSIZE, &saved_); }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit saved_{};
};

TEST_F(JournalFileTest, AFullDiskIsAWriteErrorAndTheRunsBeforeStay) {
  ASSERT_FALSE(AppendToJournal(journal, SampleRecord(0)).failed());
  {
    const FileSizeLimit full(Line(0).size());
    const JournalFailure failure = AppendToJournal(journal, SampleRecord(1));
    EXPECT_EQ(failure.code, platform::IoWriteError);
    EXPECT_EQ(failure.doing, "writing");
  }
  EXPECT_EQ(ReadFile("journal"), Line(0));
}

TEST_F(JournalFileTest, ALineTornByAFullDiskIsPassedOverOnceThereIsRoomAgain) {
  ASSERT_FALSE(AppendToJournal(journal, SampleRecord(0)).failed());
  {
    const FileSizeLimit full(Line(0).size() + 30);
    EXPECT_EQ(AppendToJournal(journal, SampleRecord(1)).code, platform::IoWriteError);
  }
  EXPECT_EQ(ReadFile("journal").size(), Line(0).size() + 30);
  ASSERT_FALSE(AppendToJournal(journal, SampleRecord(2)).failed());
  const JournalReading reading = ReadJournalFile(journal);
  ASSERT_EQ(reading.records.size(), 2U);
  EXPECT_EQ(reading.records[1].Chars, SampleRecord(2).Chars);
  EXPECT_EQ(reading.skipped, 1U);
}

struct PlaceCase {
  const char* name;
  std::optional<std::string> journal, dataHome, home;
  std::string expected;
};

class JournalPathTest : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(JournalPathTest, ComesFromTheEnvironment) {
  const PlaceCase& c = GetParam();
  const ScopedEnv journal("VEDO_JOURNAL", c.journal), data("XDG_DATA_HOME", c.dataHome),
      home("HOME", c.home);
  EXPECT_EQ(JournalPath(), c.expected);
  EXPECT_EQ(JournalSwitchedOff(), c.journal == "off");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, JournalPathTest,
    ::testing::Values(
        PlaceCase{"ByDefaultUnderHome", {}, {}, "/home/u", "/home/u/.local/share/vedo/journal"},
        PlaceCase{"UnderTheDataHome", {}, "/data", "/home/u", "/data/vedo/journal"},
        PlaceCase{"ARelativeDataHomeIsIgnored",
                  {},
                  "data",
                  "/home/u",
                  "/home/u/.local/share/vedo/journal"},
        PlaceCase{
            "AnEmptyDataHomeIsIgnored", {}, "", "/home/u", "/home/u/.local/share/vedo/journal"},
        PlaceCase{"NamedByVedoJournal", "/tmp/mine.jsonl", "/data", "/home/u", "/tmp/mine.jsonl"},
        PlaceCase{"ARelativeNameStaysRelative", "here.jsonl", {}, "/home/u", "here.jsonl"},
        PlaceCase{"SwitchedOff", "off", "/data", "/home/u", ""},
        PlaceCase{"NoHomeAtAll", {}, {}, {}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vedo::journal
