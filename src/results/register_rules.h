// Which records a registration writes, from the records at the head of the
// register and the current result. The register keeps ten records: below
// ten the result is appended; at ten, record 1 is the record holder, which
// only strictly more Points replace, and records 2 to 10 are the nine most
// recent results, the newest last.
#pragma once

#include <array>
#include <cstddef>

#include "results/result_record.h"

namespace vedo::results {

inline constexpr std::size_t RegisterCapacity = 10;

// Up to ten records, in file order, as their bytes: a record read from the
// file is written back exactly as it was read.
struct RecordList {
  std::array<RecordBytes, RegisterCapacity> records{};
  std::size_t count = 0;
};

// The records to write from record firstRecord on; the file before them and
// after them stays as it is.
struct RegisterUpdate {
  std::size_t firstRecord = 0;
  RecordList records;
};

// head: the first records of the file, at most ten (fewer only when the
// file has no more).
RegisterUpdate PlanRegisterUpdate(const RecordList& head, const RecordBytes& current);

}  // namespace vedo::results
