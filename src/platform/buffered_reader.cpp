/*
 * Serves a file byte by byte from one buffer. Peek, Get and SkipUntil all go through Fill, which
 * reloads the buffer only when it is used up, so the bytes in it are given out before an end or a
 * failure shows.
 */
#include "platform/buffered_reader.h"

#include <cstring>
#include <new>

namespace vedo::platform {

BufferedReader::BufferedReader(std::size_t bufferSize)
    : capacity_(bufferSize == 0 ? 1 : bufferSize) {}

IoCode BufferedReader::Open(std::string_view name) {
  if (IsOpen()) Close();
  next_ = filled_ = 0;
  bufferStart_ = fetched_ = 0;
  error_ = IoOk;
  ended_ = false;
  // Allocated by the first Open and kept for later ones.
  if (!buffer_) {
    buffer_.reset(new (std::nothrow) std::uint8_t[capacity_]);
    if (!buffer_) return IoNoMemory;
  }
  return file_.Open(name, FileAccess::Read);
}

IoCode BufferedReader::Close() {
  next_ = filled_ = 0;
  return file_.Close();
}

IoCode BufferedReader::Rewind() {
  next_ = filled_ = 0;
  bufferStart_ = 0;
  error_ = IoOk;
  ended_ = false;
  return file_.Seek(0);
}

bool BufferedReader::Fill() {
  if (next_ < filled_) return true;
  // Must come before filled_ is cleared: after a full first buffer of 4096 bytes, Offset() goes on
  // at 4096.
  bufferStart_ += filled_;
  next_ = filled_ = 0;
  if (!IsOpen() || ended_) return false;
  // The bytes that came before a failure are still given out.
  const IoCode code = file_.Read(buffer_.get(), capacity_, filled_);
  fetched_ += filled_;
  if (code != IoOk) error_ = code;
  // ByteFile::Read comes back short only at the end or on a failure, so a short buffer is the
  // last. A file of exactly 4096 bytes takes a second, empty read to find its end.
  ended_ = code != IoOk || filled_ < capacity_;
  return filled_ > 0;
}

int BufferedReader::Peek() {
  return Fill() ? buffer_[next_] : EndOfFile;
}

int BufferedReader::Get() {
  return Fill() ? buffer_[next_++] : EndOfFile;
}

int BufferedReader::SkipUntil(std::string_view stops) {
  while (Fill()) {
    const std::uint8_t* const begin = buffer_.get() + next_;
    const std::uint8_t* stop = buffer_.get() + filled_;
    // memchr for each stop byte, each search no further than the nearest
    // found so far: far faster than a look at every byte.
    for (const char byte : stops) {
      const auto* found = static_cast<const std::uint8_t*>(
          std::memchr(begin, static_cast<unsigned char>(byte), static_cast<std::size_t>(stop - begin)));
      if (found) stop = found;
    }
    // With no stop byte found this uses up the buffer, and the loop fills the next.
    next_ += static_cast<std::size_t>(stop - begin);
    if (next_ < filled_) return buffer_[next_];
  }
  return EndOfFile;
}

}  // namespace vedo::platform
