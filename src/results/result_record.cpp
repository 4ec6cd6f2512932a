/*
 * Turns a result into the fixed bytes of the register and back. A registration builds the record
 * from the exercise figures and encodes it; the listing decodes what it reads and takes the name
 * through RecordName. Both directions share one set of offsets, so moving a field makes existing
 * registers unreadable.
 */
#include "results/result_record.h"

#include <algorithm>

namespace vedo::results {

namespace {

constexpr std::size_t NameAt = 1;
constexpr std::size_t PointsAt = 11;
constexpr std::size_t WordsPerMinuteAt = 13;
constexpr std::size_t ErrorsAt = 15;

// Shifts make the order independent of the host: 300 in two bytes becomes 0x2C, 0x01.
void PutLittleEndian(RecordBytes& bytes, std::size_t at, std::uint32_t value, std::size_t size) {
  for (std::size_t i = 0; i < size; ++i)
    bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

std::uint32_t GetLittleEndian(const RecordBytes& bytes, std::size_t at, std::size_t size) {
  std::uint32_t value = 0;
  // Widened before the shift, since a high byte moved 24 bits could overflow int.
  for (std::size_t i = 0; i < size; ++i) value |= std::uint32_t{bytes[at + i]} << (8 * i);
  return value;
}

}  // namespace

// The view points into the record, which must outlive it.
std::string_view RecordName(const ResultRecord& record) {
  const std::size_t length = std::min<std::size_t>(record.NameLength, NameCapacity);
  return {reinterpret_cast<const char*>(record.Name.data()), length};
}

ResultRecord CurrentResultRecord(std::string_view name, const ExerciseStatsRecord& stats) {
  ResultRecord record;
  // Cut first: the copy below has no bound of its own.
  name = name.substr(0, NameCapacity);
  record.NameLength = static_cast<std::uint8_t>(name.size());
  std::copy(name.begin(), name.end(), record.Name.begin());
  record.Points = stats.Points;
  record.WordsPerMinute = stats.WordsPerMinute;
  record.Errors = stats.ErrorCount;
  return record;
}

RecordBytes EncodeRecord(const ResultRecord& record) {
  RecordBytes bytes{};
  const std::string_view name = RecordName(record);
  bytes[0] = static_cast<std::uint8_t>(name.size());
  std::copy(name.begin(), name.end(), bytes.begin() + NameAt);
  PutLittleEndian(bytes, PointsAt, record.Points, 2);
  PutLittleEndian(bytes, WordsPerMinuteAt, record.WordsPerMinute, 2);
  // A negative count survives the round trip: -1 is stored as four 0xFF bytes.
  PutLittleEndian(bytes, ErrorsAt, static_cast<std::uint32_t>(record.Errors), 4);
  return bytes;
}

ResultRecord DecodeRecord(const RecordBytes& bytes) {
  ResultRecord record;
  // Kept as read, even above 10; RecordName does the limiting.
  record.NameLength = bytes[0];
  std::copy_n(bytes.begin() + NameAt, NameCapacity, record.Name.begin());
  record.Points = static_cast<std::uint16_t>(GetLittleEndian(bytes, PointsAt, 2));
  record.WordsPerMinute = static_cast<std::uint16_t>(GetLittleEndian(bytes, WordsPerMinuteAt, 2));
  record.Errors = static_cast<std::int32_t>(GetLittleEndian(bytes, ErrorsAt, 4));
  return record;
}

}  // namespace vedo::results
