/*
 * Queries and removes files by path, reads the environment, and finds the program's data files.
 * The data search goes from the program's own path to its directory and on to a data directory,
 * which the current console can override. A failed step yields an empty string, which the next
 * step passes on.
 */
#include "platform/file_paths.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include "platform/console.h"

namespace vedo::platform {

namespace {

// A C string ends at its first zero byte, so such a name would otherwise reach the system calls
// cut short and mean another file.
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
  // A regular file gives 0x20 when it is writable and 0x21 when the access check fails for
  // whatever reason.
  if (::access(path.c_str(), W_OK) != 0) attributes |= ReadOnlyAttribute;
  return IoOk;
}

bool FileExists(std::string_view name) {
  if (name.empty() || HasZeroByte(name)) return false;
  std::error_code error;
  // The error argument keeps a failed query from throwing; it counts as no file.
  return std::filesystem::is_regular_file(std::filesystem::path(name), error);
}

IoCode EraseFile(std::string_view name) {
  if (HasZeroByte(name)) return IoFileNotFound;
  if (::unlink(std::string(name).c_str()) != 0) return IoCodeFromErrno(errno, IoOperation::Write);
  return IoOk;
}

std::string ProgramPath() {
  std::error_code error;
  const std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string() : path.string();
}

std::string ProgramDirectory() {
  return std::filesystem::path(ProgramPath()).parent_path().string();
}

std::string GetEnv(std::string_view name) {
  if (name.empty() || HasZeroByte(name)) return {};
  const char* value = std::getenv(std::string(name).c_str());
  return value ? std::string(value) : std::string();
}

std::vector<std::string> SplitPathList(std::string_view list) {
  std::vector<std::string> directories;
  // "/bin::/usr" gives "/bin" and "/usr"; a trailing colon leaves the list empty, which ends the
  // loop.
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
  return (std::filesystem::path(directory) / name).string();
}

std::string DataDirectory(std::string_view programDirectory) {
  // Asked before the empty check, so a console's directory holds even when the program's own is
  // unknown.
  if (const std::string_view given = CurrentConsole().DataDirectory(); !given.empty())
    return std::string(given);
  if (programDirectory.empty()) return {};
  return JoinPath(programDirectory, "../share/vedo");
}

std::string FindDataFile(std::string_view name, std::string_view programDirectory) {
  if (FileExists(name)) return std::string(name);
  const bool absolute = std::filesystem::path(name).is_absolute();
  if (const std::string data = DataDirectory(programDirectory); !absolute && !data.empty()) {
    const std::string staged = JoinPath(data, name);
    if (FileExists(staged)) return staged;
  }
  // A miss returns the name unchanged, so the result does not tell whether the file exists.
  return std::string(name);
}

std::string DataFilePath(std::string_view name) {
  return FindDataFile(name, ProgramDirectory());
}

}  // namespace vedo::platform
