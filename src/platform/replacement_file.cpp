#include "platform/replacement_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <utility>

#include "platform/console.h"
#include "platform/write_all.h"

namespace vedo::platform {

namespace {

// What follows the file's own name in its temporary file's: the mark, then
// six letters and digits (mkostemp's own choice of characters).
constexpr std::string_view TemporaryMark = ".vedo-new-";
constexpr std::size_t ChosenLength = 6;
constexpr std::string_view ChosenCharacters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

// The part of the file's own name that its temporary file's name begins
// with: all of it, or as much as leaves room for the mark and the letters
// within the longest name the directory takes, so that a name that is
// legal never gets a temporary file whose name is not.
std::string_view TemporaryBase(const std::string& directory, std::string_view base) {
  long longest = ::pathconf(directory.c_str(), _PC_NAME_MAX);
  if (longest <= 0) longest = NAME_MAX;
  const std::size_t room =
      static_cast<std::size_t>(longest) - TemporaryMark.size() - ChosenLength;
  return base.substr(0, std::min(base.size(), room));
}

bool IsTemporaryNameOf(std::string_view entry, std::string_view base) {
  if (entry.size() != base.size() + TemporaryMark.size() + ChosenLength) return false;
  if (entry.substr(0, base.size()) != base) return false;
  entry.remove_prefix(base.size());
  if (entry.substr(0, TemporaryMark.size()) != TemporaryMark) return false;
  entry.remove_prefix(TemporaryMark.size());
  return entry.find_first_not_of(ChosenCharacters) == std::string_view::npos;
}

// The permissions a new file gets from this process.
mode_t NewFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// What the new version takes over from the old one.
struct Likeness {
  mode_t mode = 0;
  bool oldVersion = false;
  gid_t group = 0;
};

// The permissions and group for the new version, or false when a rename
// would not replace this file faithfully.
bool LikenessForReplacing(const std::string& name, Likeness& likeness) {
  struct stat info {};
  if (::lstat(name.c_str(), &info) != 0) {
    likeness.mode = NewFileMode();
    return errno == ENOENT;
  }
  if (!S_ISREG(info.st_mode) || info.st_nlink != 1 || info.st_uid != ::geteuid()) return false;
  likeness = {info.st_mode & 07777, true, info.st_gid};
  return true;
}

std::string DirectoryOf(const std::string& name) {
  const std::filesystem::path directory = std::filesystem::path(name).parent_path();
  return directory.empty() ? std::string(".") : directory.string();
}

// The name of an open file by which it can be linked into a directory.
std::string OpenFileLink(int fd) {
  return "/proc/self/fd/" + std::to_string(fd);
}

// A file in the directory that has no name yet, so that nothing is left of
// it when the program is killed before the new version is complete; -1
// where the file system or the system cannot give one a name later.
int OpenUnnamed(const std::string& directory) {
  const int fd = ::open(directory.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
  if (fd < 0) return -1;
  if (::access(OpenFileLink(fd).c_str(), F_OK) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// Whether a file of this name, the last part of the path, can be made in
// the directory.
bool NameFits(const std::string& directory, const std::string& name) {
  const long longest = ::pathconf(directory.c_str(), _PC_NAME_MAX);
  const std::size_t slash = name.rfind('/');
  const std::size_t length = slash == std::string::npos ? name.size() : name.size() - slash - 1;
  return longest > 0 && length <= static_cast<std::size_t>(longest);
}

// Marks a temporary file as being written for as long as it is open: a lock
// of its own open file, flock's or else fcntl's, which RemoveLeftoverVersions
// tries for.
void HoldWhileWriting(int fd) {
  if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return;
  struct flock region {};
  region.l_type = F_WRLCK;
  region.l_whence = SEEK_SET;
  ::fcntl(fd, F_OFD_SETLK, &region);
}

enum class Writer { None, Writing, Unknown };

// Whether a program is writing the temporary file open at fd, by the lock
// its writer holds.
Writer WriterOf(int fd) {
  if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return Writer::None;
  if (errno == EWOULDBLOCK) return Writer::Writing;
  struct flock region {};
  region.l_type = F_RDLCK;
  region.l_whence = SEEK_SET;
  if (::fcntl(fd, F_OFD_SETLK, &region) == 0) return Writer::None;
  return errno == EAGAIN || errno == EACCES ? Writer::Writing : Writer::Unknown;
}

bool OlderThan(const struct stat& info, std::chrono::milliseconds age) {
  const auto modified = std::chrono::seconds(info.st_mtim.tv_sec) +
                        std::chrono::nanoseconds(info.st_mtim.tv_nsec);
  return std::chrono::system_clock::now().time_since_epoch() - modified > age;
}

// Whether the leftover open at fd, with this identity, may be removed.
bool Abandoned(int fd, const struct stat& entry, std::chrono::milliseconds olderThan) {
  struct stat open {};
  if (::fstat(fd, &open) != 0 || open.st_dev != entry.st_dev || open.st_ino != entry.st_ino)
    return false;
  switch (WriterOf(fd)) {
    case Writer::None:
      return true;
    case Writer::Writing:
      return false;
    case Writer::Unknown:
      break;
  }
  return OlderThan(open, olderThan);
}

// Gives the unnamed file a free name beside the file it replaces; name
// comes as the pattern, its last characters to be chosen.
IoCode NameUnnamed(int fd, std::string& name) {
  name.resize(name.size() - ChosenLength);
  const std::size_t base = name.size();
  std::minstd_rand random(std::random_device{}());
  for (int attempt = 0; attempt < 100; ++attempt) {
    name.resize(base);
    for (std::size_t i = 0; i < ChosenLength; ++i)
      name += ChosenCharacters[random() % ChosenCharacters.size()];
    if (::linkat(AT_FDCWD, OpenFileLink(fd).c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) ==
        0)
      return IoOk;
    if (errno != EEXIST) break;
  }
  return IoCodeFromErrno(errno, IoOperation::Write);
}

// So that the rename itself survives a crash. A directory that cannot be
// flushed loses nothing that was there before, so a failure is not reported.
void FlushDirectory(const std::string& name) {
  const int fd = ::open(DirectoryOf(name).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

void RemoveLeftoverVersions(std::string_view name, std::chrono::milliseconds olderThan) {
  if (name.empty() || name.find('\0') != std::string_view::npos) return;
  const std::string path(name);
  const std::string directory = DirectoryOf(path);
  const std::string fileName = std::filesystem::path(path).filename().string();
  const std::string_view base = TemporaryBase(directory, fileName);
  DIR* listing = ::opendir(directory.c_str());
  if (!listing) return;
  const int directoryFd = ::dirfd(listing);
  while (const dirent* entry = ::readdir(listing)) {
    if (!IsTemporaryNameOf(entry->d_name, base)) continue;
    struct stat info {};
    if (::fstatat(directoryFd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (!S_ISREG(info.st_mode) || info.st_nlink != 1 || info.st_uid != ::geteuid()) continue;
    const int fd = ::openat(directoryFd, entry->d_name,
                            O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    // Removed while locked here, so that no writer can start on it between.
    if (Abandoned(fd, info, olderThan)) ::unlinkat(directoryFd, entry->d_name, 0);
    ::close(fd);
  }
  ::closedir(listing);
}

ReplacementFile::~ReplacementFile() {
  Abandon();
}

bool ReplacementFile::Begin(std::string_view name) {
  Abandon();
  if (name.empty() || name.find('\0') != std::string_view::npos) return false;
  name_ = std::string(name);
  Likeness likeness;
  if (!LikenessForReplacing(name_, likeness)) return false;
  // An unnamed file where one can be had and named beside this one later;
  // otherwise a named one from the start.
  const std::string directory = DirectoryOf(name_);
  const std::string base = std::filesystem::path(name_).filename().string();
  std::string pattern = name_.substr(0, name_.size() - base.size()) +
                        std::string(TemporaryBase(directory, base)) + std::string(TemporaryMark) +
                        std::string(ChosenLength, 'X');
  if (NameFits(directory, pattern)) fd_ = OpenUnnamed(directory);
  unnamed_ = fd_ >= 0;
  if (!unnamed_) fd_ = ::mkostemp(pattern.data(), O_CLOEXEC);
  if (fd_ < 0) return false;
  HoldWhileWriting(fd_);
  temporary_ = std::move(pattern);
  oldVersion_ = likeness.oldVersion;
  // The group first: changing it may clear the set-group-ID bit.
  if ((likeness.oldVersion && ::fchown(fd_, static_cast<uid_t>(-1), likeness.group) != 0) ||
      ::fchmod(fd_, likeness.mode) != 0) {
    Abandon();
    return false;
  }
  return true;
}

IoCode ReplacementFile::Write(const void* buffer, std::size_t count) {
  if (fd_ < 0) return IoFileNotOpen;
  std::size_t done = 0;
  return WriteAll(fd_, buffer, count, done);
}

IoCode ReplacementFile::Commit() {
  if (fd_ < 0) return IoFileNotOpen;
  IoCode code = IoOk;
  if (::fsync(fd_) != 0) code = IoCodeFromErrno(errno, IoOperation::Write);
  if (code == IoOk && unnamed_) {
    code = NameUnnamedInPlace();
  } else if (code == IoOk) {
    // Closed before it takes the place, so that a failure of the close (a
    // write the file system could not make) still leaves the old version.
    const int closed = ::close(std::exchange(fd_, -1));
    if (closed != 0 && errno != EINTR) code = IoCodeFromErrno(errno, IoOperation::Close);
    if (code == IoOk && ::rename(temporary_.c_str(), name_.c_str()) != 0)
      code = IoCodeFromErrno(errno, IoOperation::Write);
  }
  if (code != IoOk) {
    Abandon();
    return code;
  }
  if (fd_ >= 0) ::close(std::exchange(fd_, -1));
  unnamed_ = false;
  temporary_.clear();
  FlushDirectory(name_);
  // Where the device could not save it, the version in place is lost as
  // on a full disk.
  return CurrentConsole().FilesChanged() ? IoOk : IoWriteError;
}

IoCode ReplacementFile::NameUnnamedInPlace() {
  // No old version to replace: the file's own name, and no other at any
  // moment. One made there meanwhile is replaced as an old version.
  if (!oldVersion_) {
    if (::linkat(AT_FDCWD, OpenFileLink(fd_).c_str(), AT_FDCWD, name_.c_str(),
                 AT_SYMLINK_FOLLOW) == 0)
      return IoOk;
    if (errno != EEXIST) return IoCodeFromErrno(errno, IoOperation::Write);
  }
  // A name of its own only for the moment between the link and the rename,
  // the file still open with its lock held.
  if (const IoCode code = NameUnnamed(fd_, temporary_); code != IoOk) return code;
  unnamed_ = false;
  if (::rename(temporary_.c_str(), name_.c_str()) != 0)
    return IoCodeFromErrno(errno, IoOperation::Write);
  return IoOk;
}

void ReplacementFile::Abandon() {
  if (fd_ >= 0) ::close(std::exchange(fd_, -1));
  if (!temporary_.empty() && !unnamed_) ::unlink(temporary_.c_str());
  unnamed_ = false;
  temporary_.clear();
}

}  // namespace vedo::platform
