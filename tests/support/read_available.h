// What a non-blocking descriptor (a pseudo-terminal's master side) holds at
// the moment, read to its last byte.
#pragma once

#include <unistd.h>

#include <string>

namespace vedo::testing {

inline std::string ReadAvailable(int fd) {
  std::string bytes;
  char buffer[4096];
  for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) bytes.append(buffer, n);
  return bytes;
}

}  // namespace vedo::testing
