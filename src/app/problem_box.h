// Telling the user about a failure.
#pragma once

#include <cstdint>
#include <string_view>

namespace vedo::app {

// Problem codes the program raises.
enum ProblemCode : std::uint8_t {
  ExerciseFileProblem = 0,
  ResultsRegisterMissing = 1,
  NoResultYet = 2,
  HelpFileProblem = 3,
  HelpTextProblem = 4,
};

// The message for a code (CP866); any unknown code has a general one.
std::string_view ProblemMessage(std::uint8_t code);

// A red box at rows 18–20 with the message, held until the user answers;
// with errorBell (the setting) a short beep first.
void ProblemBox(std::uint8_t code, bool errorBell);

}  // namespace vedo::app
