#include "results/results_window.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "app/problem_box.h"
#include "app/wait_for_user.h"
#include "platform/console.h"
#include "platform/cp866.h"
#include "platform/screen.h"
#include "toolkit/window.h"

namespace vedo::results {

using namespace platform;
using namespace toolkit;
using namespace platform::literals;

namespace {

constexpr Rect ResultsPlace = {30, 5, 67, 11};
constexpr Rect ChartPlace = {8, 11, 50, 22};
constexpr int ValueColumn = 5;  // of the interior, where every line starts
constexpr int LetterRow = 10;   // of the chart's interior
constexpr int FullBar = 8;
constexpr std::uint8_t ChartLetterAttr = 0x30;
constexpr std::uint8_t ChartBarAttr = 0x31;
constexpr std::uint8_t MainScreenAttr = 0x17;
constexpr char BarChar = '\xB1';  // ▒
constexpr int LatinLetters = 26;
constexpr int CyrillicLetters = ErrorTallySize;
constexpr std::uint8_t CyrillicA = 0x80;  // А in CP866

// Writes one figure's line and adds it to the figures told to a screen
// reader, as "символов 45".
void WriteLine(int row, std::string_view label, const std::string& value, std::string_view after,
               std::string& told) {
  GotoXY(ValueColumn, row);
  WriteText(label);
  WriteText(RightAligned(value));
  WriteText(after);
  if (!told.empty()) told += ", ";
  told.append(label.substr(0, label.find_last_not_of(' ') + 1))
      .append(" ")
      .append(value)
      .append(after);
}

void WriteFigures(const ExerciseStatsRecord& stats) {
  std::string told;
  WriteLine(1, "символов "_cp, std::to_string(stats.TypedChars), {}, told);
  WriteLine(2, "ошибок   "_cp, std::to_string(stats.ErrorCount), {}, told);
  WriteLine(3, "время    "_cp, FormatSeconds(stats.ElapsedSeconds), " сек"_cp, told);
  WriteLine(4, "скорость "_cp, std::to_string(stats.WordsPerMinute), " слов/мин"_cp, told);
  WriteLine(5, "очков    "_cp, std::to_string(stats.Points), {}, told);
  CurrentConsole().Announce(Announcement::Results, told);
}

// One column a letter of the alphabet, with its bar above it; the cursor
// ends one column right of the last cell written. Returns the attribute the
// drawing leaves for the text after it: the main screen's after a bar, the
// letters' otherwise.
std::uint8_t DrawChart(const ErrorTallyCounters& tally, Alphabet alphabet, std::uint16_t maximum) {
  const bool cyrillic = alphabet == Alphabet::Cyrillic;
  const int letters = cyrillic ? CyrillicLetters : LatinLetters;
  const std::uint8_t firstLetter = cyrillic ? CyrillicA : 'A';
  int lastColumn = 0, lastRow = 0;
  std::uint8_t attrAfter = ChartLetterAttr;
  for (int i = 0; i < letters; ++i) {
    const char letter = static_cast<char>(firstLetter + i);
    const int column = i + 2;
    WindowWrite({&letter, 1}, column, LetterRow, ChartLetterAttr);
    lastColumn = column;
    lastRow = LetterRow;
    attrAfter = ChartLetterAttr;
    const int height = BarHeight(tally[static_cast<std::size_t>(i)], maximum);
    for (int k = 1; k <= height; ++k) {
      WindowWrite({&BarChar, 1}, column, LetterRow - k, ChartBarAttr);
      lastRow = LetterRow - k;
      attrAfter = MainScreenAttr;
    }
  }
  GotoXY(lastColumn + 1, lastRow);
  return attrAfter;
}

// A note on the help row for as long as it lives; the row as it was
// afterwards.
class HelpRowNote {
 public:
  explicit HelpRowNote(std::string_view note) {
    if (note.empty()) return;
    const Rect row = {1, HelpRow, ScreenWidth, HelpRow};
    saved_ = SaveArea(row);
    FillRect(row, Cell{' ', HelpRowAttr});
    PutText(note, 1, HelpRow, HelpRowAttr);
  }
  ~HelpRowNote() {
    if (!saved_.empty()) RestoreArea(saved_);
  }
  HelpRowNote(const HelpRowNote&) = delete;
  HelpRowNote& operator=(const HelpRowNote&) = delete;

 private:
  ScreenArea saved_;
};

}  // namespace

std::string RightAligned(std::string_view value) {
  std::string field(value.size() < FigureWidth ? FigureWidth - value.size() : 0, ' ');
  field += value;
  return field;
}

std::string FormatSeconds(float seconds) {
  char text[64];
  std::snprintf(text, sizeof text, "%.1f", static_cast<double>(seconds));
  return text;
}

int BarHeight(std::uint16_t counter, std::uint16_t maximum) {
  if (maximum == 0) return 0;
  // In whole numbers, so that a half is a half exactly: 8 ÷ maximum in
  // binary floating point can land just beside it (75 of 240 is 2.5).
  const std::uint32_t scaled = std::uint32_t{FullBar} * counter;
  const std::uint32_t whole = scaled / maximum;
  const std::uint32_t twiceRest = 2 * (scaled % maximum);
  const bool up = twiceRest > maximum || (twiceRest == maximum && whole % 2 == 1);
  return static_cast<int>(whole + (up ? 1 : 0));
}

void ShowResults(const ExerciseStatsRecord& stats, Alphabet alphabet, bool errorBell,
                 std::string_view helpRowNote) {
  if (!stats.ResultAvailable) {
    app::ProblemBox(app::NoResultYet, errorBell);
    return;
  }
  const HelpRowNote note(helpRowNote);
  std::unique_ptr<FramedWindow> results = ShowWindowOrHalt({.rect = ResultsPlace,
                                                            .windowAttr = 0x71,
                                                            .frameAttr = 0x77,
                                                            .headerAttr = 0x7C,
                                                            .header = " Результаты "_cp});
  WriteFigures(stats);

  const std::uint16_t maximum = *std::max_element(stats.ErrorTally.begin(), stats.ErrorTally.end());
  if (maximum == 0) {
    app::WaitForUser();
    WindowClose(results);
    return;
  }
  std::unique_ptr<FramedWindow> chart =
      ShowWindowOrHalt({.rect = ChartPlace,
                        .windowAttr = 0x30,
                        .frameAttr = 0x33,
                        .headerAttr = 0x74,
                        .header = " Частота ошибок по символам "_cp});
  // The spinner turns in the attribute the drawing left; closing the chart
  // gives back the one from before it.
  Video().textAttr = DrawChart(stats.ErrorTally, alphabet, maximum);
  app::WaitForUser();
  WindowClose(chart);
  WindowClose(results);
}

}  // namespace vedo::results
