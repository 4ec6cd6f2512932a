// A write past the process's file size limit would end the program by a
// signal (SIGXFSZ), with a half-written file left behind; while one of these
// lives the signal is ignored, so that such a write fails as on a full disk
// and is reported by its code.
#pragma once

#include <csignal>

namespace vedo::platform {

class FileSizeLimitAsWriteError {
 public:
  FileSizeLimitAsWriteError() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    ::sigaction(SIGXFSZ, &ignore, &saved_);
  }
  ~FileSizeLimitAsWriteError() { ::sigaction(SIGXFSZ, &saved_, nullptr); }
  FileSizeLimitAsWriteError(const FileSizeLimitAsWriteError&) = delete;
  FileSizeLimitAsWriteError& operator=(const FileSizeLimitAsWriteError&) = delete;

 private:
  struct sigaction saved_ {};
};

}  // namespace vedo::platform
