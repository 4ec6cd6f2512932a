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

// The whole text is looked over before a line is read, one character at a
// time, so a text of any length needs no more memory than the reader's
// buffer; it stops at the first malformed sequence. Then the reader is back
// at the start, past a UTF-8 text's byte-order mark.
TextEncoding DetectEncoding(BufferedReader& reader) {
  EncodingCheck check;
  while (!check.Settled() && !AtEnd(reader)) check.Take(ReadUtf8Char(reader));
  const platform::IoCode rewound = reader.Rewind();
  if (rewound != platform::IoOk) platform::RunError(rewound);
  const TextEncoding encoding = check.Result();
  if (encoding == TextEncoding::Utf8 && check.StartsWithByteOrderMark()) ReadUtf8Char(reader);
  return encoding;
}

// The next character: a byte of a code page 866 text, a decoded character
// of a UTF-8 one.
char32_t ReadChar(ExerciseFile& file) {
  if (file.encoding == TextEncoding::Utf8) return ReadUtf8Char(file.reader);
  return static_cast<char32_t>(file.reader.Get());
}

// One line: up to its CR (taken, with an LF right after it) or its LF, or up
// to Ctrl-Z or the end, which stay for the next test of the end.
std::string ReadLine(ExerciseFile& file) {
  std::string line;
  while (!AtEnd(file.reader)) {
    const char32_t c = ReadChar(file);
    if (c == CarriageReturn) {
      if (Peek(file.reader) == LineFeed) file.reader.Get();
      break;
    }
    if (c == LineFeed) break;
    if (line.size() >= MaxLineLength) continue;
    if (file.encoding == TextEncoding::Utf8)
      AppendCp866Form(line, c);
    else
      line += static_cast<char>(c);
  }
  // A plain form of several characters may run past the limit.
  if (line.size() > MaxLineLength) line.resize(MaxLineLength);
  return line;
}

}  // namespace

bool OpenExerciseFile(ExerciseFile& file, std::string_view name) {
  if (file.reader.Open(platform::DataFilePath(name)) != platform::IoOk) return false;
  file.encoding = DetectEncoding(file.reader);
  return true;
}

bool AtEndOfExerciseFile(ExerciseFile& file) {
  return AtEnd(file.reader);
}

std::string ReadExerciseLine(ExerciseFile& file, std::uint16_t linesSkipped) {
  for (std::uint16_t i = 0; i < linesSkipped; ++i) ReadLine(file);
  return ReadLine(file);
}

void CloseExerciseFile(ExerciseFile& file) {
  file.reader.Close();
}

}  // namespace vedo::exercise
