/*
 * Checks a lock kept as a file whose text names the holder by process number and host. The first
 * tests need no files: they parse that text and decide whether a lock may be taken over, given its
 * holder, whether the holder lives and how old the lock is. The others take, refuse, release and
 * take over real locks in a temporary directory. Where they list the directory they compare the
 * whole list, so a leftover file shows.
 */
#include "platform/lock_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <ctime>
#include <algorithm>
#include <optional>
#include <string>

#include "support/print_case.h"
#include "support/temp_dir.h"

namespace vedo::platform {
namespace {

using vedo::testing::PrintTo;

struct TextCase {
  const char* what;
  const char* text;
  // Also decides whether host is compared: for a text that names no holder the test returns before
  // looking at it.
  std::optional<long> pid;  // nothing: the text names no holder
  const char* host;
};

class LockHolderTextTest : public ::testing::TestWithParam<TextCase> {};

// The newline at the end marks the text as whole. "4711 classr" has a number and a host, but
// without the newline the host may be cut short, so it names nobody.
TEST_P(LockHolderTextTest, NamesAHolderOnlyWhenWholeAndWellFormed) {
  const TextCase& c = GetParam();
  const std::optional<LockHolder> holder = ParseLockHolder(c.text);
  ASSERT_EQ(holder.has_value(), c.pid.has_value()) << c.what;
  if (!holder) return;
  EXPECT_EQ(holder->pid, *c.pid);
  EXPECT_EQ(holder->host, c.host);
  EXPECT_EQ(LockHolderText(*holder), c.text) << "written as read";
}

INSTANTIATE_TEST_SUITE_P(
    Texts, LockHolderTextTest,
    ::testing::Values(TextCase{"a holder", "4711 classroom-3\n", 4711, "classroom-3"},
                      TextCase{"nothing written yet", "", std::nullopt, ""},
                      TextCase{"cut short", "4711 classr", std::nullopt, ""},
                      TextCase{"no host", "4711 \n", std::nullopt, ""},
                      TextCase{"no process", " classroom-3\n", std::nullopt, ""},
                      TextCase{"not a number", "47x1 classroom-3\n", std::nullopt, ""},
                      TextCase{"no process 0", "0 classroom-3\n", std::nullopt, ""},
                      TextCase{"a negative process", "-5 classroom-3\n", std::nullopt, ""},
                      TextCase{"more than one line", "4711 a\n12 b\n", std::nullopt, ""}));

struct TakeOverCase {
  const char* what;
  // Holds the named holder, whether its process lives, and the age of the lock, in that order.
  LockFileState state;
  bool takeOver;
};

class TakeOverTest : public ::testing::TestWithParam<TakeOverCase> {};

// Whether the process lives counts only for a holder on the asking host, "here": a process number
// from elsewhere cannot be looked up, so that lock stays held while fresh. Age overrides the rest:
// a minute is enough even against a living holder, ten seconds where no holder is named.
TEST_P(TakeOverTest, OnlyFromAHolderThatIsGoneOrAfterAWhile) {
  EXPECT_EQ(MayTakeOverLock(GetParam().state, "here"), GetParam().takeOver) << GetParam().what;
}

// Both have the same process number, so only the host tells them apart.
const LockHolder Here{10, "here"};
const LockHolder There{10, "there"};
constexpr std::chrono::seconds Fresh{5};
constexpr std::chrono::seconds TenSeconds{10};
constexpr std::chrono::seconds Minute{60};

INSTANTIATE_TEST_SUITE_P(
    States, TakeOverTest,
    ::testing::Values(
        TakeOverCase{"a living holder here", {Here, true, Fresh}, false},
        TakeOverCase{"a holder here that is gone", {Here, false, Fresh}, true},
        TakeOverCase{"a holder elsewhere", {There, false, Fresh}, false},
        TakeOverCase{"a holder elsewhere, a minute on", {There, true, Minute}, true},
        TakeOverCase{"a living holder here, a minute on", {Here, true, Minute}, true},
        TakeOverCase{"no holder named yet", {std::nullopt, true, Fresh}, false},
        TakeOverCase{"no holder named, ten seconds on", {std::nullopt, true, TenSeconds}, true},
        TakeOverCase{"no holder named, a minute on", {std::nullopt, true, Minute}, true}));

class LockFileTest : public vedo::testing::TempDirTest {};

TEST_F(LockFileTest, OneHolderAtATimeAndTheFileGoesWithIt) {
  LockFile first;
  ASSERT_EQ(first.Take(Path("f.lock"), std::chrono::milliseconds(0)), LockFileResult::Taken);
  EXPECT_EQ(ReadFile("f.lock"), LockHolderText({::getpid(), OwnHost()}));
  LockFile second;
  // A second lock object in the same process is refused like a stranger, and 30 milliseconds is
  // far too short for the lock to grow old enough to be taken over.
  EXPECT_EQ(second.Take(Path("f.lock"), std::chrono::milliseconds(30)), LockFileResult::Busy);
  EXPECT_FALSE(LockFile::WaitUntilFree(Path("f.lock"), std::chrono::milliseconds(30)));
  first.Release();
  EXPECT_EQ(Names(), std::vector<std::string>{});
  EXPECT_TRUE(LockFile::WaitUntilFree(Path("f.lock"), std::chrono::milliseconds(0)));
  EXPECT_EQ(second.Take(Path("f.lock"), std::chrono::milliseconds(0)), LockFileResult::Taken);
}

// A holder whose lock was taken over leaves the new holder's file alone.
TEST_F(LockFileTest, ALockTakenOverIsNotRemovedByItsOldHolder) {
  LockFile old;
  ASSERT_EQ(old.Take(Path("f.lock"), std::chrono::milliseconds(0)), LockFileResult::Taken);
  // The holder is this living process, so only age can free the lock: 61 seconds is just past the
  // minute.
  const timespec then{std::time(nullptr) - 61, 0};
  const timespec times[2] = {then, then};
  ASSERT_EQ(::utimensat(AT_FDCWD, Path("f.lock").c_str(), times, 0), 0);
  LockFile taker;
  ASSERT_EQ(taker.Take(Path("f.lock"), std::chrono::milliseconds(0)), LockFileResult::Taken);
  // Both locks write the same process number and host, so the text of the file cannot tell the old
  // holder that the file is no longer its own.
  old.Release();
  EXPECT_EQ(Names(), std::vector<std::string>{"f.lock"});
  taker.Release();
  EXPECT_EQ(Names(), std::vector<std::string>{});
}

// A holder killed while making its lock file leaves it under its own name,
// never as the lock: the next taker removes what dead holders of this host
// left, and leaves the living ones' alone.
TEST_F(LockFileTest, WhatKilledMakersLeftIsRemoved) {
  // Gives the number of a process that is surely gone. Without waitpid the child would stay in the
  // process table and could still pass for living.
  const pid_t gone = ::fork();
  if (gone == 0) ::_exit(0);
  ::waitpid(gone, nullptr, 0);
  const std::string host = OwnHost();
  // The name is the lock's path, the host and the process number. The next two files vary one part
  // each: process 1, which lives, and another host with the same dead number.
  WriteFile("f.lock." + host + "." + std::to_string(gone), "half");
  WriteFile("f.lock." + host + ".1", "living");
  WriteFile("f.lock.elsewhere.example." + std::to_string(gone), "another host's");
  LockFile lock;
  ASSERT_EQ(lock.Take(Path("f.lock"), std::chrono::milliseconds(0)), LockFileResult::Taken);
  std::vector<std::string> kept = {"f.lock", "f.lock." + host + ".1",
                                   "f.lock.elsewhere.example." + std::to_string(gone)};
  // Where the host's name falls in the order differs between machines, so the expected list is
  // sorted, not written in order.
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(Names(), kept);
}

TEST_F(LockFileTest, WhereNoFileCanBeMadeTheLockIsUnavailable) {
  LockFile lock;
  EXPECT_EQ(lock.Take(Path("missing/f.lock"), std::chrono::milliseconds(0)),
            LockFileResult::Unavailable);
}

}  // namespace
}  // namespace vedo::platform
