// One whole typing exercise: the exercise screen, the lines of the file one
// at a time, each timed, and the figures and results at the end.
#pragma once

#include <string>
#include <string_view>

#include "exercise/text_pane.h"

namespace vedo::exercise {

// The exercise screen.
inline constexpr platform::Rect KeyboardPlace = {45, 1, 69, 5};
inline constexpr platform::Rect TypingPlace = {10, 15, 75, 22};
inline constexpr platform::Rect SamplePlace = {10, 6, 75, 12};

// " Файл " and the name in capitals.
std::string SampleHeader(std::string_view fileName);

// Runs the exercise of the named file under CurrentCommand's line skips;
// its results are the figures of ExerciseStats. A file that cannot be
// opened shows the exercise file problem and changes nothing.
void RunExercise(std::string_view fileName);

// Lets the user type the line character by character, with the marker in
// the sample pane and the echo in the typing pane; the seconds it took.
float TypeLine(std::string_view line, TextPane& sample, TextPane& typing);

}  // namespace vedo::exercise
