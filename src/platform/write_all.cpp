/*
 * Pushes a buffer through write(2) piece by piece, done being both the next offset and the
 * caller's progress count.
 */
#include "platform/write_all.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>

namespace vedo::platform {

IoCode WriteAll(int fd, const void* buffer, std::size_t count, std::size_t& done) {
  const auto* bytes = static_cast<const char*>(buffer);
  done = 0;
  while (done < count) {
    const ssize_t n = ::write(fd, bytes + done, std::min<std::size_t>(count - done, SSIZE_MAX));
    if (n < 0) {
      if (errno == EINTR) continue;
      return IoCodeFromErrno(errno, IoOperation::Write);
    }
    // Zero sets no errno, and retrying it could loop forever.
    if (n == 0) return IoWriteError;
    done += static_cast<std::size_t>(n);
  }
  return IoOk;
}

}  // namespace vedo::platform
