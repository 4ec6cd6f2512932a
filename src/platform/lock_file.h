// A lock that is a file of its own beside the file it guards, for file
// systems that keep no locks (NFS without its lock service, some FUSE
// mounts). Whoever makes the file (made whole, then linked into place,
// which fails as O_CREAT | O_EXCL does where one is there) holds the lock;
// it names its holder by process id and host, so that a lock whose holder was
// killed can be taken over: at once on the same host when that process is
// gone, otherwise once the file is older than LockFileTakeOverAge. A lock
// file that names no holder is none of ours (or one cut short by a crash
// of the system): it is taken over once older than NamelessLockTakeOverAge.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace vedo::platform {

inline constexpr std::chrono::seconds LockFileTakeOverAge{60};
inline constexpr std::chrono::seconds NamelessLockTakeOverAge{10};

struct LockHolder {
  long pid = 0;
  std::string host;
};

// "pid host\n", what the holder writes into the lock file.
std::string LockHolderText(const LockHolder& holder);
// The holder a lock file names; nothing when its text names none (a holder
// killed before it wrote, or a file of another program).
std::optional<LockHolder> ParseLockHolder(std::string_view text);

// What is known of a lock file that is there: who holds it (if it says),
// whether that process is alive where that can be told, and its age.
struct LockFileState {
  std::optional<LockHolder> holder;
  bool holderAlive = true;  // only asked of a holder on this host
  std::chrono::seconds age{0};
};
bool MayTakeOverLock(const LockFileState& state, std::string_view ownHost);

// This host's name as a lock file gives it.
std::string OwnHost();

// Waiting for a lock that another holds: a short pause, short beside any
// wait and long enough to cost nothing; false, without a pause, once the
// deadline has passed.
bool PauseForLock(std::chrono::steady_clock::time_point deadline);

enum class LockFileResult { Taken, Busy, Unavailable };

class LockFile {
 public:
  LockFile() = default;
  LockFile(const LockFile&) = delete;
  LockFile& operator=(const LockFile&) = delete;
  LockFile(LockFile&& other) noexcept;
  LockFile& operator=(LockFile&& other) noexcept;
  // A held lock is let go.
  ~LockFile();

  // Makes the lock file, waiting up to wait while a holder that may not be
  // displaced has it. Unavailable when no file can be made there at all
  // (a directory not writable, a read-only file system).
  LockFileResult Take(const std::string& path, std::chrono::milliseconds wait);
  // Waits up to wait until no holder that may not be displaced has the
  // lock, without taking it: for a reader of a file that is replaced whole.
  static bool WaitUntilFree(const std::string& path, std::chrono::milliseconds wait);
  // Removes the lock file, unless another has taken it over meanwhile.
  void Release();
  bool Held() const { return !path_.empty(); }

 private:
  std::string path_;
  // Open while held, so that the file is known again by its inode, which no
  // other file can have meanwhile.
  int fd_ = -1;
};

}  // namespace vedo::platform
