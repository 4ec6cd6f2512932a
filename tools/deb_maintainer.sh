#!/usr/bin/env bash
# The maintainer of the Debian package, "Name <address>", on standard output;
# on standard error, where it came from. DEB_MAINTAINER when set; otherwise
# git's user.name and user.email; otherwise the login's name and a mail
# address that names no real host but has the form a package needs.
set -u
if [ -n "${DEB_MAINTAINER:-}" ]; then
  echo "$DEB_MAINTAINER"
  echo "make deb: maintainer $DEB_MAINTAINER (from DEB_MAINTAINER)" >&2
  exit 0
fi
name=$(git -C "$(dirname "$0")" config user.name 2>/dev/null)
email=$(git -C "$(dirname "$0")" config user.email 2>/dev/null)
if [ -n "$name" ] && [ -n "$email" ]; then
  echo "$name <$email>"
  echo "make deb: maintainer $name <$email> (from git config user.name and user.email;" \
    "set DEB_MAINTAINER to choose another)" >&2
  exit 0
fi
login=$(id -un 2>/dev/null || echo vedo)
full=$(getent passwd "$login" 2>/dev/null | cut -d: -f5 | cut -d, -f1)
maintainer="${full:-$login} <$login@users.noreply.invalid>"
echo "$maintainer"
echo "make deb: maintainer $maintainer (git has no user.name and user.email;" \
  "set DEB_MAINTAINER=\"Name <address>\" for a real one)" >&2
