// The record of the results register file: 19 bytes, numbers little-endian.
//
//   offset  size  field
//   0       1     name length, 0 to 10
//   1       10    name, CP866; only the first name-length bytes count
//   11      2     Points          (unsigned)
//   13      2     WordsPerMinute  (unsigned)
//   15      4     Errors          (signed)
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "results/exercise_stats.h"

namespace vedo::results {

inline constexpr std::size_t ResultRecordSize = 19;
inline constexpr std::size_t NameCapacity = 10;

using RecordBytes = std::array<std::uint8_t, ResultRecordSize>;

struct ResultRecord {
  std::uint8_t NameLength = 0;
  std::array<std::uint8_t, NameCapacity> Name{};
  std::uint16_t Points = 0;
  std::uint16_t WordsPerMinute = 0;
  std::int32_t Errors = 0;
};

// The name as a reader takes it: a length byte above 10 counts as 10.
std::string_view RecordName(const ResultRecord& record);

// The record of the last exercise under this name (cut to 10 characters).
ResultRecord CurrentResultRecord(std::string_view name, const ExerciseStatsRecord& stats);

// The bytes after the name are written as zeros, whatever the record holds
// there, so a written file depends on the name alone.
RecordBytes EncodeRecord(const ResultRecord& record);
ResultRecord DecodeRecord(const RecordBytes& bytes);

}  // namespace vedo::results
