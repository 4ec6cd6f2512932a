// Preloaded (LD_PRELOAD) into a copy of the register code to make it meet a
// file system without locks, as NFS without its lock service or some FUSE
// mounts are: VEDO_TEST_NO_LOCKS holding "flock" makes flock fail with
// ENOLCK, holding "fcntl" does the same to fcntl's record locks.
#include <dlfcn.h>
#include <fcntl.h>

#include <cerrno>
#include <cstdarg>
#include <cstdlib>
#include <cstring>

namespace {

bool Failing(const char* what) {
  const char* failing = std::getenv("VEDO_TEST_NO_LOCKS");
  return failing != nullptr && std::strstr(failing, what) != nullptr;
}

bool IsLockCommand(int command) {
  switch (command) {
    case F_GETLK:
    case F_SETLK:
    case F_SETLKW:
    case F_OFD_GETLK:
    case F_OFD_SETLK:
    case F_OFD_SETLKW:
      return true;
    default:
      return false;
  }
}

using Fcntl = int (*)(int, int, ...);

int ForwardFcntl(const char* symbol, int fd, int command, void* argument) {
  static Fcntl real = reinterpret_cast<Fcntl>(::dlsym(RTLD_NEXT, symbol));
  if (Failing("fcntl") && IsLockCommand(command)) {
    errno = ENOLCK;
    return -1;
  }
  return real(fd, command, argument);
}

}  // namespace

extern "C" int flock(int fd, int operation) {
  using Flock = int (*)(int, int);
  static Flock real = reinterpret_cast<Flock>(::dlsym(RTLD_NEXT, "flock"));
  if (Failing("flock")) {
    errno = ENOLCK;
    return -1;
  }
  return real(fd, operation);
}

extern "C" int fcntl(int fd, int command, ...) {
  va_list arguments;
  va_start(arguments, command);
  void* argument = va_arg(arguments, void*);
  va_end(arguments);
  return ForwardFcntl("fcntl", fd, command, argument);
}

extern "C" int fcntl64(int fd, int command, ...) {
  va_list arguments;
  va_start(arguments, command);
  void* argument = va_arg(arguments, void*);
  va_end(arguments);
  return ForwardFcntl("fcntl64", fd, command, argument);
}
