// The progress window, "История занятий": a chart of the speed of each run
// with its accuracy, the summary of the runs, and a second page with the
// keyboard coloured by the error rate of each key and the most frequent
// wrong keys. Drawn from the journal's records of the current language.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "journal/journal_record.h"
#include "journal/progress_view.h"
#include "platform/rect.h"

namespace vedo::toolkit {
struct FramedWindow;  // toolkit/framed_window.h, for those that hold or close one
}

namespace vedo::journal {

// The window's place: 76 × 22 with its shadow inside the screen, above the
// menu's help row.
inline constexpr platform::Rect ProgressPlace = {2, 2, 77, 23};
// The chart's columns: one a run, from interior column 6 to 73.
inline constexpr int ChartFirstColumn = 6;
inline constexpr int ChartLastColumn = 73;
inline constexpr std::size_t ChartRuns = ChartLastColumn - ChartFirstColumn + 1;
inline constexpr int ChartTopRow = 2;      // of the interior
inline constexpr int ChartBottomRow = 11;  // ten rows, twenty half steps

// The colours: the window, its frame and header; the window's help line; the
// bars and the keys of the three accuracy bands and of a key never typed.
inline constexpr std::uint8_t ProgressWindowAttr = 0x70;
inline constexpr std::uint8_t ProgressFrameAttr = 0x70;
inline constexpr std::uint8_t ProgressHeaderAttr = 0x7C;
inline constexpr std::uint8_t ProgressHelpAttr = 0x71;
std::uint8_t BarAttr(AccuracyBand band);
std::uint8_t KeyAttr(AccuracyBand band);

enum class ProgressPage : std::uint8_t { Chart, Keyboard };

// The bar of a run in half cells (0..20) on a scale whose top is scaleTop
// words per minute: at least one half cell for any speed above 0.
int BarHalfSteps(std::uint16_t wordsPerMinute, std::uint16_t scaleTop);
// The top of the scale: the best speed charted rounded up to ten, at least 10
// and at most 9990.
std::uint16_t ScaleTop(const std::vector<ChartRun>& chart);

// Opens the framed window (with the explode effect) on the page given.
std::unique_ptr<toolkit::FramedWindow> OpenProgressWindow(const ProgressView& view,
                                                          ProgressPage page);
// Draws a page anew into the current (progress) window.
void DrawProgressPage(const ProgressView& view, ProgressPage page);

// Reads nothing itself: shows the records of the language, lets the user
// page with PgDn and PgUp, and closes on Esc, Ctrl-Break or a mouse button,
// giving the screen back.
void ShowProgress(const std::vector<JournalRecord>& journal, Language language);

}  // namespace vedo::journal
