#include "exercise/exercise_files.h"

#include <algorithm>

#include "platform/file_paths.h"
#include "platform/halt.h"

namespace vedo::exercise {

using platform::BufferedReader;

std::string_view ExerciseFileName(int position, bool russianText) {
  const int block = russianText ? ExercisePositions : 0;
  return ExerciseFileTable[block + std::clamp(position, 1, ExercisePositions) - 1];
}

const RowExercise* FindRowExercise(menu::CommandCode code) {
  const auto found = std::find_if(RowExercises.begin(), RowExercises.end(),
                                  [code](const RowExercise& e) { return e.code == code; });
  return found == RowExercises.end() ? nullptr : &*found;
}

std::uint16_t LinesSkippedFor(menu::CommandCode code) {
  const RowExercise* row = FindRowExercise(code);
  return row ? row->linesSkipped : 0;
}

bool OpenExerciseFile(ExerciseFile& file, std::string_view name) {
  return file.reader.Open(platform::DataFilePath(name)) == platform::IoOk;
}

namespace {

// The next byte, or EndOfFile; a failure of the file is not caught here but
// ends the program, as every unchecked file operation does.
int Peek(BufferedReader& reader) {
  const int byte = reader.Peek();
  if (byte == BufferedReader::EndOfFile && reader.Error() != platform::IoOk)
    platform::RunError(reader.Error());
  return byte;
}

bool AtEnd(BufferedReader& reader) {
  const int byte = Peek(reader);
  return byte == BufferedReader::EndOfFile || byte == EndOfText;
}

// One line: up to its CR (taken, with an LF right after it), or up to
// Ctrl-Z or the end, which stay for the next test of the end.
std::string ReadLine(BufferedReader& reader) {
  std::string line;
  while (!AtEnd(reader)) {
    const int byte = reader.Get();
    if (byte == CarriageReturn) {
      if (Peek(reader) == LineFeed) reader.Get();
      break;
    }
    if (line.size() < MaxLineLength) line += static_cast<char>(byte);
  }
  return line;
}

}  // namespace

bool AtEndOfExerciseFile(ExerciseFile& file) {
  return AtEnd(file.reader);
}

std::string ReadExerciseLine(ExerciseFile& file, std::uint16_t linesSkipped) {
  for (std::uint16_t i = 0; i < linesSkipped; ++i) ReadLine(file.reader);
  return ReadLine(file.reader);
}

void CloseExerciseFile(ExerciseFile& file) {
  file.reader.Close();
}

}  // namespace vedo::exercise
