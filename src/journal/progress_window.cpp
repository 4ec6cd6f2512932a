/*
 * Draws the learner's progress in a framed text window of two pages, a speed chart with its
 * summary and a keyboard with the most frequent wrong keys, and runs the window's key loop.
 * ShowProgress builds the view once, opens the window and redraws a page only when PgUp or PgDn
 * changes it. The drawing functions only read the view and write by column and row through the
 * toolkit's window calls, which are given no window, so the window has to be open first. All text
 * is CP866, one byte to a screen cell, so a string's size is also its width.
 */
#include "journal/progress_window.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>

#include "exercise/keyboard_picture.h"
#include "platform/cp866.h"
#include "platform/key_words.h"
#include "platform/mouse.h"
#include "platform/screen.h"
#include "toolkit/window.h"

namespace vedo::journal {

using namespace platform;
using namespace toolkit;
using namespace platform::literals;

namespace {

// The largest multiple of ten with four figures, which is what fits between the frame and the
// axis.
constexpr unsigned MaxScaleTop = 9990;
// Each chart row counts for two steps, because a bar can end in a lower half block.
constexpr int HalfSteps = 2 * (ChartBottomRow - ChartTopRow + 1);
constexpr int ScaleColumn = 5;  // the axis; the figures stand left of it
constexpr int BaselineRow = ChartBottomRow + 1;
constexpr int DateRow = BaselineRow + 1;
constexpr int ChartLegendRow = DateRow + 1;
constexpr int SummaryRow = 16;
constexpr int KeyboardRow = 3;
constexpr int KeyboardColumn = 26;
constexpr int KeyLegendRow = 7;
constexpr int WrongKeysRow = 9;
constexpr std::size_t WrongKeysShown = 5;
constexpr int HelpRow = 20;

constexpr char FullBlock = '\xDB';   // █
constexpr char LowerHalf = '\xDC';   // ▄
constexpr char Axis = '\xB3';        // │
constexpr char Tick = '\xB4';        // ┤
constexpr char Corner = '\xC0';      // └
constexpr char Baseline = '\xC4';    // ─
constexpr char ArrowUp = '\x18';     // ↑
constexpr char ArrowDown = '\x19';   // ↓
constexpr char ArrowRight = '\x1A';  // →

// Text beyond 127 characters is cut by snprintf. Arguments go through C varargs, so each must
// match its conversion exactly, and a string has to be passed as c_str().
std::string Format(const char* format, auto... values) {
  char text[128];
  std::snprintf(text, sizeof text, format, values...);
  return text;
}

void Write(std::string_view text, int column, int row, std::uint8_t attr = ProgressWindowAttr) {
  WindowWrite(text, column, row, attr);
}

void WriteCell(char c, int column, int row, std::uint8_t attr) {
  WindowWrite({&c, 1}, column, row, attr);
}

// The three bands (and, on the keyboard page, a key never typed) named in
// one line, each after a sample in its colour.
void WriteLegend(int row, bool keys) {
  // names and bands run side by side: entry i of one describes entry i of the other. The key never
  // typed stands last so that the chart's legend can leave it out.
  constexpr std::string_view names[] = {" меньше 2 "_cp, " от 2 до 5 "_cp, " больше 5 "_cp,
                                        " не было"_cp};
  constexpr AccuracyBand bands[] = {AccuracyBand::Good, AccuracyBand::Fair, AccuracyBand::Poor,
                                    AccuracyBand::NeverTyped};
  Write("Ошибок на 100 знаков:"_cp, 2, row);
  // The heading takes 21 cells from column 2, so this leaves one blank before the first sample.
  int column = 24;
  for (int i = 0; i < (keys ? 4 : 3); ++i) {
    if (keys) {
      // A key's colour is shown as background, so its sample is two blanks; a bar's colour is the
      // foreground, so its sample is a full block.
      Write("  ", column, row, KeyAttr(bands[i]));
      column += 2;
    } else {
      WriteCell(FullBlock, column++, row, BarAttr(bands[i]));
    }
    Write(names[i], column, row);
    column += static_cast<int>(names[i].size()) + 1;
  }
}

// Rounds to whole seconds before splitting, so 3599.6 becomes 1 hour 00 minutes rather than 59
// minutes 60 seconds. From an hour up the seconds are dropped: 3725 shows as 1 hour 02 minutes.
std::string Duration(double seconds) {
  const auto whole = static_cast<long long>(seconds + 0.5);
  if (whole >= 3600) return Format("%lld ч %02lld мин"_cp.data(), whole / 3600, whole / 60 % 60);
  return Format("%lld мин %02lld с"_cp.data(), whole / 60, whole % 60);
}

// Takes the same top as DrawBars; with two different ones the labels would not match the bars.
void DrawScale(std::uint16_t top) {
  for (int row = ChartTopRow; row <= ChartBottomRow; ++row)
    WriteCell(Axis, ScaleColumn, row, ProgressWindowAttr);
  const auto label = [](unsigned value, int row) {
    const std::string text = std::to_string(value);
    // Right-aligned against the axis: "90" starts at column 3 and "9990" at column 1.
    Write(text, std::max(1, ScaleColumn - static_cast<int>(text.size())), row);
    // Comes after the axis loop because the tick replaces the axis character in that cell.
    WriteCell(Tick, ScaleColumn, row, ProgressWindowAttr);
  };
  label(top, ChartTopRow);
  // Half the top stands on the row that a bar of that speed reaches. Were there ten rows, such a
  // bar would fill five, the uppermost at ChartTopRow + 5.
  label(top / 2u, ChartTopRow + (ChartBottomRow - ChartTopRow + 1) / 2);
  Write("0", ScaleColumn - 1, BaselineRow);
  WriteCell(Corner, ScaleColumn, BaselineRow, ProgressWindowAttr);
  Write(std::string(ChartLastColumn - ScaleColumn, Baseline), ScaleColumn + 1, BaselineRow);
}

// One column per run with no check against the right edge: the view must have been built with no
// more runs than the chart has columns, as ShowProgress does with ChartRuns.
void DrawBars(const std::vector<ChartRun>& chart, std::uint16_t top) {
  int column = ChartFirstColumn;
  for (const ChartRun& run : chart) {
    const int halves = BarHalfSteps(run.wordsPerMinute, top);
    const std::uint8_t attr = BarAttr(run.band);
    // Fills upwards from the bottom row. Seven half steps give three full blocks and then a half
    // block on the fourth row.
    for (int k = 0; k < halves / 2; ++k) WriteCell(FullBlock, column, ChartBottomRow - k, attr);
    if (halves % 2 == 1) WriteCell(LowerHalf, column, ChartBottomRow - halves / 2, attr);
    ++column;
  }
}

void DrawDates(const ProgressView& view) {
  Write(view.firstDate, ChartFirstColumn, DateRow);
  // A single run has the same first and last date, so it is written once.
  if (view.chart.size() < 2) return;
  const int lastColumn = ChartFirstColumn + static_cast<int>(view.chart.size()) - 1;
  // The last date ends under the newest bar, or leaves a gap after the first.
  const int minimumEnd = ChartFirstColumn + static_cast<int>(view.firstDate.size()) + 2 +
                         static_cast<int>(view.lastDate.size());
  // With two dates of ten characters the last one ends at least 22 columns right of
  // ChartFirstColumn, which leaves three blanks between them. From 24 runs on, the newest bar
  // stands further right than that and sets the end.
  const int end = std::max(lastColumn, minimumEnd);
  Write(view.lastDate, end - static_cast<int>(view.lastDate.size()) + 1, DateRow);
}

// Writes three rows from SummaryRow down. Called only when there is at least one run.
void DrawSummary(const ProgressSummary& s) {
  Write(Format("Упражнений: %zu   Время: %s   Лучшая скорость: %u слов/мин"_cp.data(), s.runs,
               Duration(s.totalSeconds).c_str(), unsigned{s.bestWordsPerMinute}),
        2, SummaryRow);
  if (s.trendRuns > 0) {
    const double change = s.recentMean - s.earlierMean;
    // The threshold matches the one decimal printed: a change of 0.04 would show as +0.0, so it
    // gets the level arrow.
    const char arrow = change >= 0.05 ? ArrowUp : change <= -0.05 ? ArrowDown : ArrowRight;
    Write(Format("Средняя скорость: последних %zu - %.1f, прежних %zu - %.1f   %c %+.1f"_cp.data(),
                 s.trendRuns, s.recentMean, s.trendRuns, s.earlierMean, arrow, change),
          2, SummaryRow + 1);
  } else {
    Write("Для сравнения скорости нужны хотя бы два упражнения"_cp, 2, SummaryRow + 1);
  }
  const double per100 = ErrorsPer100(s.errors, s.chars);
  Write(Format("Ошибок на 100 знаков: %.1f   Точность: %.1f%%"_cp.data(), per100,
               std::max(0.0, 100.0 - per100)),
        2, SummaryRow + 2);
}

// The names are in the instrumental case, to fit the phrase "с ... текстом" in both messages that
// use them.
std::string_view LanguageName(Language language) {
  return language == Language::Russian ? "русским"_cp : "английским"_cp;
}

void DrawChartPage(const ProgressView& view) {
  if (view.summary.runs == 0) {
    Write(Format("В журнале еще нет упражнений с %s текстом."_cp.data(),
                 std::string(LanguageName(view.language)).c_str()),
          2, 2);
  } else {
    Write("Скорость, слов в минуту; один столбец - одно упражнение"_cp, 2, 1);
    // Computed once and handed to both the scale and the bars.
    const std::uint16_t top = ScaleTop(view.chart);
    DrawScale(top);
    DrawBars(view.chart, top);
    DrawDates(view);
    WriteLegend(ChartLegendRow, false);
    DrawSummary(view.summary);
  }
  Write(" PgDn - клавиатура и частые ошибки    Esc - закрыть"_cp, 1, HelpRow, ProgressHelpAttr);
}

// A typed byte as the list names it: blank and keys without a character in words.
std::string KeyName(std::uint8_t byte) {
  if (byte == ' ') return std::string("пробел"_cp);
  // Bytes below the blank would show as symbols or nothing useful in a list, so they share one
  // wording.
  if (byte < ' ') return std::string("клавиша без знака"_cp);
  return std::string(1, static_cast<char>(byte));
}

// Unlike the chart page, this one draws the keyboard and its legend even without data; every key
// then has the colour of one never typed.
void DrawKeyboardPage(const ProgressView& view) {
  const LetterRates& rates = view.rates;
  if (rates.keys == 0) {
    Write(Format("В журнале еще нет нажатий клавиш в упражнениях с %s текстом."_cp.data(),
                 std::string(LanguageName(view.language)).c_str()),
          2, 1);
  } else {
    Write(Format("Ошибки по клавишам за последние упражнения: %zu, нажатий: %zu"_cp.data(),
                 rates.runs, rates.keys),
          2, 1);
  }
  const auto rows = exercise::KeyboardRows(view.language == Language::Russian);
  for (int r = 0; r < 3; ++r) {
    int column = KeyboardColumn;
    for (const char c : rows[static_cast<std::size_t>(r)]) {
      std::uint8_t attr = ProgressWindowAttr;
      // A blank in the picture is a gap between keys and keeps the window's own colour.
      if (c != ' ') {
        // The sums are keyed by lower-case letters, so the key's character is lowered first. A key
        // with no entry, such as one that is not a letter, counts as never typed.
        const auto found = rates.letters.find(ToLowerLetter(static_cast<std::uint8_t>(c)));
        attr = found == rates.letters.end()
                   ? KeyAttr(AccuracyBand::NeverTyped)
                   : KeyAttr(BandOf(found->second.Wrong, found->second.Presented));
      }
      WriteCell(c, column++, KeyboardRow + r, attr);
    }
  }
  WriteLegend(KeyLegendRow, true);

  const std::vector<WrongKey> wrong = MostFrequentWrongKeys(rates, WrongKeysShown);
  if (wrong.empty()) {
    // Praise is due only if something was typed; with no keys the heading has already said so.
    if (rates.keys > 0) Write("Ошибок не было."_cp, 2, WrongKeysRow);
  } else {
    Write("Чаще всего нажимали не ту клавишу:"_cp, 2, WrongKeysRow);
    int row = WrongKeysRow + 1;
    for (const WrongKey& key : wrong) {
      // The key actually hit comes first and the expected one second, the reverse of the order in
      // WrongKey.
      Write(KeyName(key.typed) + " вместо "_cp.data() + KeyName(key.expected) + " - " +
                std::to_string(key.count),
            4, row++);
    }
  }
  Write(" PgUp - скорость и итоги    Esc - закрыть"_cp, 1, HelpRow, ProgressHelpAttr);
}

bool ClosesTheWindow(std::uint16_t key) {
  // ReadKeyOrButton delivers mouse buttons as key codes without a character. Their scan codes
  // descend from button 1 to button 7, so button 7 is the lower bound of the range.
  const bool mouseButton = CharOf(key) == 0 && ScanOf(key) >= ScanOf(keys::MouseButton(7)) &&
                           ScanOf(key) <= ScanOf(keys::MouseButton(1));
  return key == keys::Esc || key == keys::CtrlBreak || mouseButton;
}

}  // namespace

// Each value is a text attribute, background in the high half and foreground in the low. The
// background is the same for all bands, so only the bar itself changes colour.
std::uint8_t BarAttr(AccuracyBand band) {
  switch (band) {
    case AccuracyBand::Good:
      return 0x72;
    case AccuracyBand::Fair:
      return 0x76;
    case AccuracyBand::Poor:
      return 0x74;
    case AccuracyBand::NeverTyped:
      break;
  }
  return 0x78;
}

// Here the background carries the band, since the key's letter has to stay readable on top of it.
std::uint8_t KeyAttr(AccuracyBand band) {
  switch (band) {
    case AccuracyBand::Good:
      return 0x20;
    case AccuracyBand::Fair:
      return 0x60;
    case AccuracyBand::Poor:
      return 0x4F;
    case AccuracyBand::NeverTyped:
      break;
  }
  return 0x78;
}

// Gives the height as wordsPerMinute / scaleTop of HalfSteps, rounded to the nearest in whole
// numbers by adding half the divisor. Were HalfSteps 20, a speed of 33 under a top of 100 would
// give (1320 + 100) / 200 = 7.
int BarHalfSteps(std::uint16_t wordsPerMinute, std::uint16_t scaleTop) {
  if (wordsPerMinute == 0 || scaleTop == 0) return 0;
  const std::uint32_t scaled = std::uint32_t{wordsPerMinute} * HalfSteps;
  const auto halves = static_cast<int>((2 * scaled + scaleTop) / (2u * scaleTop));
  // Any speed above 0 shows at least a half block, and one above the top is held to the chart's
  // height.
  return std::clamp(halves, 1, HalfSteps);
}

// Rounds the best speed up to a multiple of ten, and never below 10, so an empty chart still gives
// a usable divisor: 87 and 90 both give 90, 91 gives 100.
std::uint16_t ScaleTop(const std::vector<ChartRun>& chart) {
  unsigned best = 0;
  for (const ChartRun& run : chart) best = std::max<unsigned>(best, run.wordsPerMinute);
  // At most four figures, as the scale's column holds: a faster run, which
  // only a damaged journal gives, fills the chart's height.
  const unsigned top = std::max(10u, (best + 9) / 10 * 10);
  return static_cast<std::uint16_t>(std::min(top, MaxScaleTop));
}

// The window is returned still open with its page drawn; the caller owns it and closes it.
std::unique_ptr<FramedWindow> OpenProgressWindow(const ProgressView& view, ProgressPage page) {
  std::unique_ptr<FramedWindow> window = ShowWindowOrHalt({.rect = ProgressPlace,
                                                           .windowAttr = ProgressWindowAttr,
                                                           .frameAttr = ProgressFrameAttr,
                                                           .headerAttr = ProgressHeaderAttr,
                                                           .header = " История занятий "_cp});
  HideCursor();
  DrawProgressPage(view, page);
  return window;
}

void DrawProgressPage(const ProgressView& view, ProgressPage page) {
  // Both pages share the window and neither overwrites all of it, so remains of the other page
  // would show through without this.
  WindowClear();
  if (page == ProgressPage::Chart)
    DrawChartPage(view);
  else
    DrawKeyboardPage(view);
}

// Returns only when the window is closed. The view is not rebuilt while it is open.
void ShowProgress(const std::vector<JournalRecord>& journal, Language language) {
  const ProgressView view = BuildProgressView(journal, language, ChartRuns);
  ProgressPage page = ProgressPage::Chart;
  std::unique_ptr<FramedWindow> window = OpenProgressWindow(view, page);
  for (;;) {
    const std::uint16_t key = ReadKeyOrButton();
    if (ClosesTheWindow(key)) break;
    // Any key but the two page keys keeps the current page, and so does the key of the page
    // already shown; neither causes a redraw.
    const ProgressPage wanted = key == keys::PgDn   ? ProgressPage::Keyboard
                                : key == keys::PgUp ? ProgressPage::Chart
                                                    : page;
    if (wanted != page) {
      page = wanted;
      DrawProgressPage(view, page);
    }
  }
  WindowClose(window);
}

}  // namespace vedo::journal
