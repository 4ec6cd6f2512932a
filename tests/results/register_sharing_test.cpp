// Copies of the program that register in one register at the same time, and
// registrations killed part way: real register code in forked processes.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "results/register_file.h"
#include "results/register_test_records.h"
#include "support/temp_dir.h"

namespace vedo::results {
namespace {

using platform::IoOk;
using testing::NumberedRecords;
using testing::RecordBytesOf;
using testing::Result;

constexpr std::uint16_t PlainPoints = 100;

// The k-th result of copy c, known again by its name.
std::string CopyName(int copy, int k) {
  return "c" + std::to_string(copy) + "k" + std::to_string(k);
}

struct Registrations {
  int copies = 0;
  int each = 0;
  // The one result with more points than any other, if any: (copy, k).
  std::pair<int, int> best{-1, -1};
  std::uint16_t Points(int copy, int k) const {
    return std::make_pair(copy, k) == best ? 900 : PlainPoints;
  }
  std::string Bytes(int copy, int k) const {
    return RecordBytesOf(CopyName(copy, k), Points(copy, k), static_cast<std::uint16_t>(k), copy);
  }
};

// The records of a register file, as their bytes.
std::vector<std::string> RecordsOf(const std::string& file) {
  std::vector<std::string> records;
  for (std::size_t at = 0; at + ResultRecordSize <= file.size(); at += ResultRecordSize)
    records.push_back(file.substr(at, ResultRecordSize));
  return records;
}

class SharedRegisterTest : public vedo::testing::TempDirTest {
 protected:
  // Each copy registers its results in turn, through the register name
  // given for it; all start at the same moment. True when every copy
  // registered everything.
  bool RegisterAtOnce(const Registrations& plan, const std::vector<std::string>& registerNames) {
    int go[2];
    if (::pipe(go) != 0) return false;
    std::vector<pid_t> copies;
    for (int copy = 0; copy < plan.copies; ++copy) {
      const pid_t pid = ::fork();
      if (pid == 0) {
        ::close(go[1]);
        char byte;
        if (::read(go[0], &byte, 1) != 0) ::_exit(2);
        const std::string& name = registerNames[copy % registerNames.size()];
        for (int k = 1; k <= plan.each; ++k) {
          const RegisterFailure failure = AddToRegister(
              name, Result(CopyName(copy, k), plan.Points(copy, k), static_cast<std::uint16_t>(k),
                           copy));
          if (failure.code != IoOk || failure.busy) ::_exit(3);
        }
        ::_exit(0);
      }
      copies.push_back(pid);
    }
    ::close(go[0]);
    ::close(go[1]);
    bool all = true;
    for (const pid_t pid : copies) {
      int status = 0;
      ::waitpid(pid, &status, 0);
      all = all && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    return all;
  }

  // Where each copy's results stand in the records: copy → positions by k
  // (-1: not there); false when a record is there twice or is no copy's.
  static bool PositionsOf(const Registrations& plan, const std::vector<std::string>& records,
                          std::size_t from, std::map<int, std::vector<int>>& positions) {
    std::map<std::string, std::pair<int, int>> known;
    for (int copy = 0; copy < plan.copies; ++copy) {
      positions[copy].assign(plan.each + 1, -1);
      for (int k = 1; k <= plan.each; ++k) known[plan.Bytes(copy, k)] = {copy, k};
    }
    for (std::size_t at = from; at < records.size(); ++at) {
      const auto found = known.find(records[at]);
      if (found == known.end()) return false;
      int& position = positions[found->second.first][found->second.second];
      if (position != -1) return false;
      position = static_cast<int>(at);
    }
    return true;
  }
};

// Several copies, one register: each reads it, decides and writes a new
// version under the lock, so no copy's result is lost to another's new
// version, and each copy's results keep their order. Ten results fill the
// register exactly, so all of them must be there. Through links from two
// directories to one register elsewhere, updated in place, as well.
TEST_F(SharedRegisterTest, CopiesRegisteringAtOnceKeepEveryRecordInOrder) {
  const Registrations plan{.copies = 5, .each = 2};
  std::filesystem::create_directories(Path("a"));
  std::filesystem::create_directories(Path("b"));
  const std::vector<std::vector<std::string>> ways = {
      {Path("vedo.res")}, {Path("a/vedo.res"), Path("b/vedo.res")}};
  for (std::size_t way = 0; way < ways.size(); ++way) {
    const bool throughLinks = way == 1;
    if (throughLinks) {
      std::filesystem::remove(Path("vedo.res"));
      std::filesystem::create_symlink(Path("shared.res"), Path("a/vedo.res"));
      std::filesystem::create_symlink(Path("shared.res"), Path("b/vedo.res"));
    }
    const std::string file = throughLinks ? "shared.res" : "vedo.res";
    for (int round = 0; round < 5; ++round) {
      SCOPED_TRACE((throughLinks ? "through links, round " : "round ") + std::to_string(round));
      std::filesystem::remove(Path(file));
      ASSERT_TRUE(RegisterAtOnce(plan, ways[way]));
      const std::vector<std::string> records = RecordsOf(ReadFile(file));
      std::map<int, std::vector<int>> positions;
      ASSERT_TRUE(PositionsOf(plan, records, 0, positions));
      ASSERT_EQ(records.size(), 10u);
      for (int copy = 0; copy < plan.copies; ++copy)
        EXPECT_LT(positions[copy][1], positions[copy][2]) << "copy " << copy;
      EXPECT_EQ(ReadFile(file).size(), 190u);
    }
  }
  EXPECT_EQ(Names(), (std::vector<std::string>{"a", "b", "shared.res"}));
}

// From a full register on: record 1 is the holder, which only the one result
// with more points replaces, and records 2 to 10 are the nine most recent:
// of each copy, its last results in its own order.
TEST_F(SharedRegisterTest, CopiesRegisteringAtOnceKeepTheHolderAndTheNewest) {
  const Registrations plan{.copies = 4, .each = 4, .best = {0, 3}};
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    WriteFile("vedo.res", RecordBytesOf("top", 500, 1, 1) + NumberedRecords(2, 10));
    ASSERT_TRUE(RegisterAtOnce(plan, {Path("vedo.res")}));
    const std::vector<std::string> records = RecordsOf(ReadFile("vedo.res"));
    ASSERT_EQ(records.size(), 10u);
    EXPECT_EQ(records[0], plan.Bytes(0, 3)) << "the best result is the holder";
    std::map<int, std::vector<int>> positions;
    ASSERT_TRUE(PositionsOf(plan, records, 1, positions)) << "old records left among the newest";
    for (int copy = 0; copy < plan.copies; ++copy) {
      // Present from some k on, in order: the copy's newest results.
      const std::vector<int>& at = positions[copy];
      int k = 1;
      while (k <= plan.each && at[k] == -1) ++k;
      for (; k < plan.each; ++k) {
        EXPECT_NE(at[k + 1], -1) << "copy " << copy << " lost result " << k + 1;
        EXPECT_LT(at[k], at[k + 1]) << "copy " << copy;
      }
    }
  }
}

// A copy that cannot have the register within its wait writes nothing, and
// says so; once the other lets go, registering goes on as usual.
TEST_F(SharedRegisterTest, ACopyThatCannotGetTheLockRegistersNothing) {
  WriteFile("vedo.res", NumberedRecords(1, 3));
  const int holder = ::open(Path("vedo.res").c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_EQ(::flock(holder, LOCK_EX), 0);
  const RegisterFailure failure =
      AddToRegister(Path("vedo.res"), Result("r4", 100, 4, -4), std::chrono::milliseconds(50));
  EXPECT_TRUE(failure.busy);
  EXPECT_EQ(failure.code, IoOk);
  EXPECT_EQ(ReadFile("vedo.res"), NumberedRecords(1, 3));
  EXPECT_EQ(Names(), std::vector<std::string>{"vedo.res"});

  ::close(holder);
  const RegisterFailure after = AddToRegister(Path("vedo.res"), Result("r4", 100, 4, -4));
  EXPECT_FALSE(after.busy);
  EXPECT_EQ(after.code, IoOk);
  EXPECT_EQ(ReadFile("vedo.res"), NumberedRecords(1, 4));
}

// Where /proc/self/fd is missing, the new version cannot be made unnamed;
// a process of its own mount namespace hides /proc to take that way.
bool HideProcFileDescriptors() {
  return ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
         ::mount("none", "/proc", "tmpfs", 0, nullptr) == 0 && ::access("/proc/self/fd", F_OK) != 0;
}

class KilledRegistrationTest : public SharedRegisterTest,
                               public ::testing::WithParamInterface<bool> {};

// Killed at random points while registering over and over, then registering
// once more: only the register is left, whole records, at most ten.
TEST_P(KilledRegistrationTest, LeavesOnlyTheRegister) {
  const bool withoutProc = GetParam();
  std::mt19937 random(18);
  std::uniform_int_distribution<int> delay(0, 4000);
  int strays = 0;
  constexpr int Kills = 150;
  for (int kill = 0; kill < Kills; ++kill) {
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      const char able = !withoutProc || HideProcFileDescriptors() ? 'y' : 'n';
      if (::write(ready[1], &able, 1) != 1 || able != 'y') ::_exit(1);
      for (std::uint16_t n = 1;; ++n) AddToRegister(Path("vedo.res"), Result("r", 100, n, n));
    }
    char able = 0;
    ::close(ready[1]);
    const bool read = ::read(ready[0], &able, 1) == 1;
    ::close(ready[0]);
    if (read && able == 'y') ::usleep(static_cast<useconds_t>(delay(random)));
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    if (able != 'y') GTEST_SKIP() << "/proc cannot be hidden here (a mount namespace needs root)";
    if (Names().size() > 1) ++strays;
  }
  RecordProperty("kills_that_left_a_temporary_file", strays);
  std::cout << strays << " of " << Kills << " kills left a temporary file beside the register\n";

  ASSERT_EQ(AddToRegister(Path("vedo.res"), Result("last", 100, 1, 1)).code, IoOk);
  EXPECT_EQ(Names(), std::vector<std::string>{"vedo.res"});
  const std::string file = ReadFile("vedo.res");
  EXPECT_EQ(file.size() % ResultRecordSize, 0u);
  EXPECT_LE(file.size(), 190u);
  EXPECT_EQ(file.substr(file.size() - ResultRecordSize), RecordBytesOf("last", 100, 1, 1));
}

INSTANTIATE_TEST_SUITE_P(ProcFileDescriptors, KilledRegistrationTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Hidden" : "There"; });

}  // namespace
}  // namespace vedo::results
