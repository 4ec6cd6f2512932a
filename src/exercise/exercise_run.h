// One whole typing exercise: the exercise screen, the lines of the file one
// at a time, each timed, and the figures and results at the end.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "app/settings.h"
#include "exercise/keystroke_figures.h"
#include "exercise/line_source.h"
#include "exercise/text_pane.h"
#include "platform/rect.h"
#include "results/exercise_stats.h"

namespace vedo::exercise {

// The exercise screen.
inline constexpr platform::Rect KeyboardPlace = {45, 1, 69, 5};
inline constexpr platform::Rect TypingPlace = {10, 15, 75, 22};
inline constexpr platform::Rect SamplePlace = {10, 6, 75, 12};

// The characters of a line the sample pane shows: its interior less the
// column the marker steps onto after the last one.
inline constexpr std::size_t SampleTextWidth =
    static_cast<std::size_t>(SamplePlace.right - SamplePlace.left - 2);

// " Файл " and the name in capitals.
std::string SampleHeader(std::string_view fileName);

// The two panes of the exercise screen.
struct ExercisePanes {
  TextPane sample;
  TextPane typing;
};

// Handed the figures of a run that has a result, with what its keys cost,
// before the results window opens; answers a line (CP866) for the help row
// under that window, empty for none.
using FiguresReady =
    std::function<std::string(const results::ExerciseStatsRecord&, const KeystrokeFigures&)>;

// Runs the exercise of the named file, passing over linesSkipped lines
// before each line typed, as the settings say (line limit, capitals,
// keyboard picture, wrong keys, bell, language of the results); its results
// are the figures of stats. A file that cannot be opened shows the exercise
// file problem and changes nothing. figuresReady, where given, is called
// once the run has its result.
void RunExercise(std::string_view fileName, std::uint16_t linesSkipped,
                 const app::SettingsRecord& settings, results::ExerciseStatsRecord& stats,
                 const FiguresReady& figuresReady = nullptr);
// The same exercise on lines from any source, with the sample pane's header
// given (a text made in memory has no file to name).
void RunExercise(LineSource& lines, std::string_view sampleHeader,
                 const app::SettingsRecord& settings, results::ExerciseStatsRecord& stats,
                 const FiguresReady& figuresReady = nullptr);

// Lets the user type the line character by character, with the marker in
// the sample pane and the echo in the typing pane, until its end or Esc
// (StopRequested of stats); counts the characters presented in TypedChars
// and the errors, with what each key cost noted in keys; wrong keys are
// sounded and echoed as the settings say. Returns the seconds it took.
float TypeLine(std::string_view line, ExercisePanes& panes, const app::SettingsRecord& settings,
               results::ExerciseStatsRecord& stats, KeystrokeFigures& keys);

}  // namespace vedo::exercise
