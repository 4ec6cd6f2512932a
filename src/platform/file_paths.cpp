#include "platform/file_paths.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace vedo::platform {

namespace {

bool HasZeroByte(std::string_view text) {
  return text.find('\0') != std::string_view::npos;
}

}  // namespace

IoCode GetFileAttributes(std::string_view name, std::uint8_t& attributes) {
  attributes = 0;
  if (HasZeroByte(name)) return IoFileNotFound;
  const std::string path(name);
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return IoCodeFromErrno(errno, IoOperation::Query);
  if (S_ISDIR(info.st_mode)) attributes |= DirectoryAttribute;
  if (S_ISREG(info.st_mode)) attributes |= ArchiveAttribute;
  if (::access(path.c_str(), W_OK) != 0) attributes |= ReadOnlyAttribute;
  return IoOk;
}

bool FileExists(std::string_view name) {
  if (name.empty() || HasZeroByte(name)) return false;
  const std::string path(name);
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::string ProgramPath() {
  std::string path(256, '\0');
  for (;;) {
    const ssize_t n = ::readlink("/proc/self/exe", path.data(), path.size());
    if (n < 0) return {};
    if (static_cast<std::size_t>(n) < path.size()) {
      path.resize(static_cast<std::size_t>(n));
      return path;
    }
    path.resize(path.size() * 2);
  }
}

std::string ProgramDirectory() {
  const std::string path = ProgramPath();
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return {};
  return slash == 0 ? std::string("/") : path.substr(0, slash);
}

std::string GetEnv(std::string_view name) {
  if (name.empty() || HasZeroByte(name)) return {};
  const char* value = std::getenv(std::string(name).c_str());
  return value ? std::string(value) : std::string();
}

std::vector<std::string> SplitPathList(std::string_view list) {
  std::vector<std::string> directories;
  while (!list.empty()) {
    const std::size_t colon = list.find(':');
    const std::string_view part = list.substr(0, colon);
    if (!part.empty()) directories.emplace_back(part);
    if (colon == std::string_view::npos) break;
    list.remove_prefix(colon + 1);
  }
  return directories;
}

std::string JoinPath(std::string_view directory, std::string_view name) {
  std::string path(directory);
  if (!path.empty() && path.back() != '/') path += '/';
  path += name;
  return path;
}

std::string FindDataFile(std::string_view name, std::string_view programDirectory) {
  if (FileExists(name)) return std::string(name);
  const bool absolute = !name.empty() && name.front() == '/';
  if (!absolute && !programDirectory.empty()) {
    const std::string staged = JoinPath(JoinPath(programDirectory, "../share/vedo"), name);
    if (FileExists(staged)) return staged;
  }
  return std::string(name);
}

std::string DataFilePath(std::string_view name) {
  return FindDataFile(name, ProgramDirectory());
}

}  // namespace vedo::platform
