// A file of fixed-size records, read and written whole records at a time.
// Records are numbered from 0. A trailing part shorter than a record is not
// a record: it is not counted, and a read leaves the position in front of
// it, so the next write goes over it.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/byte_file.h"
#include "platform/io_codes.h"

namespace vedo::platform {

class RecordFile {
 public:
  // Opens an existing file for reading and writing. A record size of 0 is
  // an invalid access code.
  IoCode Open(std::string_view name, std::size_t recordSize);
  // Creates the file, or empties an existing one, for reading and writing.
  IoCode Create(std::string_view name, std::size_t recordSize);
  // A file shared with other copies of the program (ByteFile::OpenShared),
  // as they left it: the console refreshes shared files first.
  IoCode OpenShared(std::string_view name, std::size_t recordSize, SharedOpen how,
                    SharedOpening& opening);
  // The console hears of a file that was created or written.
  IoCode Close();
  bool IsOpen() const { return file_.IsOpen(); }

  IoCode Seek(std::uint64_t record);
  IoCode Position(std::uint64_t& record) const;
  // Whole records in the file.
  IoCode Count(std::uint64_t& records) const;

  // The advisory lock and the name check of ByteFile.
  bool Lock(LockKind kind, std::chrono::milliseconds wait) { return file_.Lock(kind, wait); }
  bool IsNamed(std::string_view name) const { return file_.IsNamed(name); }
  // The same open file by bytes, for what lies beyond the whole records.
  ByteFile& Bytes() { return file_; }

  // Up to count records into buffer (count × record size bytes); done says
  // how many whole records came. The end of the file is no failure.
  IoCode Read(void* buffer, std::size_t count, std::size_t& done);
  // Exactly count records, or IoReadError.
  IoCode Read(void* buffer, std::size_t count);
  // On a failure, done is the whole records written before it.
  IoCode Write(const void* buffer, std::size_t count, std::size_t& done);
  IoCode Write(const void* buffer, std::size_t count);

 private:
  IoCode CheckSize(std::size_t recordSize);
  bool BytesFor(std::size_t count, std::size_t& bytes) const;
  // A byte file query (position or size) given in whole records.
  using ByteQuery = IoCode (ByteFile::*)(std::uint64_t&) const;
  IoCode InRecords(ByteQuery query, std::uint64_t& records) const;

  ByteFile file_;
  std::size_t recordSize_ = 0;
  bool changed_ = false;  // created or written since it was opened
};

}  // namespace vedo::platform
