#include "platform/byte_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <limits>
#include <string>
#include <utility>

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

constexpr std::size_t kLargestTransfer = SSIZE_MAX;

}  // namespace

ByteFile::ByteFile(ByteFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), access_(other.access_) {}

ByteFile& ByteFile::operator=(ByteFile&& other) noexcept {
  if (this != &other) {
    if (IsOpen()) Close();
    fd_ = std::exchange(other.fd_, -1);
    access_ = other.access_;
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

IoCode ByteFile::OpenWithFlags(std::string_view name, int flags, FileAccess access) {
  if (IsOpen()) Close();
  if (name.find('\0') != std::string_view::npos) return IoFileNotFound;
  const std::string path(name);
  // Without O_NONBLOCK, opening a pipe would wait for a writer.
  const int fd = ::open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, 0666);
  if (fd < 0) return IoCodeFromErrno(errno, IoOperation::Open);
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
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
  return IoOk;
}

IoCode ByteFile::Close() {
  if (!IsOpen()) return IoFileNotOpen;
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
  while (done < count) {
    const ssize_t n = ::read(fd_, bytes + done, std::min(count - done, kLargestTransfer));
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
  std::size_t done = 0;
  const IoCode code = Read(buffer, count, done);
  if (code != IoOk) return code;
  return done == count ? IoOk : IoReadError;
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
  const off_t at = ::lseek(fd_, 0, SEEK_CUR);
  if (at < 0) return IoCodeFromErrno(errno, IoOperation::Seek);
  position = static_cast<std::uint64_t>(at);
  return IoOk;
}

IoCode ByteFile::Size(std::uint64_t& size) const {
  size = 0;
  if (!IsOpen()) return IoFileNotOpen;
  struct stat info {};
  if (::fstat(fd_, &info) != 0) return IoCodeFromErrno(errno, IoOperation::Query);
  size = static_cast<std::uint64_t>(info.st_size);
  return IoOk;
}

}  // namespace vedo::platform
