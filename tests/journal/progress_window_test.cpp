/*
 * Opens the progress window over a blue screen, drives it with scripted keys and compares what is
 * on the screen, in characters and in colours. A test builds its journal with MakeRun and hands it
 * to Show() with its steps; checkpoints among the steps look at the screen while the window is
 * open, and Show() checks afterwards that the screen is as before. The large pictures come in
 * pairs, the text and the marks of its colours, cell for cell. Bar heights and the scale are also
 * tested as plain functions, without a screen.
 */
#include "journal/progress_window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "journal/run_fixture.h"
#include "platform/mouse.h"
#include "platform/screen.h"
#include "support/busy_screen.h"
#include "support/console_fixture.h"
#include "support/golden_screen.h"
#include "support/input_script.h"
#include "support/keys.h"
#include "support/script_names.h"
#include "toolkit/window.h"

namespace vedo::journal {
namespace {

using fixture::Byte;
using fixture::Day;
using fixture::MakeRun;
using platform::Video;
using namespace vedo::testing::script_names;

// The window and its shadow on the blue screen.
constexpr platform::Rect Shown{1, 1, 80, 24};

// The marks of the pictures: the blue screen, the window (its frame, text and
// scale), its header, its help line, the bars of the three bands, the keys of
// the three bands and those never typed, and the shadow.
const AttrLegend Legend = {{'.', 0x17}, {'w', 0x70}, {'h', 0x7C}, {'l', 0x71}, {'g', 0x72},
                            {'y', 0x76}, {'r', 0x74}, {'G', 0x20}, {'Y', 0x60}, {'R', 0x4F},
                            {'n', 0x78}, {'s', 0x07}, {'S', 0x08}};

// Show() is the usual way in: it adds the closing Esc and checks what is left behind.
// ShowOnBlueScreen() does neither, for a test that closes the window in its own way. The console
// comes from the base class and is shared by the steps of a script.
class ProgressWindowTest : public vedo::testing::ConsoleTest {
 protected:
  // Shows the window on a blue screen through the steps; returns that
  // screen as it was before.
  vedo::testing::Screen ShowOnBlueScreen(const std::vector<JournalRecord>& journal,
                                         std::vector<Step> steps, Language language) {
    // The colour is set before the clearing, which fills the screen with the current attribute.
    // 0x17 is the mark '.' of the legend, so cells outside the window match the pictures.
    Video().textAttr = 0x17;
    platform::ClearScreen();
    const vedo::testing::Screen before = vedo::testing::Snapshot();
    // ShowProgress() does not return until the window is closed, so the steps must end with
    // something that closes it.
    vedo::testing::RunScripted(console, std::move(steps), [&] {
      ShowProgress(journal, language);
      return 0;
    });
    // Returned and not compared here: the caller compares it with the screen after the window has
    // gone.
    return before;
  }

  // Shows the window through the steps, then Esc; the screen and the text
  // attribute must come back.
  void Show(const std::vector<JournalRecord>& journal, std::vector<Step> steps,
            Language language = Language::Russian) {
    // Added to the caller's steps, so a script passed to Show() must leave the window open at its
    // end. It may stop on either page.
    steps.push_back(K(keys::Esc));
    const vedo::testing::Screen before = ShowOnBlueScreen(journal, std::move(steps), language);
    // The attribute is checked apart from the screen, since a snapshot of the cells would not show
    // that later text would be written in another colour.
    EXPECT_EQ(Video().textAttr, 0x17);
    EXPECT_EQ(vedo::testing::Snapshot(), before) << "the screen comes back";
    // A window taken off the screen but left on the toolkit's stack would pass the comparison
    // above; this catches it.
    EXPECT_EQ(toolkit::TopWindow(), nullptr);
  }

  // The step keeps references to the two pictures and reads them when the script runs. They have
  // to outlive it, as the constants at namespace level do; a picture built in the call's own
  // arguments would serve only until the end of that statement.
  static Step Picture(std::string name, const Rows& text, const Rows& attrs) {
    return Checkpoint(std::move(name), [&text, &attrs] {
      ExpectPicture(Video().cells, Shown, text, Legend, attrs);
    });
  }
};

// A hundred runs of a fixture journal: speeds rising from 20 to 59 and back,
// every tenth with many errors, every seventh with a few.
std::vector<JournalRecord> HundredRuns() {
  std::vector<JournalRecord> journal;
  for (int i = 0; i < 100; ++i) {
    // The tenth is asked about first, so run 69, which is both a tenth and a seventh, gets 30
    // errors. Of 300 characters 30 errors are 10 per 100, 10 are 3.3 and 2 are 0.7: one value for
    // each of the three bands.
    const int errors = i % 10 == 9 ? 30 : i % 7 == 6 ? 10 : 2;
    // Steps of 7 within 40 go through the 40 speeds from 20 to 59 before one comes again. Run 0
    // has 20, run 17 has 7 * 17 = 119, which leaves 39 and gives 59.
    const auto wpm = static_cast<std::uint16_t>(20 + (i * 7) % 40);
    // Five runs share a day, so the hundred fill days 1 to 20. The chart begins with run 32, on
    // day 1 + 32 / 5 = 7, and ends with run 99 on day 20: the two dates in the picture.
    journal.push_back(MakeRun(Day(1 + i / 5), wpm, 300, errors));
  }
  // English runs do not show in the Russian window.
  journal.push_back(MakeRun(Day(28), 99, 300, 0, Language::English));
  return journal;
}

// clang-format off
const Rows EmptyText = {
      "                                                                                ",
      " ╒════════════════════════════ История занятий ═════════════════════════════╕   ",
      " │                                                                          │   ",
      " │ В журнале еще нет упражнений с русским текстом.                          │   ",
      " │                                                                          │   ",
      " │                                                                          │   ",
      " │                                                                          │   ",
      " │                                                                          │   ",
      " │                                                                          │   ",
      " │                                                                          │   ",
      " │                                                                          │   ",
      " │                                                                          │   ",
      " │                                                                          │   ",
      " │                                                                          │   ",
      " │                                                                          │   ",
      " │                                                                          │   ",
      " │                                                                          │   ",
      " │                                                                          │   ",
      " │                                                                          │   ",
      " │                                                                          │   ",
      " │                                                                          │   ",
      " │ PgDn - клавиатура и частые ошибки    Esc - закрыть                       │   ",
      " ╘══════════════════════════════════════════════════════════════════════════╛   ",
      "                                                                                ",
};
// The window covers columns 2 to 77 and rows 2 to 23. Its shadow is two columns wide on the right,
// begins one row lower, and runs along row 24 from column 4. No mark of a band appears, because
// without runs there are neither bars nor their key.
const Rows EmptyAttrs = {
      "................................................................................",
      ".wwwwwwwwwwwwwwwwwwwwwwwwwwwwwhhhhhhhhhhhhhhhhhwwwwwwwwwwwwwwwwwwwwwwwwwwwwww...",
      ".wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwss.",
      ".wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwss.",
      ".wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwss.",
      ".wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwss.",
      ".wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwss.",
      ".wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwss.",
      ".wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwss.",
      ".wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwss.",
      ".wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwss.",
      ".wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwss.",
      ".wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwss.",
      ".wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwss.",
      ".wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwss.",
      ".wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwss.",
      ".wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwss.",
      ".wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwss.",
      ".wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwss.",
      ".wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwss.",
      ".wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwss.",
      ".wlllllllllllllllllllllllllllllllllllllllllllllllllllwwwwwwwwwwwwwwwwwwwwwwwwss.",
      ".wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwss.",
      "...ssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssss.",
};
// clang-format on
// clang-format off
const Rows OneText = {
      "                                                                                ",
      " ╒════════════════════════════ История занятий ═════════════════════════════╕   ",
      " │ Скорость, слов в минуту; один столбец - одно упражнение                  │   ",
      " │  40┤▄                                                                    │   ",
      " │    │█                                                                    │   ",
      " │    │█                                                                    │   ",
      " │    │█                                                                    │   ",
      " │    │█                                                                    │   ",
      " │  20┤█                                                                    │   ",
      " │    │█                                                                    │   ",
      " │    │█                                                                    │   ",
      " │    │█                                                                    │   ",
      " │    │█                                                                    │   ",
      " │   0└──────────────────────────────────────────────────────────────────── │   ",
      " │     04.01.2027                                                           │   ",
      " │ Ошибок на 100 знаков: █ меньше 2  █ от 2 до 5  █ больше 5                │   ",
      " │                                                                          │   ",
      " │ Упражнений: 1   Время: 1 мин 00 с   Лучшая скорость: 38 слов/мин         │   ",
      " │ Для сравнения скорости нужны хотя бы два упражнения                      │   ",
      " │ Ошибок на 100 знаков: 1.3   Точность: 98.7%                              │   ",
      " │                                                                          │   ",
      " │ PgDn - клавиатура и частые ошибки    Esc - закрыть                       │   ",
      " ╘══════════════════════════════════════════════════════════════════════════╛   ",
      "                                                                                ",
};
// The bar is one column of g, ten cells high. The top cell has the mark too, though its character
// is a half block: the colour belongs to the whole cell and the character decides how much of it
// is seen. The g, y and r further down are the samples in the key to the colours.
const Rows OneAttrs = {
      "................................................................................",
      ".wwwwwwwwwwwwwwwwwwwwwwwwwwwwwhhhhhhhhhhhhhhhhhwwwwwwwwwwwwwwwwwwwwwwwwwwwwww...",
      ".wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwss.",
      ".wwwwwwgwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwss.",
      ".wwwwwwgwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwss.",
      ".wwwwwwgwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwss.",
      ".wwwwwwgwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwss.",
      ".wwwwwwgwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwss.",
      ".wwwwwwgwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwss.",
      ".wwwwwwgwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwss.",
      ".wwwwwwgwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwss.",
      ".wwwwwwgwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwss.",
      ".wwwwwwgwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwss.",
      ".wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwss.",
      ".wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwss.",
      ".wwwwwwwwwwwwwwwwwwwwwwwwgwwwwwwwwwwwywwwwwwwwwwwwrwwwwwwwwwwwwwwwwwwwwwwwwwwss.",
      ".wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwss.",
      ".wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwss.",
      ".wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwss.",
      ".wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwss.",
      ".wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwss.",
      ".wlllllllllllllllllllllllllllllllllllllllllllllllllllwwwwwwwwwwwwwwwwwwwwwwwwss.",
      ".wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwss.",
      "...ssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssss.",
};
// clang-format on
// clang-format off
const Rows HundredText = {
      "                                                                                ",
      " ╒════════════════════════════ История занятий ═════════════════════════════╕   ",
      " │ Скорость, слов в минуту; один столбец - одно упражнение                  │   ",
      " │  60┤  ▄                ▄     █          ▄     ▄                ▄     █   │   ",
      " │    │ ▄█    █     █    ▄█    ▄█    █     █    ▄█    █     █    ▄█    ▄█   │   ",
      " │    │▄██   ▄█    ██    ██   ▄██   ██    ██   ▄██   ▄█    ██    ██   ▄██   │   ",
      " │    │███  ▄██   ███   ███  ▄███  ▄██   ███   ███  ▄██   ███   ███  ▄███   │   ",
      " │    │███ ▄███  ▄███  ████  ████ ▄███  ████  ████ ▄███  ▄███  ████  ████ ▄ │   ",
      " │  30┤███ ████ ▄████ █████ █████▄████ ▄████ █████ ████ ▄████ █████ █████▄█ │   ",
      " │    │████████▄█████▄████████████████▄████████████████▄█████▄█████████████ │   ",
      " │    │████████████████████████████████████████████████████████████████████ │   ",
      " │    │████████████████████████████████████████████████████████████████████ │   ",
      " │    │████████████████████████████████████████████████████████████████████ │   ",
      " │   0└──────────────────────────────────────────────────────────────────── │   ",
      " │     07.01.2027                                                20.01.2027 │   ",
      " │ Ошибок на 100 знаков: █ меньше 2  █ от 2 до 5  █ больше 5                │   ",
      " │                                                                          │   ",
      " │ Упражнений: 100   Время: 1 ч 40 мин   Лучшая скорость: 59 слов/мин       │   ",
      " │ Средняя скорость: последних 10 - 41.5, прежних 10 - 35.5   ↑ +6.0        │   ",
      " │ Ошибок на 100 знаков: 1.9   Точность: 98.1%                              │   ",
      " │                                                                          │   ",
      " │ PgDn - клавиатура и частые ошибки    Esc - закрыть                       │   ",
      " ╘══════════════════════════════════════════════════════════════════════════╛   ",
      "                                                                                ",
};
// A column has one mark from top to bottom, the band of its run. The first is run 32, so the
// third, run 34, is y as a seventh, and the eighth, run 39, is r as a tenth. Run 69, in the 38th
// column, is r and not y, which shows the tenth going before the seventh.
const Rows HundredAttrs = {
      "................................................................................",
      ".wwwwwwwwwwwwwwwwwwwwwwwwwwwwwhhhhhhhhhhhhhhhhhwwwwwwwwwwwwwwwwwwwwwwwwwwwwww...",
      ".wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwss.",
      ".wwwwwwwwywwwwwwwwwwwwwwwwgwwwwwgwwwwwwwwwwgwwwwwgwwwwwwwwwwwwwwwwgwwwwwywwwwss.",
      ".wwwwwwwgywwwwrwwwwwgwwwwggwwwwggwwwwywwwwwgwwwwggwwwwrwwwwwgwwwwygwwwwgywwwwss.",
      ".wwwwwwggywwwgrwwwwggwwwwggwwwyggwwwgywwwwggwwwgggwwwgrwwwwggwwwwygwwwggywwwwss.",
      ".wwwwwwggywwggrwwwgggwwwrggwwgyggwwggywwwgggwwwgggwwggrwwwyggwwwrygwwgggywwwwss.",
      ".wwwwwwggywgggrwwggggwwyrggwwgyggwrggywwggggwwggggwyggrwwgyggwwgrygwwgggywrwwss.",
      ".wwwwwwggywgggrwyggggwgyrggwggygggrggywgggggwgggggwyggrwggyggwggrygwggggygrwwss.",
      ".wwwwwwggyggggrgyggggggyrgggggygggrggyggggggrggggggyggrgggygggggryggggggygrwwss.",
      ".wwwwwwggyggggrgyggggggyrgggggygggrggyggggggrggggggyggrgggygggggryggggggygrwwss.",
      ".wwwwwwggyggggrgyggggggyrgggggygggrggyggggggrggggggyggrgggygggggryggggggygrwwss.",
      ".wwwwwwggyggggrgyggggggyrgggggygggrggyggggggrggggggyggrgggygggggryggggggygrwwss.",
      ".wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwss.",
      ".wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwss.",
      ".wwwwwwwwwwwwwwwwwwwwwwwwgwwwwwwwwwwwywwwwwwwwwwwwrwwwwwwwwwwwwwwwwwwwwwwwwwwss.",
      ".wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwss.",
      ".wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwss.",
      ".wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwss.",
      ".wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwss.",
      ".wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwss.",
      ".wlllllllllllllllllllllllllllllllllllllllllllllllllllwwwwwwwwwwwwwwwwwwwwwwwwss.",
      ".wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwss.",
      "...ssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssss.",
};
// clang-format on
// clang-format off
const Rows KeyboardText = {
      "                                                                                ",
      " ╒════════════════════════════ История занятий ═════════════════════════════╕   ",
      " │ Ошибки по клавишам за последние упражнения: 1, нажатий: 374              │   ",
      " │                                                                          │   ",
      " │                         Й Ц У К Е Н Г Ш Щ З Х                            │   ",
      " │                          Ф Ы В А П Р О Л Д Ж Э                           │   ",
      " │                           Я Ч С М И Т Ь Б Ю                              │   ",
      " │                                                                          │   ",
      " │ Ошибок на 100 знаков:    меньше 2     от 2 до 5     больше 5     не было │   ",
      " │                                                                          │   ",
      " │ Чаще всего нажимали не ту клавишу:                                       │   ",
      " │   щ вместо ш - 5                                                         │   ",
      " │   р вместо о - 3                                                         │   ",
      " │   пробел вместо ш - 2                                                    │   ",
      " │   ш вместо щ - 2                                                         │   ",
      " │   клавиша без знака вместо а - 1                                         │   ",
      " │                                                                          │   ",
      " │                                                                          │   ",
      " │                                                                          │   ",
      " │                                                                          │   ",
      " │                                                                          │   ",
      " │ PgUp - скорость и итоги    Esc - закрыть                                 │   ",
      " ╘══════════════════════════════════════════════════════════════════════════╛   ",
      "                                                                                ",
};
// Here the text picture alone would prove little: the samples beside the band names are two blanks
// seen by their background, and the keys differ in nothing but colour. Ш and Щ are R, О is Y, А is
// G and the other keys are n. The blanks between the keys keep the window's colour.
const Rows KeyboardAttrs = {
      "................................................................................",
      ".wwwwwwwwwwwwwwwwwwwwwwwwwwwwwhhhhhhhhhhhhhhhhhwwwwwwwwwwwwwwwwwwwwwwwwwwwwww...",
      ".wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwss.",
      ".wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwss.",
      ".wwwwwwwwwwwwwwwwwwwwwwwwwwnwnwnwnwnwnwnwRwRwnwnwwwwwwwwwwwwwwwwwwwwwwwwwwwwwss.",
      ".wwwwwwwwwwwwwwwwwwwwwwwwwwwnwnwnwGwnwnwYwnwnwnwnwwwwwwwwwwwwwwwwwwwwwwwwwwwwss.",
      ".wwwwwwwwwwwwwwwwwwwwwwwwwwwwnwnwnwnwnwnwnwnwnwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwss.",
      ".wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwss.",
      ".wwwwwwwwwwwwwwwwwwwwwwwwGGwwwwwwwwwwwYYwwwwwwwwwwwwRRwwwwwwwwwwwnnwwwwwwwwwwss.",
      ".wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwss.",
      ".wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwss.",
      ".wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwss.",
      ".wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwss.",
      ".wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwss.",
      ".wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwss.",
      ".wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwss.",
      ".wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwss.",
      ".wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwss.",
      ".wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwss.",
      ".wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwss.",
      ".wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwss.",
      ".wlllllllllllllllllllllllllllllllllllllllllwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwss.",
      ".wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwss.",
      "...ssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssss.",
};
// clang-format on
// An English run only: the Russian window says in one line that it has none.
// With no run of the language the window says so in one line and opens all the same.
TEST_F(ProgressWindowTest, EmptyJournalSaysSoInOneLine) {
  // The journal is not empty: its one run is English and Show() asks for Russian, so the message
  // must come from counting the runs of the language, not the records.
  Show({MakeRun(Day(1), 40, 300, 1, Language::English)},
       {Picture("empty", EmptyText, EmptyAttrs)});
}

// One run: one bar of half cells on a scale to 40, its date, the summary
// without a trend.
TEST_F(ProgressWindowTest, OneRunOneBar) {
  // 38 words a minute take the scale to 40, and 38 * 20 / 40 = 19 half cells make nine full blocks
  // with a half one on top. 4 errors in 312 characters are 1.28 per 100, shown as 1.3 with an
  // accuracy of 98.7%.
  Show({MakeRun(Day(4), 38, 312, 4, Language::Russian,
                {{"а", 40, 1, 40, 8190}, {"ш", 10, 2, 10, 4000}})},
       {Picture("one", OneText, OneAttrs)});
}

// A hundred runs: the newest 68 in their bands' colours, the first and last
// date charted, the trend of the last ten against the ten before.
TEST_F(ProgressWindowTest, HundredRunsShowTheNewestSixtyEight) {
  // The last ten speeds add up to 415 and the ten before to 355, hence 41.5, 35.5 and +6.0. The
  // summary covers all hundred Russian runs, not the 68 charted: 10 * 30 + 13 * 10 + 77 * 2 = 584
  // errors in 30000 characters are 1.9 per 100, and a hundred minutes are 1 h 40 min.
  Show(HundredRuns(), {Picture("hundred", HundredText, HundredAttrs)});
}

// PgDn: the keyboard with each key in its band's colour (grey where never
// typed) and the five most frequent wrong keys; PgUp back to the chart.
TEST_F(ProgressWindowTest, KeyboardPageColoursEachKeyByItsErrors) {
  // The page counts wrong keys with the right ones: 360 letters presented and 1 + 3 + 8 + 2 = 14
  // errors give the 374 in its first line. The 600 characters of the run itself play no part in
  // that figure.
  JournalRecord run = MakeRun(Day(4), 38, 600, 20, Language::Russian,
                              {{"а", 200, 1, 200, 8190},  // 0.5 per 100
                               {"о", 100, 3, 100, 4000},  // 3 per 100
                               {"ш", 40, 8, 40, 4000},    // 20 per 100
                               {"щ", 20, 2, 20, 4000}});  // 10 per 100
  // Six pairs for five lines. Equal counts come in the order of the letter expected: ш before щ at
  // 2, and а before ш at 1, so г for ш is the one dropped. A typed 0 is shown as a key without a
  // character, and a blank by its name.
  run.WrongKeys = {{{Byte("ш"), Byte("щ")}, 5}, {{Byte("о"), Byte("р")}, 3},
                   {{Byte("щ"), Byte("ш")}, 2}, {{Byte("ш"), ' '}, 2},
                   {{Byte("а"), 0}, 1},         {{Byte("ш"), Byte("г")}, 1}};
  Show({run}, {K(keys::PgDn), Picture("keyboard", KeyboardText, KeyboardAttrs), K(keys::PgUp),
               Checkpoint("the chart again", [] {
                 // Rows are counted from 1, so row 3 of the screen is the third line of the
                 // pictures, where the chart has its heading and the keyboard page another.
                 EXPECT_NE(vedo::testing::RowText(3).find("Скорость, слов в минуту"),
                           std::string::npos);
               })});
}

// Esc, Ctrl-Break and a click close it; other keys, and PgUp on the first
// page or PgDn on the second, change nothing.
TEST_F(ProgressWindowTest, ClosesOnEscCtrlBreakOrAClickAndIgnoresOtherKeys) {
  // Switched on for the click among the closing inputs and off again after the loop, so that the
  // setting does not stay for later tests.
  platform::EnableMouseEvents();
  // Three full passes, one for each way to close. The click at column 40, row 12 lies inside the
  // window, so it need not hit the frame or the help line.
  for (const vedo::testing::Input& close :
       {K(keys::Esc), K(keys::CtrlBreak), vedo::testing::C(40, 12)}) {
    // Filled by the first step of the script and compared by a later one. Both hold it by
    // reference, and it lives until the pass is over.
    vedo::testing::Screen chart{};
    // Not Show(), which would add an Esc: the input under test has to be the one that closes the
    // window.
    const vedo::testing::Screen before = ShowOnBlueScreen(
        HundredRuns(),
        {Checkpoint("open", [&] { chart = vedo::testing::Snapshot(); }), K(keys::PgUp),
         K(keys::Enter), vedo::testing::T("x"), K(keys::PgDn), K(keys::PgDn),
         Checkpoint("still the keyboard page",
                    [&] {
                      // Row 22 is the help line, and it names PgUp on the keyboard page alone.
                      // Seeing it after two PgDn shows that the second neither turned the page
                      // back nor closed the window.
                      EXPECT_NE(vedo::testing::RowText(22).find("PgUp - скорость и итоги"),
                                std::string::npos);
                    }),
         K(keys::PgUp),
         Checkpoint("the chart as it was", [&] { EXPECT_EQ(vedo::testing::Snapshot(), chart); }),
         close},
        Language::Russian);
    EXPECT_EQ(vedo::testing::Snapshot(), before);
  }
  platform::DisableMouseEvents();
}

// In English the keyboard page shows the Latin rows, each letter in its band,
// and only the English runs count.
TEST_F(ProgressWindowTest, EnglishRunsOnTheLatinKeyboard) {
  // The Russian run is the newer and has й on the key where the Latin layout has Q. Were it
  // counted, the page would speak of two runs and 15 more keys.
  const std::vector<JournalRecord> journal = {
      MakeRun(Day(1), 30, 300, 9, Language::English,
              {{"q", 10, 5, 10, 900}, {"a", 100, 0, 100, 900}}),
      MakeRun(Day(2), 30, 300, 9, Language::Russian, {{"й", 10, 5, 10, 900}})};
  Show(journal,
       {K(keys::PgDn),
        Checkpoint("the Latin rows",
                   [] {
                     // The text starts one column before the first key, so Q is in column 29 and W
                     // in 31. The row below is set one column to the right, which puts A in column
                     // 30.
                     EXPECT_EQ(vedo::testing::TextAt(28, 5, 20), " Q W E R T Y U I O P");
                     // 5 errors in 10 are 50 per 100, far over the limit of 5. The expected
                     // colours are taken from KeyAttr, so this test is about the band chosen; the
                     // colours themselves are fixed by the keyboard picture.
                     EXPECT_EQ(vedo::testing::AttrAt(29, 5), KeyAttr(AccuracyBand::Poor)) << "Q";
                     // W does not occur in the journal. It must look different from A, which was
                     // typed a hundred times without an error.
                     EXPECT_EQ(vedo::testing::AttrAt(31, 5), KeyAttr(AccuracyBand::NeverTyped));
                     EXPECT_EQ(vedo::testing::AttrAt(30, 6), KeyAttr(AccuracyBand::Good)) << "A";
                     // 10 presented and 5 wrong for q, with 100 for a, make 115.
                     EXPECT_NE(vedo::testing::RowText(3).find("упражнения: 1, нажатий: 115"),
                               std::string::npos)
                         << vedo::testing::RowText(3);
                   })},
       Language::English);
}

// Half cells to the nearest, one at least for any speed, the scale up to the
// next ten and four figures at most.
TEST(BarHalfStepsTest, NearestHalfCellOnTheScale) {
  // A full bar is ten cells, that is 20 halves, and the height is speed * 20 / top. 3 on a scale
  // of 40 is 1.5 and goes up to 2; 41 would be 20.5 and is held at 20. 60000 * 20 is 1,200,000,
  // too much for the sixteen bits of a speed, so the product needs a wider type.
  struct {
    std::uint16_t wpm, top;
    int halves;
  } const cases[] = {{0, 40, 0},   {1, 40, 1}, {38, 40, 19},     {40, 40, 20},
                     {41, 40, 20}, {3, 40, 2}, {60000, 9990, 20}};
  for (const auto& c : cases) EXPECT_EQ(BarHalfSteps(c.wpm, c.top), c.halves) << c.wpm;
  // With no bars the scale is still 10 and not 0, since a height is a share of the scale.
  EXPECT_EQ(ScaleTop({}), 10);
  // The fastest run sets the scale wherever it stands in the list: 41 goes up to 50, though 38
  // alone would give 40. The band has no say in it.
  EXPECT_EQ(ScaleTop({{38, AccuracyBand::Good}, {41, AccuracyBand::Poor}}), 50);
  // 9990 is the largest multiple of ten with four figures, and four columns are what the chart
  // leaves for the number at the left of its axis.
  EXPECT_EQ(ScaleTop({{65535, AccuracyBand::Good}}), 9990);
}

// Records no program writes (negative counts, a speed past any scale, a time
// that is no date) are shown as far as they go, and nothing else is harmed.
TEST_F(ProgressWindowTest, DamagedRecordsShowWithoutHarm) {
  // MakeRun takes the time as text, so the word goes in unchecked. The arguments after it are the
  // speed at the top of its sixteen bits, -5 characters and -3 errors.
  JournalRecord odd = MakeRun("yesterday", 65535, -5, -3);
  odd.Seconds = -100.0F;
  // A sound run beside the odd one shows that the damaged record does not spoil the figures and
  // the date of its neighbour.
  JournalRecord fine = MakeRun(Day(2), 30, 300, 3);
  Show({odd, fine}, {Checkpoint("shown", [] {
         // A time that cannot be turned into day, month and year is shown as it stands, at the
         // left end of the axis where the first date goes.
         EXPECT_NE(vedo::testing::RowText(15).find("yesterday"), std::string::npos)
             << vedo::testing::RowText(15);
         EXPECT_NE(vedo::testing::RowText(15).find("02.01.2027"), std::string::npos);
         // The speed of 65535 meets the limit of the scale here, and the number fits its four
         // columns without pushing the axis aside.
         EXPECT_NE(vedo::testing::RowText(4).find("9990┤"), std::string::npos)
             << vedo::testing::RowText(4);
         // Both records count as runs, but the time is the 60 seconds of the sound one: the -100
         // is left out of the sum and not taken from it.
         EXPECT_NE(vedo::testing::RowText(18).find("Упражнений: 2   Время: 1 мин 00 с"),
                   std::string::npos)
             << vedo::testing::RowText(18);
       })});
}

}  // namespace
}  // namespace vedo::journal
