#include "exercise/exercise_run.h"

#include <algorithm>
#include <memory>

#include "app/problem_box.h"
#include "exercise/exercise_files.h"
#include "exercise/figures.h"
#include "exercise/keyboard_picture.h"
#include "exercise/keystroke_check.h"
#include "exercise/prepare_line.h"
#include "platform/console.h"
#include "platform/cp866.h"
#include "platform/text.h"
#include "platform/timer.h"
#include "results/exercise_stats.h"
#include "results/results_window.h"
#include "toolkit/window.h"

namespace vedo::exercise {

using namespace platform;
using namespace toolkit;
using namespace platform::literals;
using results::ExerciseStatsRecord;

std::string SampleHeader(std::string_view fileName) {
  constexpr std::string_view prefix = " Файл "_cp;
  std::string header(prefix);
  for (const char c : fileName)
    header += static_cast<char>(ToCapital(static_cast<std::uint8_t>(c)));
  header += ' ';
  return header;
}

float TypeLine(std::string_view line, ExercisePanes& panes, const app::SettingsRecord& settings,
               ExerciseStatsRecord& stats, KeystrokeFigures& keys) {
  const std::uint32_t start = TickCount();
  for (const char c : line) {
    if (stats.StopRequested) break;
    ++stats.TypedChars;
    NotePresented(keys, static_cast<std::uint8_t>(c));
    panes.sample.Activate();
    panes.sample.MarkNext();
    panes.typing.Activate();
    CheckKeystroke(static_cast<std::uint8_t>(c), panes.typing, settings, stats, keys);
    panes.sample.UnmarkPrevious();
  }
  // The tick count only grows (it does not start again at midnight), and
  // the difference of two readings is right across its 32-bit wrap too.
  const auto ticks = static_cast<std::int32_t>(TickCount() - start);
  return static_cast<float>(ticks * platform::SecondsPerTick);
}

namespace {

// Every figure back to its start, a field added later too; only
// ResultAvailable outlives a run.
void ResetFigures(ExerciseStatsRecord& stats) {
  stats = ExerciseStatsRecord{.ResultAvailable = stats.ResultAvailable};
}

void Open(TextPane& pane, const Rect& place, std::string_view header) {
  pane.Open(place.left, place.top, place.right, place.bottom, header);
}

// Of the characters of a line presented, those typed: the one Esc was
// pressed on was presented but not typed.
std::size_t CharsTyped(std::int32_t presented, bool stopped) {
  return static_cast<std::size_t>(std::max(0, presented - (stopped ? 1 : 0)));
}

// The lines of the source one at a time, each shown in the sample pane and
// typed, until the end of the source, the line limit of the settings or Esc.
void TypeLines(LineSource& lines, const app::SettingsRecord& settings, ExercisePanes& panes,
               ExerciseStatsRecord& stats, KeystrokeFigures& keys) {
  TextPane& sample = panes.sample;
  const std::size_t textWidth = static_cast<std::size_t>(sample.InteriorWidth() - 1);
  std::uint16_t lineCounter = 0;
  while (!lines.AtEnd() && lineCounter <= settings.LinesPerExercise &&
         !stats.StopRequested) {
    ++lineCounter;
    ++keys.Lines;
    const PreparedLine line =
        PrepareLine(lines.ReadLine(), settings.LowerCaseText, textWidth);
    sample.Activate();
    WindowWrite(line.text, 1, sample.Row(), PaneTextAttr);
    CurrentConsole().Announce(Announcement::LineToType, line.text);
    const std::int32_t presentedBefore = stats.TypedChars;
    stats.ElapsedSeconds += TypeLine(line.text, panes, settings, stats, keys);
    stats.WordCount +=
        WordsTyped(line, CharsTyped(stats.TypedChars - presentedBefore, stats.StopRequested));
    sample.NewLine();
    panes.typing.NewLine();
  }
}

}  // namespace

void RunExercise(std::string_view fileName, std::uint16_t linesSkipped,
                 const app::SettingsRecord& settings, ExerciseStatsRecord& stats,
                 const FiguresReady& figuresReady) {
  ExerciseFile file;
  if (!OpenExerciseFile(file, fileName)) {
    app::ProblemBox(app::ExerciseFileProblem, settings.ErrorBell);
    return;
  }
  FileLines lines(file, linesSkipped);
  RunExercise(lines, SampleHeader(fileName), settings, stats, figuresReady);
  CloseExerciseFile(file);
}

void RunExercise(LineSource& lines, std::string_view sampleHeader,
                 const app::SettingsRecord& settings, ExerciseStatsRecord& stats,
                 const FiguresReady& figuresReady) {
  ResetFigures(stats);

  std::unique_ptr<FramedWindow> keyboard;
  if (settings.ShowKeyboard)
    keyboard = OpenKeyboardPicture(KeyboardPlace.left, KeyboardPlace.top, settings.RussianText);
  ExercisePanes panes;
  Open(panes.typing, TypingPlace, " Окно вводимого текста "_cp);
  Open(panes.sample, SamplePlace, sampleHeader);

  KeystrokeFigures keys;
  keys.LastKeyMs = ClockMilliseconds();
  TypeLines(lines, settings, panes, stats, keys);

  if (stats.TypedChars > 1) {
    stats.ResultAvailable = true;
    ComputeFigures(stats);
    const std::string helpRowNote = figuresReady ? figuresReady(stats, keys) : std::string();
    results::ShowResults(stats, results::TextAlphabet(settings.RussianText), settings.ErrorBell,
                         helpRowNote);
  }
  if (keyboard) WindowClose(keyboard);
  panes.sample.Close();
  panes.typing.Close();
}

}  // namespace vedo::exercise
