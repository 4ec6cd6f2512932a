// A file read and written by blocks of bytes, the way DOS handles work:
// open by name, read or write with a count of bytes done, position, size,
// close. Every operation returns an IoCode; nothing throws.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/io_codes.h"
#include "platform/lock_file.h"

namespace vedo::platform {

enum class FileAccess : std::uint8_t { Read, Write, ReadWrite };

// For a file that other copies of the program, perhaps of other users,
// read and write too: open the one that is there, or make it where none is;
// or open it for appending, made where it is missing, so that every write
// goes to its end whoever wrote last.
enum class SharedOpen : std::uint8_t { Existing, CreateNew, AppendOrCreate };
struct SharedOpening {
  bool refusedLink = false;  // a symbolic link there may not be followed
  bool refusedInStickyDirectory = false;  // ... and lies where the kernel refuses it too
  bool created = false;      // the file was made by this open, under the name itself
};

enum class LockKind : std::uint8_t { Shared, Exclusive };

class ByteFile {
 public:
  ByteFile() = default;
  ByteFile(const ByteFile&) = delete;
  ByteFile& operator=(const ByteFile&) = delete;
  ByteFile(ByteFile&& other) noexcept;
  ByteFile& operator=(ByteFile&& other) noexcept;
  // An open file is closed; a failure then goes unreported.
  ~ByteFile();

  // Opens an existing regular file; the name is a path relative to the
  // current directory. A name holding a zero byte is not found. Anything but
  // a regular file (a directory, a pipe, a device) is access denied, so no
  // open can hang. An open file is closed first.
  IoCode Open(std::string_view name, FileAccess access = FileAccess::Read);
  // Creates the file, or empties an existing one, open for reading and writing.
  IoCode Create(std::string_view name);
  // Opens a shared file for reading and writing. A symbolic link of that
  // name is followed only where the protected-links rule allows
  // (protected_links.h); otherwise nothing is opened, refusedLink is set
  // and the code is IoAccessDenied. CreateNew makes a file that is missing
  // (at an allowed link's target, too) and fails with IoAccessDenied when
  // one was made there meanwhile. AppendOrCreate never sets created.
  IoCode OpenShared(std::string_view name, SharedOpen how, SharedOpening& opening);
  IoCode Close();
  bool IsOpen() const { return fd_ >= 0; }

  // Up to count bytes; done says how many came. The end of the file is no
  // failure: done is then short.
  IoCode Read(void* buffer, std::size_t count, std::size_t& done);
  // Exactly count bytes, or IoReadError.
  IoCode Read(void* buffer, std::size_t count);
  // On a failure, done is what was written before it.
  IoCode Write(const void* buffer, std::size_t count, std::size_t& done);
  // Exactly count bytes, or IoWriteError.
  IoCode Write(const void* buffer, std::size_t count);

  // Positions are byte offsets from the start. A position past the end is
  // allowed: reading there gives nothing, writing there fills the gap.
  IoCode Seek(std::uint64_t position);
  IoCode Position(std::uint64_t& position) const;
  IoCode Size(std::uint64_t& size) const;

  // An advisory lock on this open file until it is closed, waiting up to
  // wait while another holds it. It belongs to this open file alone, so
  // another open and close of the same file in this program leaves it
  // held. False when it could not be had in time. The lock is flock's;
  // where the file system has none, an fcntl lock of the open file
  // (F_OFD_SETLK) on the whole file; where it has neither, a lock file
  // beside it (lock_file.h), which a shared lock only waits for. Where not
  // even that can be made, true: the file is used unlocked. The console's
  // lock across copies (console.h) is taken with it.
  bool Lock(LockKind kind, std::chrono::milliseconds wait);
  // Whether the name, links followed, still leads to this open file rather
  // than to one put in its place or to nothing.
  bool IsNamed(std::string_view name) const;

 private:
  IoCode OpenWithFlags(std::string_view name, int flags, FileAccess access);
  // Takes an open descriptor as this file: a regular file only, made
  // blocking again.
  IoCode Adopt(int fd, std::string name, FileAccess access);
  // The lock file for this open file: beside the file itself, links
  // followed, so that copies reaching it by different names share it.
  std::string LockFileName() const;
  // Takes this file's own lock (flock, fcntl or the lock file) by deadline.
  bool LockThisFile(LockKind kind, std::chrono::steady_clock::time_point deadline,
                    std::chrono::milliseconds wait);
  // Lets go of whichever of them was taken.
  void UnlockThisFile();

  int fd_ = -1;
  FileAccess access_ = FileAccess::Read;
  std::string name_;  // as it was opened
  LockFile lockFile_;
  bool lockedAcrossCopies_ = false;  // the console's lock is held too
};

}  // namespace vedo::platform
