#include "exercise/exercise_run.h"

#include <algorithm>
#include <memory>

#include "app/problem_box.h"
#include "app/settings.h"
#include "exercise/exercise_files.h"
#include "exercise/figures.h"
#include "exercise/keyboard_picture.h"
#include "exercise/keystroke_check.h"
#include "exercise/prepare_line.h"
#include "platform/cp866.h"
#include "platform/text.h"
#include "platform/timer.h"
#include "results/exercise_stats.h"
#include "results/results_window.h"

namespace vedo::exercise {

using namespace platform;
using namespace toolkit;
using namespace platform::literals;
using results::ExerciseStats;

std::string SampleHeader(std::string_view fileName) {
  constexpr std::string_view prefix = " Файл "_cp;
  std::string header(prefix);
  for (const char c : fileName)
    header += static_cast<char>(ToCapital(static_cast<std::uint8_t>(c)));
  header += ' ';
  return header;
}

float TypeLine(std::string_view line, TextPane& sample, TextPane& typing) {
  const std::uint32_t start = TickCount();
  for (const char c : line) {
    if (ExerciseStats.StopRequested) break;
    ++ExerciseStats.TypedChars;
    sample.Activate();
    sample.MarkNext();
    typing.Activate();
    CheckKeystroke(static_cast<std::uint8_t>(c), typing);
    sample.UnmarkPrevious();
  }
  // The tick count only grows (it does not start again at midnight), and
  // the difference of two readings is right across its 32-bit wrap too.
  const auto ticks = static_cast<std::int32_t>(TickCount() - start);
  return static_cast<float>(ticks * platform::SecondsPerTick);
}

namespace {

void ResetFigures() {
  ExerciseStats.StopRequested = false;
  ExerciseStats.Points = 0;
  ExerciseStats.WordsPerMinute = 0;
  ExerciseStats.ErrorCount = 0;
  ExerciseStats.TypedChars = 0;
  ExerciseStats.WordCount = 0;
  ExerciseStats.ElapsedSeconds = 0.0F;
  ExerciseStats.ErrorTally.fill(0);
}

void Open(TextPane& pane, const Rect& place, std::string_view header) {
  pane.Open(place.left, place.top, place.right, place.bottom, header);
}

// Of the characters of a line presented, those typed: the one Esc was
// pressed on was presented but not typed.
std::size_t CharsTyped(std::int32_t presented, bool stopped) {
  return static_cast<std::size_t>(std::max(0, presented - (stopped ? 1 : 0)));
}

// The lines of the file one at a time, each shown in the sample pane and
// typed, until the end of the file, the line limit or Esc.
void TypeLines(ExerciseFile& file, TextPane& sample, TextPane& typing) {
  const std::uint16_t linesSkipped = LinesSkippedFor(app::CurrentCommand);
  const std::size_t textWidth = static_cast<std::size_t>(sample.InteriorWidth() - 1);
  std::uint16_t lineCounter = 0;
  while (!AtEndOfExerciseFile(file) && lineCounter <= app::Settings.LinesPerExercise &&
         !ExerciseStats.StopRequested) {
    ++lineCounter;
    const PreparedLine line =
        PrepareLine(ReadExerciseLine(file, linesSkipped), app::Settings.LowerCaseText, textWidth);
    sample.Activate();
    WindowWrite(line.text, 1, sample.Row(), PaneTextAttr);
    const std::int32_t presentedBefore = ExerciseStats.TypedChars;
    ExerciseStats.ElapsedSeconds += TypeLine(line.text, sample, typing);
    ExerciseStats.WordCount += WordsTyped(
        line, CharsTyped(ExerciseStats.TypedChars - presentedBefore, ExerciseStats.StopRequested));
    sample.NewLine();
    typing.NewLine();
  }
}

}  // namespace

void RunExercise(std::string_view fileName) {
  ExerciseFile file;
  if (!OpenExerciseFile(file, fileName)) {
    app::ProblemBox(app::ExerciseFileProblem);
    return;
  }
  ResetFigures();

  std::unique_ptr<FramedWindow> keyboard;
  if (app::Settings.ShowKeyboard)
    keyboard = OpenKeyboardPicture(KeyboardPlace.left, KeyboardPlace.top);
  TextPane typing;
  TextPane sample;
  Open(typing, TypingPlace, " Окно вводимого текста "_cp);
  Open(sample, SamplePlace, SampleHeader(fileName));

  TypeLines(file, sample, typing);

  if (ExerciseStats.TypedChars > 1) {
    ExerciseStats.ResultAvailable = true;
    ComputeFigures();
    results::ShowResults();
  }
  if (keyboard) WindowClose(keyboard);
  sample.Close();
  typing.Close();
  CloseExerciseFile(file);
}

}  // namespace vedo::exercise
