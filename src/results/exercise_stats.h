// The figures of the current or last exercise: written by the exercise run
// and its keystroke check, read by the results windows and the register.
// The run keeps one record (shell::ProgramState); a fresh one is the
// start-up value, ResultAvailable false.
#pragma once

#include <array>
#include <cstdint>

namespace vedo::results {

// One counter a letter, shared by the two alphabets: Cyrillic А..Я are
// entries 0..31, Latin A..Z entries 0..25.
inline constexpr int ErrorTallySize = 32;
using ErrorTallyCounters = std::array<std::uint16_t, ErrorTallySize>;

struct ExerciseStatsRecord {
  std::int32_t TypedChars = 0;  // characters presented for typing
  std::int32_t ErrorCount = 0;  // wrong keystrokes
  std::int32_t WordCount = 0;   // words typed: of whole lines (before the cut) and finished ones
  float ElapsedSeconds = 0.0F;  // typing time of the lines, summed in single precision
  std::uint16_t WordsPerMinute = 0;
  std::uint16_t Points = 0;
  ErrorTallyCounters ErrorTally{};
  bool ResultAvailable = false;  // a run presented at least two characters
  bool StopRequested = false;    // Esc during an exercise
};

}  // namespace vedo::results
