/*
 * Turns record numbers and counts into byte offsets and lengths for the ByteFile underneath, and
 * byte results back into whole records. An opening call fixes the record size that the later calls
 * multiply and divide by. Creating or writing sets changed_, which Close uses up to tell the
 * console.
 */
#include "platform/record_file.h"

#include <limits>
#include <utility>

#include "platform/console.h"

namespace vedo::platform {

// Reopening ends the previous file through Close, so that its changes still reach the console;
// this happens even when the new size is 0 and refused.
IoCode RecordFile::CheckSize(std::size_t recordSize) {
  if (file_.IsOpen()) Close();
  recordSize_ = recordSize;
  return recordSize == 0 ? IoInvalidAccessCode : IoOk;
}

bool RecordFile::BytesFor(std::size_t count, std::size_t& bytes) const {
  // Dividing the limit avoids the overflow that multiplying first could run into: with a 64-bit
  // size_t and 128-byte records, counts up to 2^57 - 1 pass.
  if (recordSize_ == 0 || count > std::numeric_limits<std::size_t>::max() / recordSize_) {
    return false;
  }
  bytes = count * recordSize_;
  return true;
}

IoCode RecordFile::Open(std::string_view name, std::size_t recordSize) {
  if (const IoCode code = CheckSize(recordSize); code != IoOk) return code;
  return file_.Open(name, FileAccess::ReadWrite);
}

IoCode RecordFile::Create(std::string_view name, std::size_t recordSize) {
  if (const IoCode code = CheckSize(recordSize); code != IoOk) return code;
  const IoCode code = file_.Create(name);
  changed_ = code == IoOk;
  return code;
}

IoCode RecordFile::Close() {
  const IoCode code = file_.Close();
  // The flag is cleared and the console told even when the close failed; the error of the close
  // itself is then returned rather than IoWriteError.
  if (std::exchange(changed_, false) && !CurrentConsole().FilesChanged() && code == IoOk)
    return IoWriteError;
  return code;
}

IoCode RecordFile::OpenShared(std::string_view name, std::size_t recordSize, SharedOpen how,
                              SharedOpening& opening) {
  opening = {};
  if (const IoCode code = CheckSize(recordSize); code != IoOk) return code;
  CurrentConsole().RefreshSharedFiles();
  return file_.OpenShared(name, how, opening);
}

IoCode RecordFile::Seek(std::uint64_t record) {
  if (!IsOpen()) return IoFileNotOpen;
  if (record > std::numeric_limits<std::uint64_t>::max() / recordSize_) {
    return IoInvalidAccessCode;
  }
  return file_.Seek(record * recordSize_);
}

IoCode RecordFile::InRecords(ByteQuery query, std::uint64_t& records) const {
  records = 0;
  std::uint64_t bytes = 0;
  const IoCode code = (file_.*query)(bytes);
  if (code == IoOk) records = bytes / recordSize_;
  return code;
}

IoCode RecordFile::Position(std::uint64_t& record) const {
  return InRecords(&ByteFile::Position, record);
}

IoCode RecordFile::Count(std::uint64_t& records) const {
  return InRecords(&ByteFile::Size, records);
}

IoCode RecordFile::Read(void* buffer, std::size_t count, std::size_t& done) {
  done = 0;
  if (!IsOpen()) return IoFileNotOpen;
  std::size_t bytes = 0;
  if (!BytesFor(count, bytes)) return IoInvalidAccessCode;
  std::uint64_t start = 0;
  if (const IoCode code = file_.Position(start); code != IoOk) return code;
  std::size_t bytesDone = 0;
  const IoCode code = file_.Read(buffer, bytes, bytesDone);
  done = bytesDone / recordSize_;
  // If 300 bytes arrive for 128-byte records, done is 2 and the 44 left over are given back by
  // seeking to start + 256. A read error takes precedence over the result of that seek.
  if (bytesDone % recordSize_ != 0) {
    const IoCode back = file_.Seek(start + done * recordSize_);
    if (code == IoOk) return back;
  }
  return code;
}

IoCode RecordFile::Read(void* buffer, std::size_t count) {
  return ReadExactly(*this, buffer, count);
}

IoCode RecordFile::Write(const void* buffer, std::size_t count, std::size_t& done) {
  done = 0;
  if (!IsOpen()) return IoFileNotOpen;
  std::size_t bytes = 0;
  if (!BytesFor(count, bytes)) return IoInvalidAccessCode;
  std::size_t bytesDone = 0;
  const IoCode code = file_.Write(buffer, bytes, bytesDone);
  // Set even when the write failed partway, as bytes of the file have been written all the same.
  if (bytesDone > 0) changed_ = true;
  done = bytesDone / recordSize_;
  return code;
}

IoCode RecordFile::Write(const void* buffer, std::size_t count) {
  std::size_t done = 0;
  return Write(buffer, count, done);
}

}  // namespace vedo::platform
