// Records and register files for the register tests, built by hand from the
// record's byte layout rather than by the code under test.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "results/result_record.h"

namespace vedo::results::testing {

// The 19 bytes of a record as a file holds them: length, name padded with
// zeros to 10, then Points, WordsPerMinute and Errors little-endian.
inline std::string RecordBytesOf(std::string_view name, std::uint16_t points,
                                 std::uint16_t wordsPerMinute, std::int32_t errors) {
  std::string bytes(1, static_cast<char>(name.size()));
  bytes += name;
  bytes.resize(11, '\0');
  const auto put = [&bytes](std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
  };
  put(points, 2);
  put(wordsPerMinute, 2);
  put(static_cast<std::uint32_t>(errors), 4);
  return bytes;
}

// A record that tells by its name and figures which one it is.
inline std::string Numbered(int n, std::uint16_t points = 100) {
  return RecordBytesOf("r" + std::to_string(n), points, static_cast<std::uint16_t>(n), -n);
}

// Records first to last, each with its number.
inline std::string NumberedRecords(int first, int last, std::uint16_t points = 100) {
  std::string bytes;
  for (int n = first; n <= last; ++n) bytes += Numbered(n, points);
  return bytes;
}

inline ResultRecord Result(std::string_view name, std::uint16_t points,
                           std::uint16_t wordsPerMinute, std::int32_t errors) {
  ExerciseStatsRecord stats;
  stats.Points = points;
  stats.WordsPerMinute = wordsPerMinute;
  stats.ErrorCount = errors;
  return CurrentResultRecord(name, stats);
}

}  // namespace vedo::results::testing
