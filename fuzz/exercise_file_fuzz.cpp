// The exercise file reader and the line preparation on any bytes, in code
// page 866 or UTF-8: lines are never longer than 255, hold no CR, no LF and
// no Ctrl-Z, the file always comes to its end, and every prepared line is
// trimmed, collapsed and cut to width.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "exercise/exercise_files.h"
#include "exercise/prepare_line.h"

using namespace vedo::exercise;

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

const std::string& FuzzFile() {
  static const std::string path = "/tmp/vedo-exercise-fuzz-" + std::to_string(getpid());
  return path;
}

void CheckPrepared(const std::string& raw, bool lowerCase) {
  const PreparedLine line = PrepareLine(raw, lowerCase, 63);
  Check(line.text.size() <= 63);
  Check(line.wordCount >= 0 && line.wordCount <= static_cast<std::int32_t>(raw.size() + 1) / 2);
  if (line.text.empty()) return;
  Check(static_cast<std::uint8_t>(line.text.front()) > ' ');
  Check(line.text.find("  ") == std::string::npos);
  if (line.text.size() < 63) Check(static_cast<std::uint8_t>(line.text.back()) > ' ');
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FILE* out = std::fopen(FuzzFile().c_str(), "wb");
  if (!out) return 0;
  if (size > 0) std::fwrite(data, 1, size, out);
  std::fclose(out);

  ExerciseFile file;
  Check(OpenExerciseFile(file, FuzzFile()));
  const std::uint16_t skip = size > 0 ? data[0] % 4 : 0;
  std::size_t lines = 0;
  while (!AtEndOfExerciseFile(file)) {
    const std::string line = ReadExerciseLine(file, skip);
    Check(line.size() <= MaxLineLength);
    Check(line.find('\r') == std::string::npos);
    Check(line.find('\n') == std::string::npos);
    Check(line.find('\x1A') == std::string::npos);
    CheckPrepared(line, (lines & 1) == 0);
    // Each line read takes at least one byte, so the end must come.
    Check(++lines <= size);
  }
  Check(ReadExerciseLine(file, skip).empty());
  CloseExerciseFile(file);
  CheckPrepared(std::string(reinterpret_cast<const char*>(data), size), size % 2 == 0);
  return 0;
}
