// A file read and written by blocks of bytes, the way DOS handles work:
// open by name, read or write with a count of bytes done, position, size,
// close. Every operation returns an IoCode; nothing throws.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/io_codes.h"

namespace vedo::platform {

enum class FileAccess : std::uint8_t { Read, Write, ReadWrite };

class ByteFile {
 public:
  ByteFile() = default;
  ByteFile(const ByteFile&) = delete;
  ByteFile& operator=(const ByteFile&) = delete;
  ByteFile(ByteFile&& other) noexcept;
  ByteFile& operator=(ByteFile&& other) noexcept;
  // An open file is closed; a failure then goes unreported.
  ~ByteFile();

  // Opens an existing regular file; the name is a path relative to the
  // current directory. A name holding a zero byte is not found. Anything but
  // a regular file (a directory, a pipe, a device) is access denied, so no
  // open can hang. An open file is closed first.
  IoCode Open(std::string_view name, FileAccess access = FileAccess::Read);
  // Creates the file, or empties an existing one, open for reading and writing.
  IoCode Create(std::string_view name);
  IoCode Close();
  bool IsOpen() const { return fd_ >= 0; }

  // Up to count bytes; done says how many came. The end of the file is no
  // failure: done is then short.
  IoCode Read(void* buffer, std::size_t count, std::size_t& done);
  // Exactly count bytes, or IoReadError.
  IoCode Read(void* buffer, std::size_t count);
  // On a failure, done is what was written before it.
  IoCode Write(const void* buffer, std::size_t count, std::size_t& done);
  // Exactly count bytes, or IoWriteError.
  IoCode Write(const void* buffer, std::size_t count);

  // Positions are byte offsets from the start. A position past the end is
  // allowed: reading there gives nothing, writing there fills the gap.
  IoCode Seek(std::uint64_t position);
  IoCode Position(std::uint64_t& position) const;
  IoCode Size(std::uint64_t& size) const;

 private:
  IoCode OpenWithFlags(std::string_view name, int flags, FileAccess access);

  int fd_ = -1;
  FileAccess access_ = FileAccess::Read;
};

}  // namespace vedo::platform
