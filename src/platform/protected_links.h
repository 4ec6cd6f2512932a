// Whether a symbolic link may be followed: only where no other user could
// have planted it to lead us to a file of ours. That is a link of the
// follower's own or of the superuser, or one in a directory that nobody but
// its owner may write to (no write bit for the group or the others) and
// whose owner is the follower or the superuser. Stricter than the Linux
// kernel's rule for protected links, which covers sticky directories open
// to all (/tmp) only: a directory open to all without the sticky bit, or
// one a group may write to, lets others plant links just as well.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string_view>

namespace vedo::platform {

struct LinkOwners {
  uid_t follower = 0;  // the user who would follow the link (effective)
  uid_t link = 0;      // the link's owner
  uid_t directory = 0;  // the owner of the directory that holds the link
  mode_t directoryMode = 0;
};

bool MayFollowLink(const LinkOwners& owners);

enum class LinkAtName : std::uint8_t {
  None,        // no symbolic link there (nothing, or another kind of file)
  Followable,  // a link this process may follow
  Protected,   // a link that the rule, or a directory that cannot be looked at, forbids
};

// What LinkAt found out about a link it refuses.
struct LinkRefusal {
  // The link lies in a directory open to all with the sticky bit, where
  // even the kernel would refuse it.
  bool inStickyDirectoryOpenToAll = false;
};

// The rule for this name and this process.
LinkAtName LinkAt(std::string_view name);
LinkAtName LinkAt(std::string_view name, LinkRefusal& refusal);

// Opens, with these open flags, what the symbolic link of this name leads
// to, judging each link on the way by the rule as that very link is read,
// so that no link put in the place of one judged is followed instead, and a
// link of another user further along a chain is refused as the first would
// be. (Links among the directories of a path are left to the kernel.)
struct FollowedLink {
  enum Outcome : std::uint8_t {
    NoLink,   // no symbolic link of that name
    Opened,   // fd is open
    Refused,  // a link on the way may not be followed; nothing is open
    Failed,   // error says why; nothing is open
  } outcome = NoLink;
  int fd = -1;
  int error = 0;
  LinkRefusal refusal;
};
FollowedLink OpenFollowingLinks(std::string_view name, int flags);

}  // namespace vedo::platform
