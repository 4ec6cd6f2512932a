// The exercise texts: which file each exercise command uses, how many lines
// it passes over before each line typed, and reading a file line by line.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/command_codes.h"
#include "exercise/text_encoding.h"
#include "menu/command_code.h"
#include "platform/buffered_reader.h"

namespace vedo::exercise {

// Nine positions in two blocks: the English block first, then the Russian.
inline constexpr int ExercisePositions = 9;
inline constexpr std::array<std::string_view, 2 * ExercisePositions> ExerciseFileTable = {
    "job1a.eng", "job1b.eng", "job1c.eng", "job2a.eng", "job2b.eng", "job2c.eng",
    "job3a.eng", "job3b.eng", "job3c.eng", "job1a.rus", "job1b.rus", "job1c.rus",
    "job2a.rus", "job2b.rus", "job2c.rus", "job3a.rus", "job3b.rus", "job3c.rus"};

// The two texts outside the table.
inline constexpr std::string_view FreeTextFile = "jobtext.rus";
inline constexpr std::string_view LanguageTermsFile = "joblangu.eng";

// The file of a table position (1..9) in the language given.
std::string_view ExerciseFileName(int position, bool russianText);

// A row exercise of the menu: its table position and the lines passed over
// before each line typed.
struct RowExercise {
  menu::CommandCode code;
  int position;
  std::uint16_t linesSkipped;
};
inline constexpr std::array<RowExercise, 12> RowExercises = {
    {{app::commands::MiddleRowEightKeys, 1, 0},
     {app::commands::MiddleRowWhole, 2, 0},
     {app::commands::MiddleRowTest, 3, 0},
     {app::commands::UpperRowFourKeys, 4, 0},
     {app::commands::UpperRowSixKeys, 5, 0},
     {app::commands::UpperRowEightKeys, 5, 25},
     {app::commands::UpperRowWhole, 5, 43},
     {app::commands::UpperRowTest, 6, 0},
     {app::commands::LowerRowFourKeys, 7, 0},
     {app::commands::LowerRowEightKeys, 8, 0},
     {app::commands::LowerRowWhole, 8, 40},
     {app::commands::LowerRowTest, 9, 0}}};

// The row exercise of a command code; nullptr for any other code.
const RowExercise* FindRowExercise(menu::CommandCode code);
// Lines passed over before each line under this command (0 for most).
std::uint16_t LinesSkippedFor(menu::CommandCode code);

// Bytes with a meaning in an exercise file.
inline constexpr std::uint8_t CarriageReturn = 13;
inline constexpr std::uint8_t LineFeed = 10;
inline constexpr std::uint8_t EndOfText = 26;  // Ctrl-Z
// Only this much of a file line is kept (in code page 866 bytes); the rest
// of the line is passed over.
inline constexpr std::size_t MaxLineLength = 255;

// An open exercise file, from the run's start to its end.
struct ExerciseFile {
  platform::BufferedReader reader;
  // Taken from the text's start; a UTF-8 text becomes code page 866 from
  // the line where a malformed sequence is met.
  TextEncoding encoding = TextEncoding::Cp866;
  // The last line read was cut at MaxLineLength: the rest of it is passed
  // over before anything more is read.
  bool restOfLinePending = false;
};

// Opens the named file: from the current directory, or else from the
// program's data directory. False when it cannot be opened. The text's
// first 64 KB (EncodingWindow) up to Ctrl-Z are looked over first to tell
// whether it is UTF-8 (a byte-order mark of a UTF-8 text is then passed
// over) or code page 866.
bool OpenExerciseFile(ExerciseFile& file, std::string_view name);
// True at Ctrl-Z or the physical end of the file.
bool AtEndOfExerciseFile(ExerciseFile& file);
// Passes over linesSkipped lines, then reads one: its first 255 bytes in
// code page 866 (a UTF-8 text's characters each turned into their byte or
// plain form, platform/plain_forms.h), the line end taken away. A line ends
// at CR, CR LF or LF alone. Reading stops at the 255th byte; the rest of a
// longer line is passed over, unkept, by the next read or test of the end.
// A malformed sequence in a UTF-8 text makes that line, read again from its
// start, and the rest of the text code page 866. Empty once the end has been
// reached. A read failure ends the program with the I/O error's run-time
// error.
std::string ReadExerciseLine(ExerciseFile& file, std::uint16_t linesSkipped);
void CloseExerciseFile(ExerciseFile& file);

}  // namespace vedo::exercise
