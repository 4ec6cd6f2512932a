// For fuzz targets whose code reads and writes files by fixed names in the
// current directory: a directory of their own, entered for the length of one
// input only. The fuzzer itself must stay in its working directory, where
// the corpus and crash paths it was given are relative to.
#pragma once

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace vedo::fuzz {

// The directory, made on first use under TMPDIR (or /tmp); the target
// removes it and its files at exit (RemoveScratchDirectoryAtExit), so the
// name is never destroyed before that.
inline const std::string& ScratchDirectory() {
  static const std::string* const directory = [] {
    const char* temporary = std::getenv("TMPDIR");
    std::string pattern = std::string(temporary && *temporary ? temporary : "/tmp") +
                          "/vedo-fuzz-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    return new std::string(pattern);
  }();
  return *directory;
}

// The directory and the files in it, gone when the target ends normally
// (libFuzzer's runs and time limits end by exit); a crash leaves it for
// looking into.
inline void RemoveScratchDirectoryAtExit() {
  static const bool registered = std::atexit([] {
    const std::string& directory = ScratchDirectory();
    if (DIR* listing = ::opendir(directory.c_str())) {
      while (const dirent* entry = ::readdir(listing))
        ::unlinkat(::dirfd(listing), entry->d_name, 0);  // "." and ".." refuse
      ::closedir(listing);
    }
    ::rmdir(directory.c_str());
  }) == 0;
  (void)registered;
}

class InScratchDirectory {
 public:
  InScratchDirectory() : previous_(::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (previous_ < 0 || ::chdir(ScratchDirectory().c_str()) != 0) std::abort();
  }
  ~InScratchDirectory() {
    if (::fchdir(previous_) != 0) std::abort();
    ::close(previous_);
  }
  InScratchDirectory(const InScratchDirectory&) = delete;
  InScratchDirectory& operator=(const InScratchDirectory&) = delete;

 private:
  int previous_;
};

}  // namespace vedo::fuzz
