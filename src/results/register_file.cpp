#include "results/register_file.h"

#include <algorithm>
#include <array>
#include <string>

#include "platform/byte_file.h"
#include "platform/file_paths.h"
#include "platform/file_size_limit.h"
#include "platform/halt.h"
#include "platform/record_file.h"
#include "platform/replacement_file.h"
#include "results/register_rules.h"

namespace vedo::results {

using namespace platform;

namespace {

static_assert(sizeof(RecordList::records) == RegisterCapacity * ResultRecordSize,
              "records are read and written as one block");

constexpr std::string_view WhileCreating = "creating";
constexpr std::string_view WhileReading = "reading";
constexpr std::string_view WhileWriting = "writing";
constexpr std::string_view WhileClosing = "closing";

RegisterFailure WriteRecords(ReplacementFile& replacement, const RecordBytes* records,
                             std::size_t count) {
  return {replacement.Write(records, count * ResultRecordSize), WhileWriting};
}

// The bytes of the old file from a position to its end, in blocks of ten
// records, so that no more than that is ever held. Read through the open
// register itself, so that no other open and close of it can end its lock.
RegisterFailure CopyRest(ByteFile& old, std::uint64_t from, ReplacementFile& replacement) {
  if (const IoCode code = old.Seek(from); code != IoOk) return {code, WhileReading};
  std::array<char, RegisterCapacity * ResultRecordSize> block;
  for (;;) {
    std::size_t done = 0;
    if (const IoCode code = old.Read(block.data(), block.size(), done); code != IoOk)
      return {code, WhileReading};
    if (done == 0) break;
    if (const IoCode code = replacement.Write(block.data(), done); code != IoOk)
      return {code, WhileWriting};
  }
  return {};
}

// The new file, not yet in place: the head records before the update, the
// update, then whatever followed the records it replaces.
RegisterFailure WriteReplacement(ByteFile& old, const RecordList& head,
                                 const RegisterUpdate& update, ReplacementFile& replacement) {
  if (auto failure = WriteRecords(replacement, head.records.data(), update.firstRecord);
      failure.code != IoOk)
    return failure;
  if (auto failure = WriteRecords(replacement, update.records.records.data(), update.records.count);
      failure.code != IoOk)
    return failure;
  const std::uint64_t rest = (update.firstRecord + update.records.count) * ResultRecordSize;
  return CopyRest(old, rest, replacement);
}

RegisterFailure UpdateInPlace(RecordFile& file, const RegisterUpdate& update) {
  if (const IoCode code = file.Seek(update.firstRecord); code != IoOk) return {code, WhileWriting};
  return {file.Write(update.records.records.data(), update.records.count), WhileWriting};
}

// Reads the head of the register, open and locked, and writes the update:
// a new version put in place while the lock on the old one is still held,
// so that a copy waiting for that lock then finds the name leading to the
// new version and starts again there; or, where no new version can be
// made, the file itself.
RegisterFailure WriteLockedRegister(std::string_view fileName, RecordFile& file,
                                    const RecordBytes& current) {
  RecordList head;
  if (const IoCode code = file.Read(head.records.data(), RegisterCapacity, head.count);
      code != IoOk)
    return {code, WhileReading};
  const RegisterUpdate update = PlanRegisterUpdate(head, current);
  ReplacementFile replacement;
  if (!replacement.Begin(fileName)) return UpdateInPlace(file, update);
  if (auto failure = WriteReplacement(file.Bytes(), head, update, replacement);
      failure.code != IoOk)
    return failure;
  return {replacement.Commit(), WhileWriting};
}

std::chrono::milliseconds TimeLeft(std::chrono::steady_clock::time_point deadline) {
  const auto left = deadline - std::chrono::steady_clock::now();
  return std::max(std::chrono::milliseconds::zero(),
                  std::chrono::duration_cast<std::chrono::milliseconds>(left));
}

// A first register that another copy may be making at the same moment:
// the making is tried again a few times.
constexpr int CreateAttempts = 3;
// Each new try follows another copy's registration that put a new version
// in place while this one waited; the wait's deadline bounds them too.
constexpr int MostOpenAttempts = 100;

}  // namespace

RegisterFailure AddToRegister(std::string_view fileName, const ResultRecord& current,
                              std::chrono::milliseconds lockWait) {
  const FileSizeLimitAsWriteError fileSizeLimit;
  const RecordBytes currentBytes = EncodeRecord(current);
  const auto deadline = std::chrono::steady_clock::now() + lockWait;
  int createFailures = 0;
  for (int attempt = 0; attempt < MostOpenAttempts; ++attempt) {
    RecordFile file;
    SharedOpening opening;
    IoCode code = file.OpenShared(fileName, ResultRecordSize, SharedOpen::Existing, opening);
    if (code == IoFileNotFound) {
      code = file.OpenShared(fileName, ResultRecordSize, SharedOpen::CreateNew, opening);
      if (code != IoOk && !opening.refusedLink && ++createFailures < CreateAttempts) continue;
    }
    if (opening.refusedLink)
      return {.code = IoAccessDenied,
              .reason = opening.refusedInStickyDirectory ? PlantedLinkReason : UntrustedLinkReason};
    // A file that is there but cannot be opened is not replaced behind its
    // back: it cannot be created either.
    if (code != IoOk) return {code, WhileCreating};
    if (!file.Lock(LockKind::Exclusive, TimeLeft(deadline))) return {.busy = true};
    if (!file.IsNamed(fileName)) continue;
    RemoveLeftoverVersions(fileName, RegisterLockWait);

    RegisterFailure failure = WriteLockedRegister(fileName, file, currentBytes);
    // A first registration that failed leaves no file, as long as the name
    // still leads to the one it made.
    if (failure.code != IoOk && opening.created && file.IsNamed(fileName)) EraseFile(fileName);
    if (const IoCode closed = file.Close(); failure.code == IoOk && closed != IoOk)
      failure = {closed, WhileClosing};
    return failure;
  }
  return {.busy = true};
}

void EndWithRegisterFailure(const RegisterFailure& failure) {
  const std::string reason = failure.reason.empty()
                                 ? std::string(failure.doing) + " the results register failed"
                                 : std::string(failure.reason);
  RunError(failure.code, std::string(RegisterFileName) + ": " + reason);
}

}  // namespace vedo::results
