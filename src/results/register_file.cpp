#include "results/register_file.h"

#include <array>
#include <csignal>
#include <string>

#include "platform/byte_file.h"
#include "platform/file_paths.h"
#include "platform/halt.h"
#include "platform/record_file.h"
#include "platform/replacement_file.h"
#include "results/register_rules.h"

namespace vedo::results {

using namespace platform;

namespace {

static_assert(sizeof(RecordList::records) == RegisterCapacity * ResultRecordSize,
              "records are read and written as one block");

constexpr std::string_view kCreating = "creating";
constexpr std::string_view kReading = "reading";
constexpr std::string_view kWriting = "writing";
constexpr std::string_view kClosing = "closing";

// A write past the process's file size limit would end the program by a
// signal, with the register's temporary file left behind; ignored, it is a
// failed write like a full disk, reported by its code.
class FileSizeLimitAsWriteError {
 public:
  FileSizeLimitAsWriteError() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    ::sigaction(SIGXFSZ, &ignore, &saved_);
  }
  ~FileSizeLimitAsWriteError() { ::sigaction(SIGXFSZ, &saved_, nullptr); }
  FileSizeLimitAsWriteError(const FileSizeLimitAsWriteError&) = delete;
  FileSizeLimitAsWriteError& operator=(const FileSizeLimitAsWriteError&) = delete;

 private:
  struct sigaction saved_ {};
};

RegisterFailure WriteRecords(ReplacementFile& replacement, const RecordBytes* records,
                             std::size_t count) {
  return {replacement.Write(records, count * ResultRecordSize), kWriting};
}

// The bytes of the old file from a position to its end, in blocks of ten
// records, so that no more than that is ever held.
RegisterFailure CopyRest(std::string_view fileName, std::uint64_t from,
                         ReplacementFile& replacement) {
  ByteFile old;
  if (const IoCode code = old.Open(fileName, FileAccess::Read); code != IoOk)
    return {code, kReading};
  if (const IoCode code = old.Seek(from); code != IoOk) return {code, kReading};
  std::array<char, RegisterCapacity * ResultRecordSize> block;
  for (;;) {
    std::size_t done = 0;
    if (const IoCode code = old.Read(block.data(), block.size(), done); code != IoOk)
      return {code, kReading};
    if (done == 0) break;
    if (const IoCode code = replacement.Write(block.data(), done); code != IoOk)
      return {code, kWriting};
  }
  return {old.Close(), kClosing};
}

// The new file, not yet in place: the head records before the update, the
// update, then whatever followed the records it replaces.
RegisterFailure WriteReplacement(std::string_view fileName, const RecordList& head,
                                 const RegisterUpdate& update, ReplacementFile& replacement) {
  if (auto failure = WriteRecords(replacement, head.records.data(), update.firstRecord);
      failure.code != IoOk)
    return failure;
  if (auto failure = WriteRecords(replacement, update.records.records.data(), update.records.count);
      failure.code != IoOk)
    return failure;
  const std::uint64_t rest = (update.firstRecord + update.records.count) * ResultRecordSize;
  return CopyRest(fileName, rest, replacement);
}

RegisterFailure UpdateInPlace(RecordFile& file, const RegisterUpdate& update) {
  if (const IoCode code = file.Seek(update.firstRecord); code != IoOk) return {code, kWriting};
  return {file.Write(update.records.records.data(), update.records.count), kWriting};
}

RegisterFailure CreateRegister(std::string_view fileName, const RecordBytes& current) {
  // A file that is there but cannot be opened is not replaced behind its
  // back: creating it in place fails as it should, or empties it.
  if (ReplacementFile replacement; !FileExists(fileName) && replacement.Begin(fileName)) {
    if (auto failure = WriteRecords(replacement, &current, 1); failure.code != IoOk) return failure;
    return {replacement.Commit(), kWriting};
  }
  RecordFile file;
  if (const IoCode code = file.Create(fileName, ResultRecordSize); code != IoOk)
    return {code, kCreating};
  if (const IoCode code = file.Write(current.data(), 1); code != IoOk) return {code, kWriting};
  return {file.Close(), kClosing};
}

}  // namespace

RegisterFailure AddToRegister(std::string_view fileName, const ResultRecord& current) {
  const FileSizeLimitAsWriteError fileSizeLimit;
  const RecordBytes currentBytes = EncodeRecord(current);
  RecordFile file;
  if (file.Open(fileName, ResultRecordSize) != IoOk) return CreateRegister(fileName, currentBytes);

  RecordList head;
  if (const IoCode code = file.Read(head.records.data(), RegisterCapacity, head.count);
      code != IoOk)
    return {code, kReading};
  const RegisterUpdate update = PlanRegisterUpdate(head, currentBytes);

  ReplacementFile replacement;
  if (!replacement.Begin(fileName)) {
    if (auto failure = UpdateInPlace(file, update); failure.code != IoOk) return failure;
    return {file.Close(), kClosing};
  }
  if (auto failure = WriteReplacement(fileName, head, update, replacement); failure.code != IoOk)
    return failure;
  if (const IoCode code = file.Close(); code != IoOk) return {code, kClosing};
  return {replacement.Commit(), kWriting};
}

void EndWithRegisterFailure(const RegisterFailure& failure) {
  RunError(failure.code, std::string(RegisterFileName) + ": " + std::string(failure.doing) +
                             " the results register failed");
}

}  // namespace vedo::results
