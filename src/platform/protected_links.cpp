#include "platform/protected_links.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace vedo::platform {

bool MayFollowLink(const LinkOwners& owners) {
  constexpr uid_t kSuperuser = 0;
  const auto trusted = [&](uid_t user) { return user == owners.follower || user == kSuperuser; };
  if (trusted(owners.link)) return true;
  const bool othersMayWrite = (owners.directoryMode & (S_IWGRP | S_IWOTH)) != 0;
  return !othersMayWrite && trusted(owners.directory);
}

LinkAtName LinkAt(std::string_view name) {
  LinkRefusal refusal;
  return LinkAt(name, refusal);
}

LinkAtName LinkAt(std::string_view name, LinkRefusal& refusal) {
  refusal = {};
  if (name.empty() || name.find('\0') != std::string_view::npos) return LinkAtName::None;
  const std::string path(name);
  struct stat link {};
  if (::lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) return LinkAtName::None;
  const std::filesystem::path parent = std::filesystem::path(path).parent_path();
  const std::string directoryName = parent.empty() ? std::string(".") : parent.string();
  struct stat directory {};
  if (::stat(directoryName.c_str(), &directory) != 0) return LinkAtName::Protected;
  const bool followable = MayFollowLink({.follower = ::geteuid(),
                                         .link = link.st_uid,
                                         .directory = directory.st_uid,
                                         .directoryMode = directory.st_mode});
  if (followable) return LinkAtName::Followable;
  constexpr mode_t kStickyOpenToAll = S_ISVTX | S_IWOTH;
  refusal.inStickyDirectoryOpenToAll = (directory.st_mode & kStickyOpenToAll) == kStickyOpenToAll;
  return LinkAtName::Protected;
}

}  // namespace vedo::platform
