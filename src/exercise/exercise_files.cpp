#include "exercise/exercise_files.h"

#include <algorithm>

#include "platform/file_paths.h"
#include "platform/halt.h"
#include "platform/plain_forms.h"
#include "platform/utf8.h"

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

// Looks over the characters that begin within the text's first
// EncodingWindow bytes, one at a time, so that neither the time to the first
// line nor the memory grows with the text; it stops at Ctrl-Z and at the
// first malformed sequence. Then the reader is back at the start, past a
// UTF-8 text's byte-order mark.
TextEncoding DetectEncoding(BufferedReader& reader) {
  EncodingCheck check;
  while (!check.Settled() && reader.Offset() < EncodingWindow && !AtEnd(reader))
    check.Take(ReadUtf8Char(reader));
  const platform::IoCode rewound = reader.Rewind();
  if (rewound != platform::IoOk) platform::RunError(rewound);
  const TextEncoding encoding = check.Result();
  if (encoding == TextEncoding::Utf8 && check.StartsWithByteOrderMark()) ReadUtf8Char(reader);
  return encoding;
}

// The bytes that end a line or the text.
constexpr char LineStops[] = {CarriageReturn, LineFeed, EndOfText};

// Takes a line end that is next: CR with an LF right after it, CR or LF.
// Ctrl-Z and the end stay for the next test of the end.
void TakeLineEnd(BufferedReader& reader) {
  const int byte = Peek(reader);
  if (byte == CarriageReturn) {
    reader.Get();
    if (Peek(reader) == LineFeed) reader.Get();
  } else if (byte == LineFeed) {
    reader.Get();
  }
}

// The rest of a line cut at the limit, its line end included; a buffer at a
// time, for a line that may be as long as the file.
void PassOverRestOfLine(ExerciseFile& file) {
  if (!file.restOfLinePending) return;
  file.restOfLinePending = false;
  file.reader.SkipUntil({LineStops, sizeof LineStops});
  Peek(file.reader);  // a failure of the file ends the program here
  TakeLineEnd(file.reader);
}

// One line: up to its CR (taken, with an LF right after it) or its LF, or up
// to Ctrl-Z or the end, which stay for the next test of the end; or up to
// its 255th byte, the rest left for PassOverRestOfLine.
std::string ReadLine(ExerciseFile& file) {
  PassOverRestOfLine(file);
  std::string line;
  // A UTF-8 line's first bytes as they are, for when it turns out to be
  // code page 866 after all.
  std::string bytes;
  while (line.size() < MaxLineLength) {
    if (AtEnd(file.reader)) return line;
    const int next = Peek(file.reader);
    if (next == CarriageReturn || next == LineFeed) {
      TakeLineEnd(file.reader);
      return line;
    }
    if (file.encoding == TextEncoding::Cp866) {
      line += static_cast<char>(file.reader.Get());
      continue;
    }
    const char32_t c = ReadUtf8Char(file.reader, bytes.size() < MaxLineLength ? &bytes : nullptr);
    if (c == platform::Utf8Malformed) {
      file.encoding = TextEncoding::Cp866;
      line = bytes.substr(0, MaxLineLength);
      continue;
    }
    platform::AppendCp866Text(line, c);
  }
  // A plain form of several characters may run past the limit.
  line.resize(MaxLineLength);
  file.restOfLinePending = true;
  return line;
}

}  // namespace

bool OpenExerciseFile(ExerciseFile& file, std::string_view name) {
  file.restOfLinePending = false;
  if (file.reader.Open(platform::DataFilePath(name)) != platform::IoOk) return false;
  file.encoding = DetectEncoding(file.reader);
  return true;
}

bool AtEndOfExerciseFile(ExerciseFile& file) {
  PassOverRestOfLine(file);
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
