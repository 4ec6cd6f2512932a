// Journal tests: a temporary directory for the journal, the environment
// variables that place it set for the test alone, and records to write.
#pragma once

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "journal/journal_record.h"
#include "support/temp_dir.h"

namespace vedo::journal {

// Sets (or, with nullopt, unsets) a variable until the end of the scope.
class ScopedEnv {
 public:
  ScopedEnv(std::string name, const std::optional<std::string>& value) : name_(std::move(name)) {
    if (const char* old = std::getenv(name_.c_str())) saved_ = old;
    if (value)
      ::setenv(name_.c_str(), value->c_str(), 1);
    else
      ::unsetenv(name_.c_str());
  }
  ~ScopedEnv() {
    if (saved_)
      ::setenv(name_.c_str(), saved_->c_str(), 1);
    else
      ::unsetenv(name_.c_str());
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  std::string name_;
  std::optional<std::string> saved_;
};

// A run with a little of everything: letters of both cases folded, a
// wrong key, a name and a file in CP866.
inline JournalRecord SampleRecord(int n = 0) {
  JournalRecord record;
  record.Time =
      "2027-01-04T15:47:" + std::string(n % 60 < 10 ? "0" : "") + std::to_string(n % 60) + "Z";
  record.Name = "\x88\xa2\xa0\xad";  // Иван
  record.File = "job1a.rus";
  record.Lines = 5;
  record.Chars = 312 + n;
  record.Errors = 4;
  record.Seconds = 61.5F;
  record.WordsPerMinute = 38;
  record.Points = 1234;
  record.Letters[0xA0] = {40, 1, 39, 8190};  // а
  record.Letters[0xA1] = {3, 0, 3, 750};     // б
  record.WrongKeys[{0xE8, 0xE9}] = 12;       // ш typed as щ
  return record;
}

inline bool SameRecord(const JournalRecord& a, const JournalRecord& b) {
  return a.Time == b.Time && a.Name == b.Name && a.Lang == b.Lang && a.File == b.File &&
         a.StartLine == b.StartLine && a.Capitals == b.Capitals && a.Lines == b.Lines &&
         a.Chars == b.Chars && a.Errors == b.Errors && a.Seconds == b.Seconds &&
         a.WordsPerMinute == b.WordsPerMinute && a.Points == b.Points &&
         a.Letters.size() == b.Letters.size() &&
         [&] {
           for (const auto& [letter, f] : a.Letters) {
             const auto it = b.Letters.find(letter);
             if (it == b.Letters.end() || it->second.Presented != f.Presented ||
                 it->second.Wrong != f.Wrong || it->second.Right != f.Right ||
                 it->second.RightMilliseconds != f.RightMilliseconds)
               return false;
           }
           return true;
         }() &&
         a.WrongKeys == b.WrongKeys;
}

}  // namespace vedo::journal
