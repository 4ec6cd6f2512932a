// The user's settings and the globals of the program's run: built-in values
// at every start, changed from the menu, never stored.
#pragma once

#include <cstdint>
#include <string>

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

extern SettingsRecord Settings;
extern std::string UserName;  // CP866, at most 10 characters
extern bool NameEntered;
extern menu::CommandCode CurrentCommand;

inline constexpr menu::CommandCode ExitCommand = 99;

// The built-in values, as at start-up.
void ResetSettings();

}  // namespace vedo::app
