#include "exercise/exercise_files.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/print_case.h"
#include "support/temp_dir.h"

namespace vedo::exercise {
namespace {

using vedo::testing::PrintTo;
using ExerciseFilesTest = vedo::testing::TempDirTest;

struct CommandCase {
  menu::CommandCode code;
  const char* english;
  const char* russian;
  int skipped;
};

TEST(ExerciseCommandsTest, EachRowCommandHasItsFileInBothLanguagesAndItsSkip) {
  const CommandCase cases[] = {
      {111, "job1a.eng", "job1a.rus", 0},  {112, "job1b.eng", "job1b.rus", 0},
      {113, "job1c.eng", "job1c.rus", 0},  {121, "job2a.eng", "job2a.rus", 0},
      {122, "job2b.eng", "job2b.rus", 0},  {123, "job2b.eng", "job2b.rus", 25},
      {124, "job2b.eng", "job2b.rus", 43}, {125, "job2c.eng", "job2c.rus", 0},
      {131, "job3a.eng", "job3a.rus", 0},  {132, "job3b.eng", "job3b.rus", 0},
      {133, "job3b.eng", "job3b.rus", 40}, {134, "job3c.eng", "job3c.rus", 0},
  };
  for (const CommandCase& c : cases) {
    const RowExercise* row = FindRowExercise(c.code);
    ASSERT_NE(row, nullptr) << c.code;
    EXPECT_EQ(ExerciseFileName(row->position, false), c.english) << c.code;
    EXPECT_EQ(ExerciseFileName(row->position, true), c.russian) << c.code;
    EXPECT_EQ(LinesSkippedFor(c.code), c.skipped) << c.code;
  }
  for (const menu::CommandCode other : {0, 14, 15, 51, 99, 110, 114, 120, 126, 130, 135}) {
    EXPECT_EQ(FindRowExercise(other), nullptr) << other;
    EXPECT_EQ(LinesSkippedFor(other), 0) << other;
  }
}

struct ReadCase {
  const char* name;
  std::string bytes;
  std::vector<std::string> lines;  // read until the end is reached
};

const std::string k300 = std::string(255, 'a') + std::string(45, 'b');

class ReadLineTest : public ExerciseFilesTest, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(ReadLineTest, ReadsLinesByTheFileRules) {
  const ReadCase& c = GetParam();
  WriteFile("job.txt", c.bytes);
  ExerciseFile file;
  ASSERT_TRUE(OpenExerciseFile(file, Path("job.txt")));
  std::vector<std::string> lines;
  while (!AtEndOfExerciseFile(file) && lines.size() < 100)
    lines.push_back(ReadExerciseLine(file, 0));
  EXPECT_EQ(lines, c.lines);
  EXPECT_EQ(ReadExerciseLine(file, 0), "") << "past the end every line is empty";
  EXPECT_EQ(ReadExerciseLine(file, 7), "");
  CloseExerciseFile(file);
}

INSTANTIATE_TEST_SUITE_P(
    Files, ReadLineTest,
    ::testing::Values(
        ReadCase{"Empty", "", {}},
        ReadCase{"CtrlZFirst",
                 "\x1A"
                 "abc\r\n",
                 {}},
        ReadCase{"CrLf", "ab\r\ncd\r\n", {"ab", "cd"}},
        ReadCase{"CrAlone", "ab\rcd\r", {"ab", "cd"}},
        ReadCase{"LfIsACharacter", "ab\ncd\r\nef", {"ab\ncd", "ef"}},
        ReadCase{"LfOnlyIsOneLine", "one\ntwo\nthree\n", {"one\ntwo\nthree\n"}},
        ReadCase{"CrLfCrIsAnEmptyLine", "a\r\n\r\nb", {"a", "", "b"}},
        ReadCase{"LfCrSplitsAfterTheLf", "a\n\rb", {"a\n", "b"}},
        ReadCase{"CtrlZEndsTheFile",
                 "ab\r\ncd\x1A"
                 "ef\r\n",
                 {"ab", "cd"}},
        ReadCase{"NoLineEnd", "last", {"last"}},
        ReadCase{"ControlBytesAreKept",
                 std::string("a\0b\x1B[2J\x07\r\n", 10),
                 {std::string("a\0b\x1B[2J\x07", 8)}},
        ReadCase{
            "LongLineKeepsItsFirst255", k300 + "\r\nnext\r\n", {std::string(255, 'a'), "next"}},
        ReadCase{"LongLineWithoutEnd", std::string(70000, 'x'), {std::string(255, 'x')}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ExerciseFilesTest, SkipsRunBeforeEveryLineAndRunOutAtTheEnd) {
  std::string bytes;
  for (int i = 1; i <= 60; ++i) bytes += "line " + std::to_string(i) + "\r\n";
  WriteFile("job2b.rus", bytes);
  ExerciseFile file;
  ASSERT_TRUE(OpenExerciseFile(file, Path("job2b.rus")));
  EXPECT_EQ(ReadExerciseLine(file, 43), "line 44");
  EXPECT_FALSE(AtEndOfExerciseFile(file));
  EXPECT_EQ(ReadExerciseLine(file, 43), "") << "the skip runs into the end";
  EXPECT_TRUE(AtEndOfExerciseFile(file));
}

TEST_F(ExerciseFilesTest, OpensFromTheCurrentDirectoryAndFailsForAMissingFile) {
  WriteFile("job1a.rus", "x\r\n");
  EnterDirectory();
  ExerciseFile file;
  ASSERT_TRUE(OpenExerciseFile(file, "job1a.rus"));
  EXPECT_EQ(ReadExerciseLine(file, 0), "x");
  CloseExerciseFile(file);
  EXPECT_FALSE(OpenExerciseFile(file, "no-such-exercise.rus"));
  EXPECT_FALSE(OpenExerciseFile(file, ".")) << "a directory is no exercise";
}

}  // namespace
}  // namespace vedo::exercise
