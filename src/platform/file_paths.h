// Where files are: existence and attributes of a path, the program's own
// path, the environment and its PATH list, and the search for data files.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/io_codes.h"

namespace vedo::platform {

// DOS attribute bits as far as POSIX has them.
inline constexpr std::uint8_t ReadOnlyAttribute = 0x01;  // this program may not write it
inline constexpr std::uint8_t DirectoryAttribute = 0x10;
inline constexpr std::uint8_t ArchiveAttribute = 0x20;  // every regular file

// The attributes of a path; IoFileNotFound for a name holding a zero byte.
IoCode GetFileAttributes(std::string_view name, std::uint8_t& attributes);
// Whether the name is a regular file (a directory of that name is none).
bool FileExists(std::string_view name);
// Removes the name (a link itself, not what it leads to).
IoCode EraseFile(std::string_view name);

// The running program's own path (from /proc/self/exe) and the directory
// that holds it, without a trailing slash unless it is the root; empty when
// the system does not say.
std::string ProgramPath();
std::string ProgramDirectory();

// The value of an environment variable; empty when it is not set.
std::string GetEnv(std::string_view name);
// The directories of a PATH value in order. The separator is the POSIX
// colon only (DOS used the semicolon, which here is part of a name); empty
// parts are skipped.
std::vector<std::string> SplitPathList(std::string_view list);
// The directory and the name with one slash between them; an empty
// directory is the current one, and an absolute name stands as it is.
std::string JoinPath(std::string_view directory, std::string_view name);

// The program's data directory: the one the console has put the data in
// (the page's), else ../share/vedo from the program directory given; empty
// when neither is known.
std::string DataDirectory(std::string_view programDirectory);
// A data file of the program: the name itself when it exists from the
// current directory, else name in the data directory of the program
// directory given, else the plain name. An absolute name is only tried as
// it stands.
std::string FindDataFile(std::string_view name, std::string_view programDirectory);
// FindDataFile from this program's own directory.
std::string DataFilePath(std::string_view name);

}  // namespace vedo::platform
