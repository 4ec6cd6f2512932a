// The codes of the main menu's entries: the menu tree gives them, the
// dispatcher carries them out, the exercises find their texts by them. A row
// exercise's code is 100 + 10 × row + its place in the row's submenu.
#pragma once

#include "app/settings.h"
#include "menu/command_code.h"

namespace vedo::app::commands {

using menu::CommandCode;

inline constexpr CommandCode Introduction = 0;

inline constexpr CommandCode Exercises = 10;
inline constexpr CommandCode MiddleRow = 11;
inline constexpr CommandCode UpperRow = 12;
inline constexpr CommandCode LowerRow = 13;
inline constexpr CommandCode FreeText = 14;
inline constexpr CommandCode LanguageTerms = 15;
inline constexpr CommandCode WeakLettersDrill = 16;

inline constexpr CommandCode MiddleRowEightKeys = 111;
inline constexpr CommandCode MiddleRowWhole = 112;
inline constexpr CommandCode MiddleRowTest = 113;
inline constexpr CommandCode UpperRowFourKeys = 121;
inline constexpr CommandCode UpperRowSixKeys = 122;
inline constexpr CommandCode UpperRowEightKeys = 123;
inline constexpr CommandCode UpperRowWhole = 124;
inline constexpr CommandCode UpperRowTest = 125;
inline constexpr CommandCode LowerRowFourKeys = 131;
inline constexpr CommandCode LowerRowEightKeys = 132;
inline constexpr CommandCode LowerRowWhole = 133;
inline constexpr CommandCode LowerRowTest = 134;

inline constexpr CommandCode Parameters = 40;
inline constexpr CommandCode LinesPerExercise = 41;
inline constexpr CommandCode TextLanguage = 42;
inline constexpr CommandCode WrongChars = 43;
inline constexpr CommandCode LetterCase = 44;
inline constexpr CommandCode Keyboard = 45;
inline constexpr CommandCode ErrorBell = 46;

inline constexpr CommandCode Results = 50;
inline constexpr CommandCode CurrentResult = 51;
inline constexpr CommandCode RegisterResult = 52;
inline constexpr CommandCode LastResults = 53;
inline constexpr CommandCode ProgressHistory = 54;

inline constexpr CommandCode Sources = 60;
inline constexpr CommandCode Exit = ExitCommand;

}  // namespace vedo::app::commands
