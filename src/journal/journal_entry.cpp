/*
 * Gathers the facts of a run, its final statistics and its key figures into one JournalRecord. The
 * key figures are indexed by CP866 byte, and JournalLetter folds both cases of a letter onto the
 * lower-case byte, under which they are summed. UtcTime makes a timestamp in the form the record's
 * time takes.
 */
#include "journal/journal_entry.h"

#include <algorithm>

namespace vedo::journal {

std::optional<std::uint8_t> JournalLetter(std::uint8_t byte) {
  if (byte >= 'A' && byte <= 'Z') return static_cast<std::uint8_t>(byte + 0x20);
  if (byte >= 'a' && byte <= 'z') return byte;
  if (byte >= 0x80 && byte <= 0x8F) return static_cast<std::uint8_t>(byte + 0x20);  // А..П
  // CP866 splits the lower-case Cyrillic letters in two, а..п at 0xA0 and р..я at 0xE0, so the
  // second half needs its own offset: Р 0x90 becomes 0xE0.
  if (byte >= 0x90 && byte <= 0x9F) return static_cast<std::uint8_t>(byte + 0x50);  // Р..Я
  if ((byte >= 0xA0 && byte <= 0xAF) || (byte >= 0xE0 && byte <= 0xEF)) return byte;
  if (byte == 0xF0 || byte == 0xF1) return std::uint8_t{0xF1};  // Ё, ё
  return std::nullopt;
}

JournalRecord MakeJournalRecord(const results::ExerciseStatsRecord& stats,
                                const exercise::KeystrokeFigures& keys, const RunFacts& facts) {
  JournalRecord record{.Time = facts.Time,
                       .Name = facts.Name,
                       .Lang = LanguageOf(facts.RussianText),
                       .File = facts.File,
                       .StartLine = facts.StartLine,
                       .Capitals = facts.Capitals,
                       .Lines = keys.Lines,
                       .Chars = stats.TypedChars,
                       .Errors = stats.ErrorCount,
                       .Seconds = stats.ElapsedSeconds,
                       .WordsPerMinute = stats.WordsPerMinute,
                       .Points = stats.Points};
  for (std::size_t byte = 0; byte < keys.Characters.size(); ++byte) {
    const exercise::CharacterKeys& typed = keys.Characters[byte];
    if (typed.Presented == 0) continue;
    const std::optional<std::uint8_t> letter = JournalLetter(static_cast<std::uint8_t>(byte));
    if (!letter) continue;
    LetterFigures& figures = record.Letters[*letter];
    // Added, not assigned, as two bytes may lead to one letter: А presented 3 times and а 5 times
    // give 8 under а.
    figures.Presented += typed.Presented;
    figures.Wrong += typed.Wrong;
    figures.Right += typed.Right;
    figures.RightMilliseconds += typed.RightMilliseconds;
  }
  // Copied as they are: unlike the letters, these pairs are neither folded to lower case nor
  // limited to letters.
  record.WrongKeys = keys.WrongKeys;
  return record;
}

std::string UtcTime(std::time_t when) {
  std::tm parts{};
  // gmtime_r returns null for a time whose year does not fit; the epoch stands in, since a line
  // with an empty time is refused on decoding.
  if (!gmtime_r(&when, &parts)) return "1970-01-01T00:00:00Z";
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts);
  return text;
}

}  // namespace vedo::journal
