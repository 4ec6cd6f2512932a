// Journal records for the tests of the progress window and the drill: runs
// built from a few figures, and the letters' figures spelled in UTF-8.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "journal/journal_record.h"
#include "platform/cp866.h"

namespace vedo::journal::fixture {

// One letter's figures, the letter in UTF-8.
struct Letter {
  std::string_view utf8;
  std::uint32_t presented, wrong, right, rightMs;
};

inline std::uint8_t Byte(std::string_view utf8) {
  return static_cast<std::uint8_t>(platform::Utf8ToCp866(utf8).at(0));
}

inline JournalRecord MakeRun(std::string time, std::uint16_t wpm, std::int32_t chars,
                             std::int32_t errors, Language lang = Language::Russian,
                             const std::vector<Letter>& letters = {}) {
  JournalRecord run;
  run.Time = std::move(time);
  run.Lang = lang;
  run.File = "job1a.rus";
  run.Lines = 5;
  run.Chars = chars;
  run.Errors = errors;
  run.Seconds = 60.0F;
  run.WordsPerMinute = wpm;
  for (const Letter& l : letters)
    run.Letters[Byte(l.utf8)] = {l.presented, l.wrong, l.right, l.rightMs};
  return run;
}

// A day of January 2027 as the journal writes its time.
inline std::string Day(int day) {
  std::string time = "2027-01-00T10:00:00Z";
  time[8] = static_cast<char>('0' + day / 10);
  time[9] = static_cast<char>('0' + day % 10);
  return time;
}

}  // namespace vedo::journal::fixture
