/*
 * Judges a symbolic link in two steps: LinkAt collects owners and mode from the file system, and
 * MayFollowLink decides from those values alone.
 */
#include "platform/protected_links.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace vedo::platform {

bool MayFollowLink(const LinkOwners& owners) {
  // Both bits must be set for the rule to apply: with mode 01777, follower 1000, link owner 1001
  // and directory owner 0 the answer is no; with 0755 it is yes.
  constexpr mode_t kShared = S_ISVTX | S_IWOTH;
  return owners.link == owners.follower || (owners.directoryMode & kShared) != kShared ||
         owners.link == owners.directory;
}

LinkAtName LinkAt(std::string_view name) {
  if (name.empty() || name.find('\0') != std::string_view::npos) return LinkAtName::None;
  const std::string path(name);
  struct stat link {};
  // lstat describes the link itself, where stat would describe its target.
  if (::lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) return LinkAtName::None;
  const std::filesystem::path parent = std::filesystem::path(path).parent_path();
  const std::string directoryName = parent.empty() ? std::string(".") : parent.string();
  struct stat directory {};
  if (::stat(directoryName.c_str(), &directory) != 0) return LinkAtName::Protected;
  const bool followable = MayFollowLink({.follower = ::geteuid(),
                                         .link = link.st_uid,
                                         .directory = directory.st_uid,
                                         .directoryMode = directory.st_mode});
  return followable ? LinkAtName::Followable : LinkAtName::Protected;
}

}  // namespace vedo::platform
