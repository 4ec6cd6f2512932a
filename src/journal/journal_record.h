// One exercise run as the learner's journal keeps it: the run's figures,
// what each letter cost, and which keys were hit instead of which. Plain
// data, written by the journal file and read by the progress window and
// the drill of weak letters.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "exercise/keystroke_figures.h"

namespace vedo::journal {

enum class Language : std::uint8_t { Russian, English };

// One letter of a run: the figures the run kept of it (Presented, Wrong,
// Right and RightMilliseconds), summed over its two cases.
using LetterFigures = exercise::CharacterKeys;

struct JournalRecord {
  std::string Time;   // UTC, ISO 8601: "2027-01-04T15:47:18Z"
  std::string Name;   // CP866: the name last registered in this run of the program, or empty
  Language Lang = Language::Russian;
  std::string File;   // CP866: the exercise's file as the program names it ("drill" for the drill)
  std::uint16_t StartLine = 0;  // the lines passed over before the first typed
  bool Capitals = false;        // the text was shown in capitals
  std::int32_t Lines = 0;
  std::int32_t Chars = 0;       // characters presented
  std::int32_t Errors = 0;
  float Seconds = 0.0F;
  std::uint16_t WordsPerMinute = 0;
  std::uint16_t Points = 0;
  // Keyed by the letter's lower-case CP866 byte (а..я, ё, a..z).
  std::map<std::uint8_t, LetterFigures> Letters;
  // (expected, typed), both CP866 bytes as they were, to how often.
  std::map<std::pair<std::uint8_t, std::uint8_t>, std::uint32_t> WrongKeys;
};

// The language of the exercise texts the settings choose.
Language LanguageOf(bool russianText);

}  // namespace vedo::journal
