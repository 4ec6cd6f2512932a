// A byte file read one byte at a time through a buffer, for readers that
// build their own line rules (CR, LF, Ctrl-Z) on top.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/byte_file.h"
#include "platform/io_codes.h"

namespace vedo::platform {

class BufferedReader {
 public:
  static constexpr int EndOfFile = -1;

  explicit BufferedReader(std::size_t bufferSize = 4096);

  // Opens the named file for reading; IoNoMemory when the buffer cannot be
  // had. An open file is closed first.
  IoCode Open(std::string_view name);
  IoCode Close();
  bool IsOpen() const { return file_.IsOpen(); }
  // Back to the first byte, for a reader that looks over the file before
  // it reads it; an earlier failure is forgotten.
  IoCode Rewind();

  // The next byte (0..255) without taking it, or EndOfFile at the physical
  // end of the file, after a read failure, or when no file is open.
  int Peek();
  // The next byte, taken; EndOfFile as for Peek.
  int Get();
  bool AtEnd() { return Peek() == EndOfFile; }
  // Passes over every byte up to the first that is one of stops (which
  // stays next) and returns it; EndOfFile as for Peek. A buffer at a time,
  // without taking the bytes one by one through Get.
  int SkipUntil(std::string_view stops);

  // Where the next byte lies in the file, from its start.
  std::uint64_t Offset() const { return bufferStart_ + next_; }
  // Every byte read from the file since it was opened, again after a
  // rewind: what reading it has cost.
  std::uint64_t BytesFetched() const { return fetched_; }
  // The failure that ended the file early, IoOk when there was none.
  IoCode Error() const { return error_; }

 private:
  bool Fill();

  ByteFile file_;
  std::size_t capacity_;
  std::unique_ptr<std::uint8_t[]> buffer_;
  std::size_t next_ = 0;
  std::size_t filled_ = 0;
  std::uint64_t bufferStart_ = 0;  // the file offset of the buffer's first byte
  std::uint64_t fetched_ = 0;
  bool ended_ = false;  // the file gave its last byte, or failed
  IoCode error_ = IoOk;
};

}  // namespace vedo::platform
