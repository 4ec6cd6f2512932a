// Just enough JSON to read one journal line back: a value tree from one
// line of text, bounded in depth, with no exceptions. Numbers are kept as
// doubles; strings as UTF-8.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vedo::journal {

struct JsonValue {
  enum class Kind : unsigned char { Null, Boolean, Number, String, Array, Object };
  Kind kind = Kind::Null;
  bool boolean = false;
  double number = 0;
  std::string text;
  // An array's items; an object's member values, in order, with their
  // names beside them (a vector of pairs would need the type complete).
  std::vector<JsonValue> items;
  std::vector<std::string> names;

  // The member of that name (the last one where a name repeats), or nullptr.
  const JsonValue* Member(std::string_view name) const;
};

// The value the whole text holds, or none when it is not JSON (or nests
// deeper than a journal line ever does).
std::optional<JsonValue> ParseJson(std::string_view text);

// A string as a JSON string literal, quotes included.
void AppendJsonString(std::string& out, std::string_view utf8);

}  // namespace vedo::journal
