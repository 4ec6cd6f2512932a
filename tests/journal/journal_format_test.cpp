// The journal's lines: every record reads back as it was written, and a
// line that is not a whole record of this version reads as none.
#include "journal/journal_format.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "journal_fixture.h"
#include "platform/cp866.h"
#include "support/print_case.h"

namespace vedo::journal {
namespace {

using vedo::testing::PrintTo;

struct RoundTripCase {
  const char* name;
  JournalRecord record;
};

std::vector<RoundTripCase> RoundTripCases() {
  JournalRecord stopped = SampleRecord();
  stopped.Lines = 1;
  stopped.Chars = 2;
  stopped.Errors = 0;
  stopped.Seconds = 0.109850F;
  stopped.WordsPerMinute = 0;
  stopped.Points = 0;
  stopped.Letters = {{0xA0, {1, 0, 1, 120}}, {0xA1, {1, 0, 0, 0}}};  // Esc on the second
  stopped.WrongKeys.clear();
  JournalRecord capitals = SampleRecord();
  capitals.Capitals = true;
  capitals.StartLine = 43;
  JournalRecord english = SampleRecord();
  english.Lang = Language::English;
  english.Name = "Man";
  english.File = "joblangu.eng";
  english.Letters = {{'a', {10, 2, 8, 1600}}, {'z', {1, 1, 0, 0}}};
  english.WrongKeys = {{{'a', 's'}, 2}, {{'z', 0}, 1}, {{'z', 0x3B}, 1}};
  JournalRecord odd = SampleRecord();
  odd.Name = std::string("a\"b\\c\0d\x01", 8);  // a quote, a backslash, a zero byte, ☺
  odd.WrongKeys = {{{'"', '\\'}, 1}, {{0xA0, 0x0D}, 3}, {{0xA0, 0xFF}, 1}, {{0xA0, ' '}, 2}};
  JournalRecord unnamed = SampleRecord();
  unnamed.Name.clear();
  unnamed.File = "drill";
  unnamed.Letters.clear();
  unnamed.Seconds = 1234.5678F;
  unnamed.Chars = 2147483647;
  unnamed.Points = 65535;
  return {{"ToTheEnd", SampleRecord()}, {"StoppedEarly", stopped}, {"Capitals", capitals},
          {"English", english},         {"OddBytes", odd},         {"Unnamed", unnamed}};
}

class JournalRoundTripTest : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(JournalRoundTripTest, ALineReadsBackAsTheRecordItWasWrittenFrom) {
  const std::string line = EncodeJournalLine(GetParam().record);
  ASSERT_EQ(line.back(), '\n');
  EXPECT_EQ(line.find('\n'), line.size() - 1) << "one line, whatever the text holds";
  EXPECT_GE(line.size(), ShortestJournalLine);
  const std::optional<JournalRecord> read = DecodeJournalLine(line.substr(0, line.size() - 1));
  ASSERT_TRUE(read) << line;
  EXPECT_TRUE(SameRecord(*read, GetParam().record)) << line;
}

INSTANTIATE_TEST_SUITE_P(Cases, JournalRoundTripTest, ::testing::ValuesIn(RoundTripCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(JournalFormatTest, TheLineIsReadableJsonInUtf8WithoutTheFieldsAtTheirDefaults) {
  EXPECT_EQ(EncodeJournalLine(SampleRecord()),
            "{\"v\":1,\"time\":\"2027-01-04T15:47:00Z\",\"name\":\"Иван\",\"lang\":\"ru\","
            "\"file\":\"job1a.rus\",\"lines\":5,\"chars\":312,"
            "\"errors\":4,\"seconds\":61.5,\"wpm\":38,\"points\":1234,"
            "\"letters\":{\"а\":[40,1,39,8190],\"б\":[3,0,3,750]},\"wrong\":[[\"ш\",\"щ\",12]]}\n");
}

TEST(JournalFormatTest, TheShortestLineIsNoShorterThanTheTrimmingAssumes) {
  JournalRecord empty;
  empty.Time = "2027-01-04T15:47:18Z";
  EXPECT_GE(EncodeJournalLine(empty).size(), ShortestJournalLine);
}

TEST(JournalFormatTest, FieldsComeInAnyOrderAndUnknownOnesArePassedOver) {
  const auto read = DecodeJournalLine(
      R"({"points":7,"wpm":3,"seconds":2,"errors":1,"chars":9,"file":"x","lang":"en",)"
      R"("future":{"a":[1,2,{"b":null}]},"time":"t","v":1})");
  ASSERT_TRUE(read);
  EXPECT_EQ(read->Points, 7);
  EXPECT_EQ(read->Chars, 9);
  EXPECT_EQ(read->Lang, Language::English);
  EXPECT_EQ(read->Name, "") << "a line may leave out the name, the letters and the wrong keys";
  EXPECT_TRUE(read->Letters.empty());
}

TEST(JournalFormatTest, EscapesReadAsTheCharactersTheyStandFor) {
  const auto read = DecodeJournalLine(
      R"({"v":1,"time":"t","name":"\u0418\u0432\u0430\u043d\"","lang":"ru","file":"a\/b",)"
      R"("chars":2,"errors":0,"seconds":1.5e1,"wpm":0,"points":0})");
  ASSERT_TRUE(read);
  EXPECT_EQ(read->Name, platform::Utf8ToCp866("Иван\""));
  EXPECT_EQ(read->File, "a/b");
  EXPECT_EQ(read->Seconds, 15.0F);
}

struct BadLineCase {
  const char* name;
  std::string line;
};

std::string Good() {
  const std::string line = EncodeJournalLine(SampleRecord());
  return line.substr(0, line.size() - 1);
}

// A good line with one piece of it replaced: what it replaces, and by what.
struct Replacement {
  const char* name;
  std::string_view from, to;
};
const Replacement Replacements[] = {
    {"AnotherVersion", "\"v\":1", "\"v\":2"},
    {"NoVersion", "\"v\":1,", ""},
    {"NoTime", "\"time\":\"2027-01-04T15:47:00Z\",", ""},
    {"NoPoints", ",\"points\":1234", ""},
    {"UnknownLanguage", "\"ru\"", "\"de\""},
    {"TextForANumber", "\"chars\":312", "\"chars\":\"312\""},
    {"NegativeCount", "\"errors\":4", "\"errors\":-4"},
    {"FractionalCount", "\"errors\":4", "\"errors\":4.5"},
    {"PointsPastTheirRange", "\"points\":1234", "\"points\":70000"},
    {"ALetterOfTwoCharacters", "\"а\":", "\"аб\":"},
    {"ALetterWithThreeFigures", "[40,1,39,8190]", "[40,1,39]"},
    {"BrokenUtf8", "Иван", "\xD0"},
    {"AControlCharacterInAString", "Иван", "\t"},
    {"ALoneSurrogate", "Иван", "\\ud800"},
};

std::vector<BadLineCase> BadLineCases() {
  std::vector<BadLineCase> cases = {
      {"Empty", ""},
      {"TornInTheMiddle", Good().substr(0, 120)},
      {"TornAtTheLastBrace", Good().substr(0, Good().size() - 1)},
      {"TwoRunTogether", Good() + Good()},
      {"AnArray", "[1,2,3]"},
      {"AWordOfAnotherFile", "hello world"},
      {"DeeplyNested", std::string(1000, '[') + std::string(1000, ']')},
  };
  for (const Replacement& r : Replacements) {
    std::string line = Good();
    line.replace(line.find(r.from), r.from.size(), r.to);
    cases.push_back({r.name, line});
  }
  return cases;
}

class JournalBadLineTest : public ::testing::TestWithParam<BadLineCase> {};

TEST_P(JournalBadLineTest, IsNoRecord) {
  EXPECT_FALSE(DecodeJournalLine(GetParam().line)) << GetParam().line;
}

INSTANTIATE_TEST_SUITE_P(Cases, JournalBadLineTest, ::testing::ValuesIn(BadLineCases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vedo::journal
