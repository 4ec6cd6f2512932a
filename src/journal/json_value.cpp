/*
 * Reads JSON text into a tree of JsonValue and writes strings back out as JSON literals. ParseJson
 * runs a recursive descent over the text: Whole asks Value for one value, Value picks the routine
 * by the first character, and Object and Array call Value again for what they hold. The routines
 * share one position, at_, which only moves forward, and report failure by returning false, which
 * travels straight up and ends as an empty optional. A tree half filled at that moment is dropped
 * with it.
 */
#include "journal/json_value.h"

#include <cstdint>
#include <cstdlib>

#include "platform/utf8.h"

namespace vedo::journal {

namespace {

// Bounds the recursion, and so the stack. The outermost value has depth 0, so eight arrays may
// stand around a number, which is then at depth 8; a ninth array passes only when empty.
constexpr int Deepest = 8;

// Holds a view, not a copy, so the text must outlive the parser. No routine steps back after a
// failure: once one returns false, at_ may stand mid-token and the parse has to be given up.
class Parser {
 public:
  explicit Parser(std::string_view text) : text_(text) {}

  std::optional<JsonValue> Whole() {
    JsonValue value;
    if (!Value(value, 0)) return std::nullopt;
    // Blanks may follow the value, but anything else, such as a second value, makes the whole text
    // invalid.
    SkipBlanks();
    if (at_ != text_.size()) return std::nullopt;
    return value;
  }

 private:
  void SkipBlanks() {
    while (at_ < text_.size() &&
           (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == '\r' || text_[at_] == '\n'))
      ++at_;
  }
  bool Take(char c) {
    SkipBlanks();
    if (at_ < text_.size() && text_[at_] == c) {
      ++at_;
      return true;
    }
    return false;
  }
  bool Word(std::string_view word) {
    if (text_.substr(at_, word.size()) != word) return false;
    at_ += word.size();
    return true;
  }

  // Expects a freshly made value: "false" and "null" rely on the defaults of boolean and kind, and
  // strings and items are appended to what is there.
  bool Value(JsonValue& value, int depth) {
    if (depth > Deepest) return false;
    SkipBlanks();
    if (at_ >= text_.size()) return false;
    switch (text_[at_]) {
      case '{':
        return Object(value, depth);
      case '[':
        return Array(value, depth);
      case '"':
        value.kind = JsonValue::Kind::String;
        return String(value.text);
      case 't':
        value.kind = JsonValue::Kind::Boolean;
        value.boolean = true;
        return Word("true");
      case 'f':
        value.kind = JsonValue::Kind::Boolean;
        return Word("false");
      case 'n':
        return Word("null");
      // Any other character lands here too; Number refuses it when it finds no digit.
      default:
        value.kind = JsonValue::Kind::Number;
        return Number(value.number);
    }
  }

  bool Object(JsonValue& value, int depth) {
    value.kind = JsonValue::Kind::Object;
    ++at_;
    if (Take('}')) return true;
    do {
      std::string name;
      SkipBlanks();
      // The quote is tested first because String steps over its opening character unseen. This
      // also refuses a comma right before the closing brace.
      if (at_ >= text_.size() || text_[at_] != '"' || !String(name) || !Take(':')) return false;
      JsonValue member;
      if (!Value(member, depth + 1)) return false;
      // Name and value are pushed together, so names[i] belongs to items[i]; Member depends on the
      // two lists staying equally long.
      value.names.push_back(std::move(name));
      value.items.push_back(std::move(member));
    } while (Take(','));
    return Take('}');
  }

  bool Array(JsonValue& value, int depth) {
    value.kind = JsonValue::Kind::Array;
    ++at_;
    if (Take(']')) return true;
    do {
      JsonValue item;
      // After a comma a value must follow: in "[1,]" the bracket reaches Number, which fails.
      if (!Value(item, depth + 1)) return false;
      value.items.push_back(std::move(item));
    } while (Take(','));
    return Take(']');
  }

  // Reads exactly four hexadecimal digits, high digit first: "0451" gives 0x451.
  bool Hex4(char32_t& code) {
    if (at_ + 4 > text_.size()) return false;
    code = 0;
    for (int i = 0; i < 4; ++i) {
      const char c = text_[at_++];
      code <<= 4;
      if (c >= '0' && c <= '9')
        code |= static_cast<char32_t>(c - '0');
      else if (c >= 'a' && c <= 'f')
        code |= static_cast<char32_t>(c - 'a' + 10);
      else if (c >= 'A' && c <= 'F')
        code |= static_cast<char32_t>(c - 'A' + 10);
      else
        return false;
    }
    return true;
  }

  bool Escape(std::string& out) {
    if (at_ >= text_.size()) return false;
    const char c = text_[at_++];
    switch (c) {
      case '"':
      case '\\':
      case '/':
        out += c;
        return true;
      case 'b':
        out += '\b';
        return true;
      case 'f':
        out += '\f';
        return true;
      case 'n':
        out += '\n';
        return true;
      case 'r':
        out += '\r';
        return true;
      case 't':
        out += '\t';
        return true;
      case 'u': {
        char32_t code = 0;
        if (!Hex4(code)) return false;
        if (code >= 0xD800 && code <= 0xDBFF) {
          char32_t low = 0;
          if (!Word("\\u") || !Hex4(low) || low < 0xDC00 || low > 0xDFFF) return false;
          code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        } else if (code >= 0xDC00 && code <= 0xDFFF) {
          return false;
        }
        platform::AppendUtf8(out, code);
        return true;
      }
      default:
        return false;
    }
  }

  // Must be called with at_ on the opening quote. Running out of text before the closing quote is
  // a failure.
  bool String(std::string& out) {
    ++at_;  // the opening quote
    while (at_ < text_.size()) {
      const auto c = static_cast<unsigned char>(text_[at_]);
      if (c == '"') {
        ++at_;
        return true;
      }
      // Raw control characters are not allowed within a JSON string; a line break has to come as
      // \n.
      if (c < 0x20) return false;
      if (c == '\\') {
        ++at_;
        if (!Escape(out)) return false;
        continue;
      }
      // DecodeUtf8 moves at_ past one character. Its result serves only to refuse malformed bytes;
      // the character's own bytes are then copied unchanged.
      const std::size_t start = at_;
      if (platform::DecodeUtf8(text_, at_) == platform::Utf8Malformed) return false;
      out.append(text_.substr(start, at_ - start));
    }
    return false;
  }

  // Checks the form by hand first, since strtod alone would also accept such things as "inf" or
  // hexadecimal. Digits are required before the point, after it and in an exponent, so ".5", "1."
  // and "1e" fail.
  bool Number(double& number) {
    const std::size_t start = at_;
    if (at_ < text_.size() && text_[at_] == '-') ++at_;
    const std::size_t digits = at_;
    while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') ++at_;
    if (at_ == digits) return false;
    if (at_ < text_.size() && text_[at_] == '.') {
      ++at_;
      const std::size_t fraction = at_;
      while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') ++at_;
      if (at_ == fraction) return false;
    }
    if (at_ < text_.size() && (text_[at_] == 'e' || text_[at_] == 'E')) {
      ++at_;
      if (at_ < text_.size() && (text_[at_] == '+' || text_[at_] == '-')) ++at_;
      const std::size_t exponent = at_;
      while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') ++at_;
      if (at_ == exponent) return false;
    }
    // strtod needs a terminated string; a number is short.
    const std::string digitsText(text_.substr(start, at_ - start));
    number = std::strtod(digitsText.c_str(), nullptr);
    return true;
  }

  std::string_view text_;
  std::size_t at_ = 0;
};

}  // namespace

// The pointer leads into items and holds only while this value lives and its items are not
// changed. The search runs on after a match so that a later duplicate replaces an earlier one.
const JsonValue* JsonValue::Member(std::string_view name) const {
  const JsonValue* found = nullptr;
  if (kind != Kind::Object) return nullptr;
  for (std::size_t i = 0; i < names.size(); ++i)
    if (names[i] == name) found = &items[i];
  return found;
}

std::optional<JsonValue> ParseJson(std::string_view text) {
  return Parser(text).Whole();
}

void AppendJsonString(std::string& out, std::string_view utf8) {
  static constexpr char Hex[] = "0123456789abcdef";
  out += '"';
  for (const char c : utf8) {
    // Where char is signed, UTF-8 bytes from 0x80 up are negative and would pass for control
    // characters; as unsigned they fall through and are copied as they are.
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte < 0x20) {
      out += "\\u00";
      out += Hex[byte >> 4];
      out += Hex[byte & 0xF];
    } else {
      out += c;
    }
  }
  out += '"';
}

}  // namespace vedo::journal
