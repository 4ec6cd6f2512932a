/*
 * Wraps a Linux file descriptor in operations that answer with an IoCode. Open, Create and
 * OpenShared all end in Adopt, which accepts only regular files. Lock works in two layers, the
 * file's own lock first and then the console's lock across copies, and holds both or neither.
 * Close lets go of the locks while the descriptor is still open, because the console's unlock
 * needs it.
 */
#include "platform/byte_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <ctime>
#include <limits>
#include <string>
#include <utility>

#include "platform/console.h"
#include "platform/protected_links.h"
#include "platform/write_all.h"

namespace vedo::platform {

namespace {

int AccessFlags(FileAccess access) {
  switch (access) {
    case FileAccess::Write:
      return O_WRONLY;
    case FileAccess::ReadWrite:
      return O_RDWR;
    default:
      return O_RDONLY;
  }
}

// POSIX leaves the result of a larger read to the implementation, so Read caps each call at this
// and loops.
constexpr std::size_t LargestTransfer = SSIZE_MAX;

// A lock taken, held by another, or not to be had this way at all (a file
// system without it answers ENOLCK, EOPNOTSUPP or the like).
enum class LockTry { Taken, Held, Unsupported };

LockTry TryFlock(int fd, LockKind kind) {
  // LOCK_NB makes a held lock answer at once; the waiting and its deadline belong to LockThisFile.
  const int operation = (kind == LockKind::Shared ? LOCK_SH : LOCK_EX) | LOCK_NB;
  for (;;) {
    if (::flock(fd, operation) == 0) return LockTry::Taken;
    if (errno == EINTR) continue;
    return errno == EWOULDBLOCK ? LockTry::Held : LockTry::Unsupported;
  }
}

// A lock of the open file description, like flock's: not let go when this
// process closes another descriptor of the same file.
LockTry TryRecordLock(int fd, LockKind kind) {
  // Zeroed on purpose: start 0 and length 0 cover the whole file however far it grows, and
  // F_OFD_SETLK requires l_pid to be 0.
  struct flock region {};
  region.l_type = kind == LockKind::Shared ? F_RDLCK : F_WRLCK;
  region.l_whence = SEEK_SET;
  for (;;) {
    if (::fcntl(fd, F_OFD_SETLK, &region) == 0) return LockTry::Taken;
    if (errno == EINTR) continue;
    return errno == EAGAIN || errno == EACCES ? LockTry::Held : LockTry::Unsupported;
  }
}

}  // namespace

// The source is left with descriptor -1 and no console lock, so its destructor neither closes the
// file nor unlocks it a second time.
ByteFile::ByteFile(ByteFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      access_(other.access_),
      name_(std::move(other.name_)),
      lockFile_(std::move(other.lockFile_)),
      lockedAcrossCopies_(std::exchange(other.lockedAcrossCopies_, false)) {}

ByteFile& ByteFile::operator=(ByteFile&& other) noexcept {
  if (this != &other) {
    // The file held so far is closed first, or its descriptor would leak and its locks stay on.
    if (IsOpen()) Close();
    fd_ = std::exchange(other.fd_, -1);
    access_ = other.access_;
    name_ = std::move(other.name_);
    lockFile_ = std::move(other.lockFile_);
    lockedAcrossCopies_ = std::exchange(other.lockedAcrossCopies_, false);
  }
  return *this;
}

ByteFile::~ByteFile() {
  if (IsOpen()) Close();
}

IoCode ByteFile::Open(std::string_view name, FileAccess access) {
  return OpenWithFlags(name, AccessFlags(access), access);
}

IoCode ByteFile::Create(std::string_view name) {
  return OpenWithFlags(name, O_RDWR | O_CREAT | O_TRUNC, FileAccess::ReadWrite);
}

IoCode ByteFile::OpenShared(std::string_view name, SharedOpen how, SharedOpening& opening) {
  opening = {};
  const bool creating = how == SharedOpen::CreateNew;
  const int appending = how == SharedOpen::AppendOrCreate ? O_APPEND | O_CREAT : 0;
  // Neither O_NOFOLLOW nor O_EXCL takes a link: one there fails this open.
  const IoCode direct =
      OpenWithFlags(name, O_RDWR | O_NOFOLLOW | appending | (creating ? O_CREAT | O_EXCL : 0),
                    FileAccess::ReadWrite);
  // The direct open settles the usual case. Only when it fails is the name examined as a link, and
  // where there is none the first failure's code stands.
  if (direct == IoOk) {
    opening.created = creating;
    return IoOk;
  }
  if (IsOpen()) Close();
  // Without O_NONBLOCK, opening a pipe would wait for a writer.
  const FollowedLink followed =
      OpenFollowingLinks(name, O_RDWR | O_CLOEXEC | O_NONBLOCK | appending | (creating ? O_CREAT : 0));
  switch (followed.outcome) {
    case FollowedLink::NoLink:
      return direct;
    case FollowedLink::Refused:
      opening.refusedLink = true;
      opening.refusedInStickyDirectory = followed.refusal.inStickyDirectoryOpenToAll;
      return IoAccessDenied;
    case FollowedLink::Failed:
      return IoCodeFromErrno(followed.error, IoOperation::Open);
    case FollowedLink::Opened:
      break;
  }
  // The created flag stays false here even when CreateNew made the link's target, since it speaks
  // of a file made under the name itself.
  return Adopt(followed.fd, std::string(name), FileAccess::ReadWrite);
}

IoCode ByteFile::OpenWithFlags(std::string_view name, int flags, FileAccess access) {
  if (IsOpen()) Close();
  // As a C string the path would end at the zero byte and open a different, shorter name.
  if (name.find('\0') != std::string_view::npos) return IoFileNotFound;
  const std::string path(name);
  // Without O_NONBLOCK, opening a pipe would wait for a writer.
  const int fd = ::open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, 0666);
  if (fd < 0) return IoCodeFromErrno(errno, IoOperation::Open);
  return Adopt(fd, path, access);
}

// Owns the descriptor from the call on: each failing path closes it, and the members are set only
// once the file is accepted.
IoCode ByteFile::Adopt(int fd, std::string name, FileAccess access) {
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    // Kept before close, which may overwrite errno.
    const int error = errno;
    ::close(fd);
    return IoCodeFromErrno(error, IoOperation::Open);
  }
  if (!S_ISREG(info.st_mode)) {
    ::close(fd);
    return IoAccessDenied;
  }
  const int status = ::fcntl(fd, F_GETFL);
  if (status >= 0) ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK);
  fd_ = fd;
  access_ = access;
  name_ = std::move(name);
  return IoOk;
}

IoCode ByteFile::Close() {
  if (!IsOpen()) return IoFileNotOpen;
  if (std::exchange(lockedAcrossCopies_, false)) CurrentConsole().UnlockAcrossCopies(fd_);
  lockFile_.Release();
  // The member is -1 before the result is known, so a failed close is not repeated on a number the
  // system may have given to another file.
  const int result = ::close(std::exchange(fd_, -1));
  // After EINTR the descriptor is gone all the same on Linux.
  if (result != 0 && errno != EINTR) return IoCodeFromErrno(errno, IoOperation::Close);
  return IoOk;
}

IoCode ByteFile::Read(void* buffer, std::size_t count, std::size_t& done) {
  done = 0;
  if (!IsOpen()) return IoFileNotOpen;
  if (access_ == FileAccess::Write) return IoNotOpenForInput;
  auto* bytes = static_cast<char*>(buffer);
  // One read may bring fewer bytes than asked, so the loop runs until count is reached or 0 marks
  // the end. On a failure done keeps what came before it, which BufferedReader::Fill still hands
  // out.
  while (done < count) {
    const ssize_t n = ::read(fd_, bytes + done, std::min(count - done, LargestTransfer));
    if (n < 0) {
      if (errno == EINTR) continue;
      return IoCodeFromErrno(errno, IoOperation::Read);
    }
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  return IoOk;
}

IoCode ByteFile::Read(void* buffer, std::size_t count) {
  return ReadExactly(*this, buffer, count);
}

IoCode ByteFile::Write(const void* buffer, std::size_t count, std::size_t& done) {
  done = 0;
  if (!IsOpen()) return IoFileNotOpen;
  if (access_ == FileAccess::Read) return IoNotOpenForOutput;
  return WriteAll(fd_, buffer, count, done);
}

IoCode ByteFile::Write(const void* buffer, std::size_t count) {
  std::size_t done = 0;
  return Write(buffer, count, done);
}

IoCode ByteFile::Seek(std::uint64_t position) {
  if (!IsOpen()) return IoFileNotOpen;
  // Beyond this the cast to off_t could turn negative, so the position is refused with the code
  // for EINVAL.
  if (position > static_cast<std::uint64_t>(std::numeric_limits<off_t>::max())) {
    return IoCodeFromErrno(EINVAL, IoOperation::Seek);
  }
  if (::lseek(fd_, static_cast<off_t>(position), SEEK_SET) < 0) {
    return IoCodeFromErrno(errno, IoOperation::Seek);
  }
  return IoOk;
}

IoCode ByteFile::Position(std::uint64_t& position) const {
  position = 0;
  if (!IsOpen()) return IoFileNotOpen;
  // A move of 0 from the current place changes nothing and reports the offset.
  const off_t at = ::lseek(fd_, 0, SEEK_CUR);
  if (at < 0) return IoCodeFromErrno(errno, IoOperation::Seek);
  position = static_cast<std::uint64_t>(at);
  return IoOk;
}

bool ByteFile::Lock(LockKind kind, std::chrono::milliseconds wait) {
  if (!IsOpen()) return false;
  const auto deadline = std::chrono::steady_clock::now() + wait;
  // Taken again, the console's lock is given up first, as flock converts.
  if (std::exchange(lockedAcrossCopies_, false)) CurrentConsole().UnlockAcrossCopies(fd_);
  if (!LockThisFile(kind, deadline, wait)) return false;
  // The console's lock gets only the time left: of 500 ms, 200 spent on the file's own lock leave
  // 300. Past the deadline it is zero, not a negative wait.
  const auto left = std::max(std::chrono::steady_clock::duration::zero(),
                             deadline - std::chrono::steady_clock::now());
  lockedAcrossCopies_ = CurrentConsole().LockAcrossCopies(
      fd_, kind == LockKind::Exclusive, std::chrono::duration_cast<std::chrono::milliseconds>(left));
  // Without the console's lock the file's own is given back, so a false result leaves nothing
  // held.
  if (!lockedAcrossCopies_) UnlockThisFile();
  return lockedAcrossCopies_;
}

bool ByteFile::LockThisFile(LockKind kind, std::chrono::steady_clock::time_point deadline,
                            std::chrono::milliseconds wait) {
  // Only an unsupported kind leads on to the next. A lock held by another is tried again in the
  // same way until the deadline, because the next kind might be granted while the first is still
  // held.
  for (const auto tryLock : {TryFlock, TryRecordLock}) {
    for (;;) {
      const LockTry tried = tryLock(fd_, kind);
      if (tried == LockTry::Taken) return true;
      if (tried == LockTry::Unsupported) break;
      if (!PauseForLock(deadline)) return false;
    }
  }
  if (kind == LockKind::Shared) return LockFile::WaitUntilFree(LockFileName(), wait);
  return lockFile_.Take(LockFileName(), wait) != LockFileResult::Busy;
}

// Which kind was taken is not recorded, so all are let go; unlocking a flock or fcntl lock that is
// not held changes nothing.
void ByteFile::UnlockThisFile() {
  ::flock(fd_, LOCK_UN);
  struct flock region {};
  region.l_type = F_UNLCK;
  region.l_whence = SEEK_SET;
  ::fcntl(fd_, F_OFD_SETLK, &region);
  lockFile_.Release();
}

std::string ByteFile::LockFileName() const {
  constexpr std::string_view LockMark = ".vedo-lock";
  char target[PATH_MAX];
  // The kernel's link for the descriptor leads to the resolved path: a file opened as a.dat, a
  // link to /srv/b.dat, gets the lock file /srv/b.dat.vedo-lock.
  const std::string link = "/proc/self/fd/" + std::to_string(fd_);
  const ssize_t n = ::readlink(link.c_str(), target, sizeof target);
  constexpr std::string_view DeletedSuffix = " (deleted)";
  const std::string_view resolved(target, n > 0 ? static_cast<std::size_t>(n) : 0);
  // readlink cuts a long path without an error, so a full buffer counts as cut off. Linux adds the
  // suffix once the name is gone. In these cases the name as opened serves instead.
  const bool usable = n > 0 && n < static_cast<ssize_t>(sizeof target) && target[0] == '/' &&
                      !resolved.ends_with(DeletedSuffix);
  return (usable ? std::string(resolved) : name_) + std::string(LockMark);
}

bool ByteFile::IsNamed(std::string_view name) const {
  if (!IsOpen() || name.find('\0') != std::string_view::npos) return false;
  struct stat open {}, named {};
  // Device and inode are compared together, since inode numbers are unique only within one file
  // system.
  return ::fstat(fd_, &open) == 0 && ::stat(std::string(name).c_str(), &named) == 0 &&
         open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

IoCode ByteFile::Size(std::uint64_t& size) const {
  size = 0;
  if (!IsOpen()) return IoFileNotOpen;
  struct stat info {};
  // Asking fstat leaves the file position alone, which a seek to the end would not.
  if (::fstat(fd_, &info) != 0) return IoCodeFromErrno(errno, IoOperation::Query);
  size = static_cast<std::uint64_t>(info.st_size);
  return IoOk;
}

}  // namespace vedo::platform
