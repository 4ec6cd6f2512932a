/*
 * Checks the conversion between a result record and its 19 bytes in the register file, in both
 * directions, against bytes written out by hand. Figures are stored low byte first, and names are
 * held to ten characters whether they come from a file or from the caller.
 */
#include "results/result_record.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace vedo::results {
namespace {

std::string AsString(const RecordBytes& bytes) {
  return {bytes.begin(), bytes.end()};
}

RecordBytes FromString(const std::string& text) {
  RecordBytes bytes{};
  EXPECT_EQ(text.size(), bytes.size());
  std::copy_n(text.begin(), bytes.size(), bytes.begin());
  return bytes;
}

TEST(ResultRecordTest, EncodesTheTableLayoutLittleEndianWithZerosAfterTheName) {
  ExerciseStatsRecord stats;
  stats.Points = 300;
  stats.WordsPerMinute = 45;
  stats.ErrorCount = -2;
  ResultRecord record = CurrentResultRecord("Man", stats);
  record.Name[5] = 'x';  // left over past the name: not written
  // 300 is 0x012C, stored as 2C 01, and -2 is stored as FE FF FF FF. The length 19 is given
  // because the zeros inside would otherwise end the string early.
  const std::string expected("\x03Man\0\0\0\0\0\0\0\x2C\x01\x2D\x00\xFE\xFF\xFF\xFF", 19);
  EXPECT_EQ(AsString(EncodeRecord(record)), expected);
}

TEST(ResultRecordTest, DecodesEveryFieldOverItsFullRange) {
  // The length byte is a literal of its own, since the A to F of the name would be read on as hex
  // digits.
  const RecordBytes bytes =
      FromString(std::string("\x0A"
                             "ABCDEFGHIJ"
                             "\xFF\xFF"
                             "\x01\x80"
                             "\x00\x00\x00\x80",
                             19));
  const ResultRecord record = DecodeRecord(bytes);
  EXPECT_EQ(RecordName(record), "ABCDEFGHIJ");
  EXPECT_EQ(record.Points, 0xFFFF);
  EXPECT_EQ(record.WordsPerMinute, 0x8001);
  EXPECT_EQ(record.Errors, std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(EncodeRecord(record), bytes);
}

TEST(ResultRecordTest, ANameLengthAboveTenReadsAsTenAndZeroAsEmpty) {
  RecordBytes bytes{};
  for (std::size_t i = 1; i <= NameCapacity; ++i) bytes[i] = static_cast<std::uint8_t>('a' + i);
  // The ten name bytes hold b to k; a length taken at its word would run on into the bytes of the
  // figures.
  bytes[0] = 200;
  EXPECT_EQ(RecordName(DecodeRecord(bytes)), "bcdefghijk");
  bytes[0] = 11;
  EXPECT_EQ(RecordName(DecodeRecord(bytes)).size(), NameCapacity);
  bytes[0] = 0;
  EXPECT_EQ(RecordName(DecodeRecord(bytes)), "");
}

TEST(ResultRecordTest, TheCurrentResultTakesTheFiguresAndAtMostTenCharactersOfTheName) {
  ExerciseStatsRecord stats;
  stats.Points = 7;
  stats.WordsPerMinute = 8;
  stats.ErrorCount = 9;
  const ResultRecord record = CurrentResultRecord("Twelve chars", stats);
  EXPECT_EQ(RecordName(record), "Twelve cha");
  // The stored length is that of the cut name, not the 12 characters passed in.
  EXPECT_EQ(record.NameLength, 10);
  EXPECT_EQ(record.Points, 7);
  EXPECT_EQ(record.WordsPerMinute, 8);
  EXPECT_EQ(record.Errors, 9);
}

}  // namespace
}  // namespace vedo::results
