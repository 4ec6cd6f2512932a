// The word codes that file operations return, as DOS and the Pascal run-time
// numbered them, and how a POSIX errno becomes one.
#pragma once

#include <cstddef>
#include <cstdint>

namespace vedo::platform {

using IoCode = std::uint16_t;

inline constexpr IoCode IoOk = 0;
inline constexpr IoCode IoFileNotFound = 2;
inline constexpr IoCode IoPathNotFound = 3;
inline constexpr IoCode IoTooManyOpenFiles = 4;
inline constexpr IoCode IoAccessDenied = 5;
inline constexpr IoCode IoInvalidHandle = 6;
inline constexpr IoCode IoInvalidAccessCode = 12;
// Also "fewer bytes or records than asked" for the reads that take no count.
inline constexpr IoCode IoReadError = 100;
inline constexpr IoCode IoWriteError = 101;
inline constexpr IoCode IoFileNotAssigned = 102;
inline constexpr IoCode IoFileNotOpen = 103;
inline constexpr IoCode IoNotOpenForInput = 104;
inline constexpr IoCode IoNotOpenForOutput = 105;
// Returned by readers of file formats, never by the file services.
inline constexpr IoCode IoBadFormat = 106;
inline constexpr IoCode IoNoMemory = 203;

// A read that takes no count, through a file's counted Read: its code, or
// IoReadError when fewer than count came.
template <class File>
IoCode ReadExactly(File& file, void* buffer, std::size_t count) {
  std::size_t done = 0;
  const IoCode code = file.Read(buffer, count, done);
  if (code != IoOk) return code;
  return done == count ? IoOk : IoReadError;
}

// What was being done when errno was set; it decides the code of an errno
// that has no code of its own.
enum class IoOperation : std::uint8_t { Open, Read, Write, Seek, Close, Query };

// errno                                  code
// 0                                      0
// ENOENT                                 2   file not found
// ENOTDIR, ENAMETOOLONG, ELOOP           3   path not found
// EMFILE, ENFILE                         4   too many open files
// EACCES, EPERM, EISDIR, EROFS, ETXTBSY,
//   EEXIST, EBUSY                        5   access denied
// EBADF                                  6   invalid handle
// EINVAL                                 12  invalid access code
// ENOSPC, EDQUOT, EFBIG                  101 disk write error
// ENOMEM                                 203 no memory
// any other (EIO among them):            5 when opening, 101 when writing
//                                        or closing, else 100
IoCode IoCodeFromErrno(int error, IoOperation operation);

}  // namespace vedo::platform
