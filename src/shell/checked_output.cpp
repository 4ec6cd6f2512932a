#include "shell/checked_output.h"

#include <cerrno>
#include <cstring>

namespace vedo::shell {

namespace {

// Tells on err that standard output did not take it all; the status that
// says so.
int OutputFailed(int error, std::FILE* err) {
  std::fprintf(err, "vedo: standard output: %s\n",
               error != 0 ? std::strerror(error) : "cannot be written");
  return 1;
}

}  // namespace

int FinishOutput(std::FILE* out, std::FILE* err) {
  if (!out) return OutputFailed(EBADF, err);
  const bool failedBefore = std::ferror(out) != 0;
  errno = 0;
  if (std::fflush(out) != 0 || failedBefore) return OutputFailed(errno, err);
  return 0;
}

int WriteCheckedOutput(std::string_view text, std::FILE* out, std::FILE* err) {
  if (!out) return OutputFailed(EBADF, err);
  errno = 0;
  if (std::fwrite(text.data(), 1, text.size(), out) != text.size()) {
    const int error = errno;
    std::clearerr(out);
    return OutputFailed(error, err);
  }
  return FinishOutput(out, err);
}

}  // namespace vedo::shell
