/*
 * Judges symbolic links by who could have made them, and opens what they lead to only as far as
 * each link passes. LinkAt looks at a single name by its path and merely reports;
 * OpenFollowingLinks walks the chain through held descriptors, one link a round. Both leave the
 * decision to MayFollowLink, and a Place carries the directory and name from one round to the
 * next.
 */
#include "platform/protected_links.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <filesystem>
#include <string>
#include <utility>

namespace vedo::platform {

namespace {

// As many links as a chain may have, as the kernel allows.
constexpr int LongestChain = 40;

// Both bits must be set: 01777 passes, while 0777 lacks the sticky bit and 01770 the write bit for
// others.
bool InStickyDirectoryOpenToAll(mode_t directoryMode) {
  constexpr mode_t StickyOpenToAll = S_ISVTX | S_IWOTH;
  return (directoryMode & StickyOpenToAll) == StickyOpenToAll;
}

// A directory and a name in it, held open so that what is judged is what
// is opened.
struct Place {
  Place() = default;
  Place(const Place&) = delete;
  Place& operator=(const Place&) = delete;
  ~Place() {
    if (directory >= 0) ::close(directory);
  }
  int directory = -1;
  std::string name;
};

// The place a path names, relative to from (a directory or AT_FDCWD).
bool Locate(int from, const std::filesystem::path& path, Place& place) {
  const std::filesystem::path parent = path.parent_path();
  const std::string directory = parent.empty() ? std::string(".") : parent.string();
  const int fd = ::openat(from, directory.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  // The old directory is closed only after the new one is open, because from may be that very
  // descriptor; a failed open leaves the place as it was.
  if (place.directory >= 0) ::close(place.directory);
  place.directory = fd;
  place.name = path.filename().string();
  return true;
}

FollowedLink Failure(int error) {
  return {.outcome = FollowedLink::Failed, .error = error};
}

}  // namespace

bool MayFollowLink(const LinkOwners& owners) {
  constexpr uid_t Superuser = 0;
  const auto trusted = [&](uid_t user) { return user == owners.follower || user == Superuser; };
  if (trusted(owners.link)) return true;
  // Another user's link can pass only here: with follower 1000 and a directory owned by 1000, mode
  // 0755 lets a link of user 1001 through and 0775 does not, since a group member could have made
  // it.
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
  refusal.inStickyDirectoryOpenToAll = InStickyDirectoryOpenToAll(directory.st_mode);
  return LinkAtName::Protected;
}

FollowedLink OpenFollowingLinks(std::string_view name, int flags) {
  if (name.empty() || name.find('\0') != std::string_view::npos) return {};
  Place place;
  if (!Locate(AT_FDCWD, std::filesystem::path(std::string(name)), place)) return {};
  for (int followed = 0; followed < LongestChain; ++followed) {
    // The link itself, held, then judged and read.
    const int link = ::openat(place.directory, place.name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
    // On the first round any failure to open the name counts as no link there; later a link has
    // already been followed, so the error is the result.
    if (link < 0) return followed == 0 ? FollowedLink{} : Failure(errno);
    struct stat linkInfo {}, directoryInfo {};
    if (::fstatat(link, "", &linkInfo, AT_EMPTY_PATH | AT_SYMLINK_NOFOLLOW) != 0 ||
        !S_ISLNK(linkInfo.st_mode)) {
      ::close(link);
      if (followed == 0) return {};
      // Something else took the link's place: opened without following.
      const int fd = ::openat(place.directory, place.name.c_str(), flags | O_NOFOLLOW, 0666);
      return fd >= 0 ? FollowedLink{.outcome = FollowedLink::Opened, .fd = fd} : Failure(errno);
    }
    if (::fstat(place.directory, &directoryInfo) != 0) {
      ::close(link);
      return {.outcome = FollowedLink::Refused};
    }
    if (!MayFollowLink({.follower = ::geteuid(),
                        .link = linkInfo.st_uid,
                        .directory = directoryInfo.st_uid,
                        .directoryMode = directoryInfo.st_mode})) {
      ::close(link);
      return {.outcome = FollowedLink::Refused,
              .refusal = {InStickyDirectoryOpenToAll(directoryInfo.st_mode)}};
    }
    char target[PATH_MAX];
    const ssize_t length = ::readlinkat(link, "", target, sizeof target);
    // Kept before the close, which may set errno itself.
    const int readError = errno;
    ::close(link);
    // readlinkat cuts off a long target silently, so a full buffer may hold only part of it and is
    // refused.
    if (length <= 0 || length >= static_cast<ssize_t>(sizeof target))
      return Failure(length < 0 ? readError : ENAMETOOLONG);
    const std::filesystem::path next(std::string(target, static_cast<std::size_t>(length)));
    // A relative target counts from the directory of the link: for a link in /a/b to ../c/f the
    // place becomes /a/b/../c with the name f.
    if (!Locate(next.is_absolute() ? AT_FDCWD : place.directory, next, place))
      return Failure(errno);
    const int fd = ::openat(place.directory, place.name.c_str(), flags | O_NOFOLLOW, 0666);
    if (fd >= 0) return {.outcome = FollowedLink::Opened, .fd = fd};
    // O_NOFOLLOW makes the open fail with ELOOP when the last name is itself a link; that error
    // alone starts another round, where the new link is judged before it is read.
    if (errno != ELOOP) return Failure(errno);
  }
  return Failure(ELOOP);
}

}  // namespace vedo::platform
