// Whether a symbolic link may be followed, by the rule the Linux kernel
// keeps for protected links: in a directory that anyone may write to and
// that has the sticky bit (/tmp, a shared class folder), another user can
// plant a link to a file of ours, so there a link is followed only when it
// is the follower's own or the directory owner's. Elsewhere any link is.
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

// The rule for this name and this process.
LinkAtName LinkAt(std::string_view name);

}  // namespace vedo::platform
