// The user's settings: built-in values at every start, changed from the
// menu, never stored. The run keeps them in app::RunState.
#pragma once

#include <cstdint>

#include "menu/command_code.h"

namespace vedo::app {

struct SettingsRecord {
  std::int16_t LinesPerExercise = 50;  // an exercise presents up to this many lines plus one
  bool RussianText = true;             // exercise texts from the Russian block
  bool ShowWrongChars = true;          // echo a wrong keystroke
  bool LowerCaseText = true;           // text as stored (false: in capitals)
  bool ShowKeyboard = true;            // keyboard picture during an exercise
  bool ErrorBell = false;              // beep on wrong keys and problem boxes
};

inline constexpr menu::CommandCode ExitCommand = 99;

}  // namespace vedo::app
