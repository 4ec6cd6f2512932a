// A new version of a file, written to a temporary file beside it and renamed
// over it only once complete and on the disk, so that at every moment the
// file is either wholly the old version or wholly the new one: a crash, a
// full disk or a kill while writing leaves the old version as it was. Where
// the system allows, the temporary file gets its name only once complete,
// so that a kill while writing leaves nothing of it behind either; its name
// is the file's with ".vedo-new-" and six letters or digits after it, so
// that one a kill left behind is known by it (RemoveLeftoverVersions).
#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/io_codes.h"

namespace vedo::platform {

// Removes beside the named file the temporary files of its new versions
// that a killed program left behind: regular files of this user with one
// name each, named as above. Meant to be called under the file's exclusive
// lock; even so, a temporary file is removed only when no program is
// writing it: its writer holds a lock on it, so one that can be locked has
// none; where the file system keeps no locks, one older than olderThan.
void RemoveLeftoverVersions(std::string_view name, std::chrono::milliseconds olderThan);

class ReplacementFile {
 public:
  ReplacementFile() = default;
  ReplacementFile(const ReplacementFile&) = delete;
  ReplacementFile& operator=(const ReplacementFile&) = delete;
  // A new version that was not committed is removed.
  ~ReplacementFile();

  // Starts a new version of the named file, or the first one when there is
  // none; it gets the old version's permissions and group. False, with
  // nothing made, when no temporary file can be made beside it, or when a
  // rename would not replace the file faithfully: a symbolic link, a file
  // with other names, a file of another owner, a group the new version
  // cannot have, anything but a regular file. The caller then
  // writes the file in place.
  bool Begin(std::string_view name);
  IoCode Write(const void* buffer, std::size_t count);
  // Puts the new version on the disk and in place of the old one. On a
  // failure the old version stays and the temporary file is removed. An
  // unnamed new version is given the file's own name where there was none
  // yet, and otherwise a temporary name only for the moment of the rename.
  IoCode Commit();

 private:
  void Abandon();
  // Commit's naming and placing of an unnamed new version.
  IoCode NameUnnamedInPlace();

  std::string name_;
  // The temporary file's name; while unnamed_, the name it is to be given.
  std::string temporary_;
  bool unnamed_ = false;
  bool oldVersion_ = false;
  int fd_ = -1;
};

}  // namespace vedo::platform
