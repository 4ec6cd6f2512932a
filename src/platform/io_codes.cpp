/*
 * Maps errno in two steps: errors with a code of their own return from the first switch, the rest
 * reach the second, where the operation decides.
 */
#include "platform/io_codes.h"

#include <cerrno>

namespace vedo::platform {

IoCode IoCodeFromErrno(int error, IoOperation operation) {
  switch (error) {
    case 0:
      return IoOk;
    case ENOENT:
      return IoFileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
      return IoPathNotFound;
    case EMFILE:
    case ENFILE:
      return IoTooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EISDIR:
    case EROFS:
    case ETXTBSY:
    case EEXIST:
    case EBUSY:
      return IoAccessDenied;
    case EBADF:
      return IoInvalidHandle;
    case EINVAL:
      return IoInvalidAccessCode;
    // These give the write code whatever the operation, so ENOSPC while opening is 101, not 5.
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return IoWriteError;
    case ENOMEM:
      return IoNoMemory;
    default:
      break;
  }
  switch (operation) {
    case IoOperation::Open:
      return IoAccessDenied;
    case IoOperation::Write:
    case IoOperation::Close:
      return IoWriteError;
    default:
      return IoReadError;
  }
}

}  // namespace vedo::platform
