/*
 * Plans a registration purely in memory: Points are compared in decoded form, while the records
 * themselves move as raw bytes.
 */
#include "results/register_rules.h"

namespace vedo::results {

RegisterUpdate PlanRegisterUpdate(const RecordList& head, const RecordBytes& current) {
  RegisterUpdate update;
  if (head.count < RegisterCapacity) {
    update.firstRecord = head.count;
    update.records.records[0] = current;
    update.records.count = 1;
    return update;
  }
  const bool newHolder = DecodeRecord(current).Points > DecodeRecord(head.records[0]).Points;
  RecordList& written = update.records;
  written.records[0] = newHolder ? current : head.records[0];
  // Index 1, the oldest recent result, drops out; 2..9 move to 1..8. A new holder is stored twice,
  // first and last.
  for (std::size_t i = 2; i < RegisterCapacity; ++i) written.records[i - 1] = head.records[i];
  written.records[RegisterCapacity - 1] = current;
  written.count = RegisterCapacity;
  return update;
}

}  // namespace vedo::results
