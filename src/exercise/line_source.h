// Where an exercise takes its lines from: an exercise file, or a text made
// in memory (the drill of weak letters). The run reads through this one seam.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "exercise/exercise_files.h"

namespace vedo::exercise {

class LineSource {
 public:
  virtual ~LineSource() = default;
  // True once no line is left.
  virtual bool AtEnd() = 0;
  // The next line in code page 866, its line end taken away; empty at the end.
  virtual std::string ReadLine() = 0;
};

// An open exercise file, passing over linesSkipped lines before each line.
class FileLines final : public LineSource {
 public:
  FileLines(ExerciseFile& file, std::uint16_t linesSkipped) : file_(file), skipped_(linesSkipped) {}
  bool AtEnd() override { return AtEndOfExerciseFile(file_); }
  std::string ReadLine() override { return ReadExerciseLine(file_, skipped_); }

 private:
  ExerciseFile& file_;
  std::uint16_t skipped_;
};

// Lines held in memory, given out in order.
class TextLines final : public LineSource {
 public:
  explicit TextLines(std::vector<std::string> lines) : lines_(std::move(lines)) {}
  bool AtEnd() override { return next_ >= lines_.size(); }
  std::string ReadLine() override { return AtEnd() ? std::string() : lines_[next_++]; }

 private:
  std::vector<std::string> lines_;
  std::size_t next_ = 0;
};

}  // namespace vedo::exercise
