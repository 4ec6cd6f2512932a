// The register on a file system that keeps no locks: copies of the
// registering code as processes of their own, with a preloaded library
// that makes flock, and fcntl's record locks too, fail as such a file
// system does (ENOLCK).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "platform/lock_file.h"
#include "results/register_test_records.h"
#include "support/temp_dir.h"

namespace vedo::results {
namespace {

using testing::NumberedRecords;

struct Missing {
  const char* what;
  const char* failing;  // VEDO_TEST_NO_LOCKS
};
void PrintTo(const Missing& missing, std::ostream* out) { *out << missing.what; }

long long RealNanoseconds() {
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  return static_cast<long long>(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// Starts the copy program with these arguments and the locks taken away;
// its process id.
pid_t StartCopy(const char* failing, const std::vector<std::string>& arguments) {
  const pid_t pid = ::fork();
  if (pid != 0) return pid;
  ::setenv("LD_PRELOAD", VEDO_NO_LOCKS_SHIM, 1);
  ::setenv("VEDO_TEST_NO_LOCKS", failing, 1);
  // A sanitizer runtime would otherwise refuse to come after the library.
  const char* asan = std::getenv("ASAN_OPTIONS");
  ::setenv("ASAN_OPTIONS",
           (std::string(asan ? asan : "") + (asan ? ":" : "") + "verify_asan_link_order=0").c_str(),
           1);
  std::vector<char*> argv{const_cast<char*>(VEDO_REGISTER_COPY)};
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  ::execv(argv[0], argv.data());
  ::_exit(127);
}

// Makes the file look as last written that long ago.
void MakeOlder(const std::string& path, std::chrono::seconds age) {
  const timespec then{std::time(nullptr) - age.count(), 0};
  const timespec times[2] = {then, then};
  ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

int ExitStatusOf(pid_t pid) {
  int status = 0;
  if (::waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

class RegisterWithoutLocksTest : public vedo::testing::TempDirTest,
                                 public ::testing::WithParamInterface<Missing> {
 protected:
  // Every copy registers one result, all starting at the same moment; the
  // exit status of each.
  std::vector<int> RegisterAtOnce(int copies) {
    const long long start = RealNanoseconds() + 200'000'000;
    std::vector<pid_t> pids;
    for (int copy = 0; copy < copies; ++copy)
      pids.push_back(StartCopy(GetParam().failing, {"register", Path("vedo.res"),
                                                    std::to_string(copy), "1",
                                                    std::to_string(start)}));
    std::vector<int> statuses;
    for (const pid_t pid : pids) statuses.push_back(ExitStatusOf(pid));
    return statuses;
  }
};

// Eight copies at once, five times over: every copy registers, and every
// result is there once, after the two the register held.
TEST_P(RegisterWithoutLocksTest, CopiesRegisteringAtOnceLoseNothing) {
  constexpr int Copies = 8;
  for (int round = 0; round < 5; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    WriteFile("vedo.res", NumberedRecords(1, 2));
    EXPECT_EQ(RegisterAtOnce(Copies), std::vector<int>(Copies, 0));
    const std::string file = ReadFile("vedo.res");
    ASSERT_EQ(file.size(), (2 + Copies) * ResultRecordSize);
    EXPECT_EQ(file.substr(0, 2 * ResultRecordSize), NumberedRecords(1, 2));
    std::set<std::string> registered;
    for (std::size_t at = 2 * ResultRecordSize; at < file.size(); at += ResultRecordSize)
      registered.insert(file.substr(at, ResultRecordSize));
    std::set<std::string> expected;
    for (int copy = 0; copy < Copies; ++copy)
      expected.insert(testing::RecordBytesOf("c" + std::to_string(copy) + "k1", 100, 1, copy));
    EXPECT_EQ(registered, expected);
    EXPECT_EQ(Names(), std::vector<std::string>{"vedo.res"}) << "nothing left beside it";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Locks, RegisterWithoutLocksTest,
    ::testing::Values(Missing{"NoFlock", "flock"}, Missing{"NoFlockNorFcntl", "flock,fcntl"}),
    [](const auto& info) { return std::string(info.param.what); });

class LockFileRegisterTest : public vedo::testing::TempDirTest {
 protected:
  static constexpr const char* NoLocks = "flock,fcntl";
  int RegisterOnce() {
    return ExitStatusOf(
        StartCopy(NoLocks, {"register", Path("vedo.res"), "1", "1", "0", "300"}));
  }
  void PlantLockFile(const std::string& text, std::chrono::seconds age) {
    WriteFile("vedo.res.vedo-lock", text);
    MakeOlder(Path("vedo.res.vedo-lock"), age);
  }
};

// Where the register itself cannot be locked, the lock file beside it is
// the lock: one of a living holder keeps a copy out (busy, nothing
// written); one whose holder is gone, or that is a minute old, is taken
// over, and the copy registers and takes its own lock file away again.
TEST_F(LockFileRegisterTest, ALockFileIsHonouredUntilItsHolderIsGone) {
  pid_t gone = ::fork();
  if (gone == 0) ::_exit(0);
  ExitStatusOf(gone);
  const std::string host = platform::OwnHost();
  struct Case {
    const char* what;
    std::string text;
    std::chrono::seconds age;
    bool busy;
  };
  const std::vector<Case> cases = {
      {"held by this test", std::to_string(::getpid()) + " " + host + "\n",
       std::chrono::seconds(0), true},
      {"held by another host", "1 elsewhere.example\n", std::chrono::seconds(5), true},
      {"being written", "", std::chrono::seconds(0), true},
      {"left empty by a holder killed as it made it", "", std::chrono::seconds(11), false},
      {"its holder gone", std::to_string(gone) + " " + host + "\n", std::chrono::seconds(0),
       false},
      {"another host's, a minute old", "1 elsewhere.example\n", std::chrono::seconds(61), false},
      {"this test's, a minute old", std::to_string(::getpid()) + " " + host + "\n",
       std::chrono::seconds(61), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteFile("vedo.res", NumberedRecords(1, 2));
    PlantLockFile(c.text, c.age);
    EXPECT_EQ(RegisterOnce(), c.busy ? 3 : 0);
    EXPECT_EQ(ReadFile("vedo.res").size(), (c.busy ? 2 : 3) * ResultRecordSize);
    EXPECT_EQ(Names().size(), c.busy ? 2u : 1u) << "the lock file stays only with its holder";
    std::filesystem::remove(Path("vedo.res.vedo-lock"));
  }
}

// The clean-up of leftover new versions where nothing can be locked: a
// temporary file newer than the wait may be another copy's, still being
// written, and stays; an older one goes.
TEST_F(LockFileRegisterTest, WithoutLocksOnlyOldLeftoversAreRemoved) {
  WriteFile("vedo.res", NumberedRecords(1, 2));
  WriteFile("vedo.res.vedo-new-young1", NumberedRecords(1, 3));
  WriteFile("vedo.res.vedo-new-old123", NumberedRecords(1, 3));
  MakeOlder(Path("vedo.res.vedo-new-old123"), std::chrono::seconds(10));
  EXPECT_EQ(ExitStatusOf(StartCopy(NoLocks, {"clean", Path("vedo.res"), "3000"})), 0);
  EXPECT_EQ(Names(), (std::vector<std::string>{"vedo.res", "vedo.res.vedo-new-young1"}));
}

}  // namespace
}  // namespace vedo::results
