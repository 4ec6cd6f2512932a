#include "platform/replacement_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <utility>

#include "platform/write_all.h"

namespace vedo::platform {

namespace {

// The permissions a new file gets from this process.
mode_t NewFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// The permissions for the new version, or false when a rename would not
// replace this file faithfully.
bool ModeForReplacing(const std::string& name, mode_t& mode) {
  struct stat info {};
  if (::lstat(name.c_str(), &info) != 0) {
    mode = NewFileMode();
    return errno == ENOENT;
  }
  if (!S_ISREG(info.st_mode) || info.st_nlink != 1 || info.st_uid != ::geteuid()) return false;
  mode = info.st_mode & 07777;
  return true;
}

std::string DirectoryOf(const std::string& name) {
  const std::filesystem::path directory = std::filesystem::path(name).parent_path();
  return directory.empty() ? std::string(".") : directory.string();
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

ReplacementFile::~ReplacementFile() {
  Abandon();
}

bool ReplacementFile::Begin(std::string_view name) {
  Abandon();
  if (name.empty() || name.find('\0') != std::string_view::npos) return false;
  name_ = std::string(name);
  mode_t mode = 0;
  if (!ModeForReplacing(name_, mode)) return false;
  std::string pattern = name_ + ".XXXXXX";
  const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
  if (fd < 0) return false;
  fd_ = fd;
  temporary_ = std::move(pattern);
  if (::fchmod(fd_, mode) != 0) {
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
  const int closed = ::close(std::exchange(fd_, -1));
  if (code == IoOk && closed != 0 && errno != EINTR)
    code = IoCodeFromErrno(errno, IoOperation::Close);
  if (code == IoOk && ::rename(temporary_.c_str(), name_.c_str()) != 0)
    code = IoCodeFromErrno(errno, IoOperation::Write);
  if (code != IoOk) {
    Abandon();
    return code;
  }
  temporary_.clear();
  FlushDirectory(name_);
  return IoOk;
}

void ReplacementFile::Abandon() {
  if (fd_ >= 0) ::close(std::exchange(fd_, -1));
  if (!temporary_.empty()) ::unlink(temporary_.c_str());
  temporary_.clear();
}

}  // namespace vedo::platform
