/*
 * Writes a journal record as one line of JSON and reads such a line back. Encoding builds the
 * string field by field, turning CP866 into UTF-8 before the JSON escaping. Decoding parses the
 * whole line first, then checks the version, the required fields and the optional ones, each
 * through a small reader that returns false on a wrong type or value. One such failure refuses the
 * whole line, so a caller never gets a half-filled record. The text and seconds conversions also
 * serve the CSV output.
 */
#include "journal/journal_format.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "journal/json_value.h"
#include "platform/cp866.h"
#include "platform/utf8.h"

namespace vedo::journal {

namespace {

using Kind = JsonValue::Kind;

void AppendNumber(std::string& out, std::uint64_t value) {
  out += std::to_string(value);
}

void AppendSeconds(std::string& out, float seconds) {
  out += JournalSeconds(seconds);
}

void AppendText(std::string& out, std::string_view cp866) {
  AppendJsonString(out, JournalText(cp866));
}

// The four numbers have no names in the line, so their order here must stay the one ReadLetters
// takes them in.
void AppendLetters(std::string& out, const JournalRecord& record) {
  out += ",\"letters\":{";
  bool first = true;
  for (const auto& [letter, figures] : record.Letters) {
    if (!first) out += ',';
    first = false;
    AppendText(out, std::string_view(reinterpret_cast<const char*>(&letter), 1));
    out += ":[";
    AppendNumber(out, figures.Presented);
    out += ',';
    AppendNumber(out, figures.Wrong);
    out += ',';
    AppendNumber(out, figures.Right);
    out += ',';
    AppendNumber(out, figures.RightMilliseconds);
    out += ']';
  }
  out += '}';
}

void AppendWrongKeys(std::string& out, const JournalRecord& record) {
  out += ",\"wrong\":[";
  bool first = true;
  for (const auto& [keys, count] : record.WrongKeys) {
    if (!first) out += ',';
    first = false;
    const char expected = static_cast<char>(keys.first);
    const char typed = static_cast<char>(keys.second);
    out += '[';
    AppendText(out, {&expected, 1});
    out += ',';
    AppendText(out, {&typed, 1});
    out += ',';
    AppendNumber(out, count);
    out += ']';
  }
  out += ']';
}

// A whole number within [low, high].
template <class Integer>
bool ReadWhole(const JsonValue* value, Integer& into) {
  if (!value || value->kind != Kind::Number) return false;
  const double number = value->number;
  // Tested before the cast, because converting a double that the integer type cannot hold is
  // undefined. NaN fails the floor comparison, as it equals nothing, and infinity fails the upper
  // bound. For a 32-bit count 4294967295 passes, while 4294967296 and 1.5 are refused.
  if (number != std::floor(number) || number < 0 ||
      number > static_cast<double>(std::numeric_limits<Integer>::max()))
    return false;
  into = static_cast<Integer>(number);
  return true;
}

bool ReadString(const JsonValue* value, std::string& into) {
  if (!value || value->kind != Kind::String) return false;
  into = Cp866FromJournalText(value->text);
  return true;
}

// One character of the code page, or -1.
int SingleByte(const JsonValue& value) {
  if (value.kind != Kind::String) return -1;
  const std::string byte = Cp866FromJournalText(value.text);
  // Empty text and text of several characters are both refused here.
  if (byte.size() != 1) return -1;
  // Cp866FromJournalText puts '?' for what the code page lacks, so a '?' counts only when the text
  // itself was one; otherwise an unknown character would be booked as the question mark key.
  if (byte[0] == '?' && value.text != "?") return -1;
  return static_cast<std::uint8_t>(byte[0]);
}

bool ReadLetters(const JsonValue* value, JournalRecord& record) {
  // A missing field means no letters, which the encoder leaves out, and is no error.
  if (!value) return true;
  if (value->kind != Kind::Object) return false;
  for (std::size_t i = 0; i < value->names.size(); ++i) {
    const JsonValue& figures = value->items[i];
    // The name at i belongs to the item at i. It is wrapped as a string value so that SingleByte
    // can apply the same test to it as to the wrong keys.
    JsonValue key{.kind = Kind::String, .text = value->names[i]};
    const int letter = SingleByte(key);
    if (letter < 0 || figures.kind != Kind::Array || figures.items.size() != 4) return false;
    LetterFigures read;
    if (!ReadWhole(&figures.items[0], read.Presented) ||
        !ReadWhole(&figures.items[1], read.Wrong) || !ReadWhole(&figures.items[2], read.Right) ||
        !ReadWhole(&figures.items[3], read.RightMilliseconds))
      return false;
    // A letter named twice in the line keeps its last figures; they are not added up.
    record.Letters[static_cast<std::uint8_t>(letter)] = read;
  }
  return true;
}

bool ReadWrongKeys(const JsonValue* value, JournalRecord& record) {
  if (!value) return true;
  if (value->kind != Kind::Array) return false;
  for (const JsonValue& entry : value->items) {
    // Exactly expected, typed and count, in the order AppendWrongKeys writes them.
    if (entry.kind != Kind::Array || entry.items.size() != 3) return false;
    const int expected = SingleByte(entry.items[0]);
    const int typed = SingleByte(entry.items[1]);
    std::uint32_t count = 0;
    if (expected < 0 || typed < 0 || !ReadWhole(&entry.items[2], count)) return false;
    record.WrongKeys[{static_cast<std::uint8_t>(expected), static_cast<std::uint8_t>(typed)}] =
        count;
  }
  return true;
}

bool ReadLanguage(const JsonValue* value, Language& into) {
  if (!value || value->kind != Kind::String) return false;
  if (value->text == "ru")
    into = Language::Russian;
  else if (value->text == "en")
    into = Language::English;
  else
    return false;
  return true;
}

bool ReadSeconds(const JsonValue* value, float& into) {
  // The upper bound keeps the narrowing to float defined: a double such as 1e300 is finite but
  // beyond a float.
  if (!value || value->kind != Kind::Number || !std::isfinite(value->number) || value->number < 0 ||
      value->number > std::numeric_limits<float>::max())
    return false;
  into = static_cast<float>(value->number);
  return true;
}

// Fields a line may leave out, as a reader of an older or hand-made line
// would expect them.
bool ReadOptional(const JsonValue& line, JournalRecord& record) {
  // Absent and wrong are told apart: a missing name leaves the record's default, while one that is
  // present but no string refuses the line. The fields below follow the same rule.
  if (const JsonValue* name = line.Member("name"); name && !ReadString(name, record.Name))
    return false;
  if (const JsonValue* start = line.Member("line"); start && !ReadWhole(start, record.StartLine))
    return false;
  if (const JsonValue* capitals = line.Member("capitals")) {
    if (capitals->kind != Kind::Boolean) return false;
    record.Capitals = capitals->boolean;
  }
  if (const JsonValue* lines = line.Member("lines"); lines && !ReadWhole(lines, record.Lines))
    return false;
  return ReadLetters(line.Member("letters"), record) && ReadWrongKeys(line.Member("wrong"), record);
}

}  // namespace

std::string JournalSeconds(float seconds) {
  // The fewest digits that read back as the same float (not every C++
  // library has to_chars for floats).
  char text[32] = "0";
  // Nine significant digits are enough to tell any two floats apart, so the loop needs no more.
  // For 61.5 one digit gives 6e+01 and two give 62, neither of which reads back the same; three
  // give 61.5 and end it.
  for (int digits = 1; digits <= 9; ++digits) {
    std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(seconds));
    if (std::strtof(text, nullptr) == seconds) break;
  }
  return text;
}

std::string JournalText(std::string_view cp866) {
  std::string utf8;
  for (const char c : cp866) {
    if (c == '\0')
      utf8 += '\0';  // escaped as \u0000: the screen's blank is the space's
    else
      utf8 += platform::GlyphUtf8(static_cast<std::uint8_t>(c));
  }
  return utf8;
}

std::string Cp866FromJournalText(std::string_view utf8) {
  std::string cp866;
  for (std::size_t at = 0; at < utf8.size();) {
    // The loop has no step of its own and relies on DecodeUtf8 to move at past what it read.
    const char32_t code = platform::DecodeUtf8(utf8, at);
    // Malformed input is caught before the code page lookup and becomes '?', like a character the
    // code page lacks, so this conversion does not fail.
    const int byte = code == platform::Utf8Malformed ? -1 : platform::Cp866FromUnicode(code);
    cp866 += byte < 0 ? '?' : static_cast<char>(byte);
  }
  return cp866;
}

std::string EncodeJournalLine(const JournalRecord& record) {
  std::string out = "{\"v\":" + std::to_string(JournalVersion);
  out += ",\"time\":";
  AppendJsonString(out, record.Time);
  // Fields at their defaults are left out, to keep a run's line short.
  if (!record.Name.empty()) {
    out += ",\"name\":";
    AppendText(out, record.Name);
  }
  out += record.Lang == Language::Russian ? ",\"lang\":\"ru\"" : ",\"lang\":\"en\"";
  out += ",\"file\":";
  AppendText(out, record.File);
  if (record.StartLine != 0) {
    out += ",\"line\":";
    AppendNumber(out, record.StartLine);
  }
  if (record.Capitals) out += ",\"capitals\":true";
  out += ",\"lines\":";
  // A negative count is written as 0. Cast straight to the unsigned type, -1 would become
  // 18446744073709551615, which ReadWhole refuses for an int, and the whole line would be lost on
  // reading.
  AppendNumber(out, static_cast<std::uint64_t>(std::max(0, record.Lines)));
  out += ",\"chars\":";
  AppendNumber(out, static_cast<std::uint64_t>(std::max(0, record.Chars)));
  out += ",\"errors\":";
  AppendNumber(out, static_cast<std::uint64_t>(std::max(0, record.Errors)));
  out += ",\"seconds\":";
  AppendSeconds(out, record.Seconds);
  out += ",\"wpm\":";
  AppendNumber(out, record.WordsPerMinute);
  out += ",\"points\":";
  AppendNumber(out, record.Points);
  if (!record.Letters.empty()) AppendLetters(out, record);
  if (!record.WrongKeys.empty()) AppendWrongKeys(out, record);
  // The line end belongs to the string, so the journal can append the record and its end in one
  // write.
  out += "}\n";
  return out;
}

std::optional<JournalRecord> DecodeJournalLine(std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  const std::optional<JsonValue> parsed = ParseJson(line);
  if (!parsed || parsed->kind != Kind::Object) return std::nullopt;
  int version = 0;
  // Checked ahead of the other fields, so that a line of another version is not read by this
  // version's rules.
  if (!ReadWhole(parsed->Member("v"), version) || version != JournalVersion) return std::nullopt;
  JournalRecord record;
  const JsonValue* time = parsed->Member("time");
  // Time is kept as the UTF-8 it was written in, without the CP866 conversion that the name and
  // file go through, and must not be empty.
  if (!time || time->kind != Kind::String || time->text.empty()) return std::nullopt;
  record.Time = time->text;
  // The readers fill the local record as they go and stop at the first failure; what was filled by
  // then is dropped with it.
  if (!ReadLanguage(parsed->Member("lang"), record.Lang) ||
      !ReadString(parsed->Member("file"), record.File) ||
      !ReadWhole(parsed->Member("chars"), record.Chars) ||
      !ReadWhole(parsed->Member("errors"), record.Errors) ||
      !ReadSeconds(parsed->Member("seconds"), record.Seconds) ||
      !ReadWhole(parsed->Member("wpm"), record.WordsPerMinute) ||
      !ReadWhole(parsed->Member("points"), record.Points) || !ReadOptional(*parsed, record))
    return std::nullopt;
  return record;
}

}  // namespace vedo::journal
