#include "platform/lock_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <climits>
#include <ctime>
#include <filesystem>
#include <utility>

#include "platform/write_all.h"

namespace vedo::platform {

namespace {

constexpr std::chrono::milliseconds LockRetry{10};
// More than any holder writes; a longer text names no holder.
constexpr std::size_t LongestText = 2 * HOST_NAME_MAX + 32;

bool ProcessAlive(long pid) {
  if (pid <= 0 || pid > INT_MAX) return false;
  return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

std::chrono::seconds AgeOf(const struct stat& info) {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  const auto modified = std::chrono::seconds(info.st_mtim.tv_sec);
  return std::chrono::duration_cast<std::chrono::seconds>(now - modified);
}

// A lock file that is there, as it is now: its identity and what it says.
// It is kept open while it is judged, so that its inode number cannot pass
// to a new lock file meanwhile.
struct Found {
  Found() = default;
  Found(const Found&) = delete;
  Found& operator=(const Found&) = delete;
  ~Found() {
    if (fd >= 0) ::close(fd);
  }
  bool there = false;
  int fd = -1;
  dev_t device = 0;
  ino_t inode = 0;
  LockFileState state;
};

void Inspect(const std::string& path, Found& found) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    // Something there that cannot be read (a link, another's private file)
    // is a lock nobody can judge: only its age can end it.
    struct stat info {};
    if (errno == ENOENT || ::lstat(path.c_str(), &info) != 0) return;
    found.there = true;
    found.device = info.st_dev;
    found.inode = info.st_ino;
    found.state.age = AgeOf(info);
    return;
  }
  struct stat info {};
  std::string text(LongestText + 1, '\0');
  const ssize_t n = ::fstat(fd, &info) == 0 ? ::read(fd, text.data(), text.size()) : -1;
  found.fd = fd;
  found.there = true;
  found.device = info.st_dev;
  found.inode = info.st_ino;
  found.state.age = AgeOf(info);
  if (n > 0 && static_cast<std::size_t>(n) <= LongestText) {
    text.resize(static_cast<std::size_t>(n));
    found.state.holder = ParseLockHolder(text);
  }
  if (found.state.holder && found.state.holder->host == OwnHost())
    found.state.holderAlive = ProcessAlive(found.state.holder->pid);
}

// Moves a lock file judged stale out of the way, so that only that file is
// removed even when another copy took it over in the meantime: the file
// moved is looked at again, and one that is not the stale one is put back.
// False when it could not be moved (another's file in a sticky directory).
bool Displace(const std::string& path, const Found& stale) {
  const std::string aside = path + ".stale-" + std::to_string(::getpid());
  if (::rename(path.c_str(), aside.c_str()) != 0) return false;
  struct stat moved {};
  if (::lstat(aside.c_str(), &moved) == 0 &&
      (moved.st_dev != stale.device || moved.st_ino != stale.inode))
    ::link(aside.c_str(), path.c_str());
  ::unlink(aside.c_str());
  return true;
}

// Where a holder writes its lock file before linking it into place.
std::string StagingName(const std::string& path, const LockHolder& holder) {
  return path + "." + holder.host + "." + std::to_string(holder.pid);
}

// Removes what holders of this host that were killed while making a lock
// file left of it.
void RemoveDeadStagings(const std::string& path, const std::string& host) {
  const std::filesystem::path lock(path);
  const std::string directory = lock.has_parent_path() ? lock.parent_path().string() : ".";
  const std::string prefix = lock.filename().string() + "." + host + ".";
  DIR* listing = ::opendir(directory.c_str());
  if (!listing) return;
  while (const dirent* entry = ::readdir(listing)) {
    const std::string_view name(entry->d_name);
    if (!name.starts_with(prefix)) continue;
    const std::string_view digits = name.substr(prefix.size());
    long pid = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), pid);
    if (error != std::errc() || end != digits.data() + digits.size() || ProcessAlive(pid)) continue;
    struct stat info {};
    if (::fstatat(::dirfd(listing), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 &&
        S_ISREG(info.st_mode) && info.st_uid == ::geteuid())
      ::unlinkat(::dirfd(listing), entry->d_name, 0);
  }
  ::closedir(listing);
}

}  // namespace

std::string LockHolderText(const LockHolder& holder) {
  return std::to_string(holder.pid) + " " + holder.host + "\n";
}

std::optional<LockHolder> ParseLockHolder(std::string_view text) {
  if (text.empty() || text.back() != '\n') return std::nullopt;
  text.remove_suffix(1);
  const std::size_t blank = text.find(' ');
  if (blank == std::string_view::npos || blank == 0) return std::nullopt;
  LockHolder holder;
  const auto [end, error] = std::from_chars(text.data(), text.data() + blank, holder.pid);
  if (error != std::errc() || end != text.data() + blank || holder.pid <= 0) return std::nullopt;
  holder.host = std::string(text.substr(blank + 1));
  if (holder.host.empty() || holder.host.find_first_of(" \n") != std::string::npos)
    return std::nullopt;
  return holder;
}

bool MayTakeOverLock(const LockFileState& state, std::string_view ownHost) {
  if (state.age >= LockFileTakeOverAge) return true;
  if (!state.holder) return state.age >= NamelessLockTakeOverAge;
  return state.holder && state.holder->host == ownHost && !state.holderAlive;
}

std::string OwnHost() {
  char name[HOST_NAME_MAX + 1] = {};
  if (::gethostname(name, sizeof name - 1) != 0 || name[0] == '\0') return "localhost";
  std::string host(name);
  std::replace_if(host.begin(), host.end(), [](char c) { return c == ' ' || c == '\n'; }, '_');
  return host;
}

bool PauseForLock(std::chrono::steady_clock::time_point deadline) {
  const auto left = deadline - std::chrono::steady_clock::now();
  if (left <= left.zero()) return false;
  const auto pause = std::min<std::chrono::nanoseconds>(left, LockRetry);
  const timespec sleep{0, static_cast<long>(pause.count())};
  ::nanosleep(&sleep, nullptr);
  return true;
}

LockFile::LockFile(LockFile&& other) noexcept
    : path_(std::exchange(other.path_, {})), fd_(std::exchange(other.fd_, -1)) {}

LockFile& LockFile::operator=(LockFile&& other) noexcept {
  if (this != &other) {
    Release();
    path_ = std::exchange(other.path_, {});
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

LockFile::~LockFile() {
  Release();
}

LockFileResult LockFile::Take(const std::string& path, std::chrono::milliseconds wait) {
  Release();
  const auto deadline = std::chrono::steady_clock::now() + wait;
  const LockHolder self{::getpid(), OwnHost()};
  // The lock file is written whole under a name of this holder's own
  // (O_CREAT | O_EXCL) and then linked to the lock's name, which fails as
  // O_EXCL does where one is there: so a lock file always names its holder,
  // even when its maker is killed while making it.
  const std::string staging = StagingName(path, self);
  ::unlink(staging.c_str());
  RemoveDeadStagings(path, self.host);
  const int fd =
      ::open(staging.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) return LockFileResult::Unavailable;
  const std::string text = LockHolderText(self);
  std::size_t done = 0;
  if (WriteAll(fd, text.data(), text.size(), done) != IoOk) {
    ::unlink(staging.c_str());
    ::close(fd);
    return LockFileResult::Unavailable;
  }
  LockFileResult result = LockFileResult::Busy;
  for (;;) {
    const int linked = ::link(staging.c_str(), path.c_str());
    const int error = errno;
    struct stat made {};
    // Over NFS a link that was made can be reported as failed: the count
    // of names tells.
    if (linked == 0 || (error != EEXIST && ::fstat(fd, &made) == 0 && made.st_nlink == 2)) {
      result = LockFileResult::Taken;
      break;
    }
    if (error == EINTR) continue;
    if (error != EEXIST) {
      result = LockFileResult::Unavailable;
      break;
    }
    Found found;
    Inspect(path, found);
    if (!found.there) continue;
    if (MayTakeOverLock(found.state, self.host) && Displace(path, found)) continue;
    if (!PauseForLock(deadline)) break;
  }
  ::unlink(staging.c_str());
  if (result != LockFileResult::Taken) {
    ::close(fd);
    return result;
  }
  // Flushed, so that copies on other hosts read the holder at once.
  ::fsync(fd);
  path_ = path;
  fd_ = fd;
  return result;
}

bool LockFile::WaitUntilFree(const std::string& path, std::chrono::milliseconds wait) {
  const auto deadline = std::chrono::steady_clock::now() + wait;
  for (;;) {
    Found found;
    Inspect(path, found);
    if (!found.there || MayTakeOverLock(found.state, OwnHost())) return true;
    if (!PauseForLock(deadline)) return false;
  }
}

void LockFile::Release() {
  if (path_.empty()) return;
  struct stat named {}, held {};
  if (::lstat(path_.c_str(), &named) == 0 && ::fstat(fd_, &held) == 0 &&
      named.st_dev == held.st_dev && named.st_ino == held.st_ino)
    ::unlink(path_.c_str());
  ::close(std::exchange(fd_, -1));
  path_.clear();
}

}  // namespace vedo::platform
