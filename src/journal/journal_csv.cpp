/*
 * Flattens a journal record into one CSV row of fourteen fields, in the order of the header's
 * names, so a column added or moved must change in both functions. CP866 text and single bytes
 * pass through JournalText to become UTF-8. Per-letter and wrong-key figures are first joined into
 * one space-separated string each, then go through the same quoting as the plain fields.
 */
#include "journal/journal_csv.h"

#include "journal/journal_format.h"

namespace vedo::journal {

namespace {

// Quoted where it holds a separator, a quote or a line end. A text that a
// spreadsheet would take for a formula is kept a text by a leading
// apostrophe.
void AppendField(std::string& row, std::string_view text, bool userText = false) {
  std::string value;
  // The apostrophe goes in before the quoting test, so it ends up inside the quotes: =a,b becomes
  // "'=a,b".
  if (userText && !text.empty() &&
      std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos)
    value += '\'';
  value += text;
  if (value.find_first_of(",\"\r\n") == std::string::npos) {
    row += value;
    return;
  }
  row += '"';
  for (const char c : value) {
    // A quote inside a quoted field is doubled, so a"b is written as "a""b".
    if (c == '"') row += '"';
    row += c;
  }
  row += '"';
}

std::string Glyph(std::uint8_t byte) {
  const char c = static_cast<char>(byte);
  return JournalText({&c, 1});
}

std::string Letters(const JournalRecord& record) {
  std::string field;
  for (const auto& [letter, figures] : record.Letters) {
    if (!field.empty()) field += ' ';
    field += Glyph(letter) + ':' + std::to_string(figures.Presented) + '/' +
             std::to_string(figures.Wrong) + '/' + std::to_string(figures.Right) + '/' +
             std::to_string(figures.RightMilliseconds);
  }
  return field;
}

std::string WrongKeys(const JournalRecord& record) {
  std::string field;
  for (const auto& [keys, count] : record.WrongKeys) {
    if (!field.empty()) field += ' ';
    field += Glyph(keys.first) + '>' + Glyph(keys.second) + ':' + std::to_string(count);
  }
  return field;
}

}  // namespace

std::string JournalCsvHeader() {
  return "time,name,lang,file,line,capitals,lines,chars,errors,seconds,wpm,points,letters,"
         "wrong\r\n";
}

std::string JournalCsvRow(const JournalRecord& record) {
  std::string row;
  const auto next = [&row](std::string_view text, bool userText = false) {
    AppendField(row, text, userText);
    row += ',';
  };
  next(record.Time, true);
  next(JournalText(record.Name), true);
  next(record.Lang == Language::Russian ? "ru" : "en");
  next(JournalText(record.File), true);
  next(std::to_string(record.StartLine));
  next(record.Capitals ? "yes" : "no");
  next(std::to_string(record.Lines));
  next(std::to_string(record.Chars));
  next(std::to_string(record.Errors));
  next(JournalSeconds(record.Seconds));
  next(std::to_string(record.WordsPerMinute));
  next(std::to_string(record.Points));
  // These two fields can begin with a formula sign too: '=' expected and '-' typed once gives
  // =>-:1, hence the userText flag.
  next(Letters(record), true);
  // Appended without next, which would leave a comma after the last field.
  AppendField(row, WrongKeys(record), true);
  row += "\r\n";
  return row;
}

}  // namespace vedo::journal
