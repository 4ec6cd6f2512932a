// The figures of the last exercise in a grey window, with a chart of the
// errors per letter below it when any letter was mistyped.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "results/exercise_stats.h"

namespace vedo::results {

// The letters the error chart shows: A..Z, or А..Я.
enum class Alphabet : std::uint8_t { Latin, Cyrillic };

// The chart's letters for the language of the exercise texts.
constexpr Alphabet TextAlphabet(bool russianText) {
  return russianText ? Alphabet::Cyrillic : Alphabet::Latin;
}

// The width of the field a figure is shown in.
inline constexpr std::size_t FigureWidth = 5;

// A value right-aligned in a field of FigureWidth, or in full when it is wider.
std::string RightAligned(std::string_view value);
// Seconds in fixed point with one decimal, as the window shows them.
std::string FormatSeconds(float seconds);

// The height of a letter's bar: (8.0 ÷ maximum) × counter, to the nearest
// integer, halves to the even one; 0..8 for a counter within the maximum.
int BarHeight(std::uint16_t counter, std::uint16_t maximum);

// The row and attribute of the line a results window may carry below it.
inline constexpr int HelpRow = 25;
inline constexpr std::uint8_t HelpRowAttr = 0x30;

// Shows the figures of stats (the no-result problem box when there are none
// yet, with the bell where errorBell says) and the chart in the letters of
// the alphabet, waits for a key or a mouse button and gives the screen back.
// A note (CP866) stands on the help row meanwhile, where one is given.
void ShowResults(const ExerciseStatsRecord& stats, Alphabet alphabet, bool errorBell,
                 std::string_view helpRowNote = {});

}  // namespace vedo::results
