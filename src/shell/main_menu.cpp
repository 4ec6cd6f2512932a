/*
 * Builds the main menu from constant tables and keeps the parameter entries' texts in step with
 * the settings. BuildMainMenu adds entries and submenus in sequence: a submenu hangs from the
 * entry added just before it, and EndSubmenu returns to the level above, so the order of the calls
 * is the shape of the menu. The table ToggleTexts serves both ways: ToggleItemText reads a setting
 * through it to word an entry, and FlipToggle changes the same setting when the entry is chosen.
 */
#include "shell/main_menu.h"

#include <span>

#include "app/command_codes.h"
#include "app/settings.h"
#include "menu/menu_build.h"
#include "menu/menu_run.h"
#include "platform/cp866.h"
#include "platform/text.h"
#include "shell/colours.h"

namespace vedo::shell {

using namespace platform::literals;
using menu::Orientation;
using namespace app::commands;

namespace {

constexpr std::uint8_t HelpRow = 25;
// The inner width of the parameters submenu.
constexpr std::size_t ToggleTextWidth = 33;

// One menu entry. position runs along the bar in BarEntries and down the column in the other
// tables. select is 2 in the bar, whose names begin with a blank, 1 for entries of a column that
// begin with a word, and 0 for the key patterns of o and dots.
struct EntryRow {
  std::string_view name;
  std::uint8_t position;
  std::uint8_t select;
  menu::CommandCode code;
  std::string_view help;
};

// The positions follow from the lengths of the names, one character to a cell: the first name has
// 12 characters and starts at 3, so it ends at 14 and leaves one cell free before 16. A longer
// name means moving the ones after it.
constexpr EntryRow BarEntries[] = {
    {" Знакомство "_cp, 3, 2, Introduction, " Познакомит с программой VEDO. F1-подскажет"_cp},
    {" Упражнения "_cp, 16, 2, Exercises, " Начнет занятия. F1-подскажет, ESC-завершит урок"_cp},
    {" Параметры "_cp, 30, 2, Parameters, " Установка параметров"_cp},
    {" Результат "_cp, 43, 2, Results,
     " Покажет результаты работы и запишет в файл для последующего сравнения"_cp},
    {" Источник "_cp, 55, 2, Sources, " Список использованных источников"_cp},
    {" Выход "_cp, 66, 2, Exit, " Выход из программы"_cp},
};

// BuildMainMenu takes these by index and hangs a column from each of the first three, so a new or
// moved row has to be followed there.
constexpr EntryRow ExercisesEntries[] = {
    {"Средний ряд"_cp, 1, 1, MiddleRow, " Упражнения со средним рядом клавиатуры ФЫВАПРОЛДЖЭ"_cp},
    {"Верхний ряд"_cp, 2, 1, UpperRow, " Упражнения включают верхний ряд клавиатуры ЦУКЕНГШЩЗ"_cp},
    {"Нижний ряд"_cp, 3, 1, LowerRow, " Упражнения включают нижний ряд клавиатуры ЯЧСМИТЬБЮ"_cp},
    {"Произвольный текст"_cp, 4, 1, FreeText, " Любой, не раздражающий Вас текст"_cp},
    {"Языковые термины"_cp, 5, 1, LanguageTerms,
     " Слова избранного Вами языка программирования"_cp},
    {"Трудные буквы"_cp, 6, 1, WeakLettersDrill,
     " Упражнение из букв, в которых Вы чаще ошибаетесь"_cp},
};

// The codes in this table and the next two have no case of their own in CarryOut; they reach the
// row exercises through its default.
constexpr EntryRow MiddleRowEntries[] = {
    {"oooo..oooo"_cp, 1, 0, MiddleRowEightKeys, " Начинаем с 8-ми клавиш среднего ряда"_cp},
    {"oooooooooo"_cp, 2, 0, MiddleRowWhole, " Используется весь ряд среднего ряда"_cp},
    {"Контрольная"_cp, 3, 1, MiddleRowTest, " Контрольная работа для клавиш среднего ряда"_cp},
};

constexpr EntryRow UpperRowEntries[] = {
    {"...oooo..."_cp, 1, 0, UpperRowFourKeys, " Центральные клавиши верхнего ряда"_cp},
    {"..oooooo.."_cp, 2, 0, UpperRowSixKeys, " Центральные клавиши нижнего ряда + 2"_cp},
    {".oooooooo."_cp, 3, 0, UpperRowEightKeys, " Центральные клавиши нижнего ряда + 4"_cp},
    {"oooooooooo"_cp, 4, 0, UpperRowWhole, " Все клавиши среднего и верхнего ряда"_cp},
    {"Контрольная"_cp, 5, 1, UpperRowTest, " Контрольная работа для клавиш верхнего ряда"_cp},
};

constexpr EntryRow LowerRowEntries[] = {
    {"...oooo..."_cp, 1, 0, LowerRowFourKeys, " Центральные клавиши нижнего ряда"_cp},
    {".oooooooo."_cp, 2, 0, LowerRowEightKeys, " Центральные клавиши нижнего ряда + 4"_cp},
    {"oooooooooo"_cp, 3, 0, LowerRowWhole, " Все клавиши клавиатуры"_cp},
    {"Контрольная"_cp, 4, 1, LowerRowTest, " Контрольная работа"_cp},
};

// The entries stored as a single blank show a setting through ToggleItemText.
constexpr EntryRow ParametersEntries[] = {
    {"Число печатаемых строк "_cp, 1, 1, LinesPerExercise,
     " Число печатаемых строк обучающего текста перед печатью результата"_cp},
    {" "_cp, 2, 1, TextLanguage, " Смена текстов - РУССКИЙ/АНГЛИЙСКИЙ"_cp},
    {"Ошибочные символы не печатаются"_cp, 3, 1, WrongChars,
     " Неправильно введенные символы можно видеть или нет"_cp},
    {" "_cp, 4, 1, LetterCase, " Можно работать c заглавными буквами или нет"_cp},
    {" "_cp, 5, 1, Keyboard, " Может показать на экране клавиатуру"_cp},
    {" "_cp, 6, 1, ErrorBell, " Ошибки ввода могут отмечаться звуковым сигналом или нет"_cp},
};

// Each of these codes has its own case in CarryOut.
constexpr EntryRow ResultsEntries[] = {
    {"Покажет текущий результат"_cp, 1, 1, CurrentResult,
     " Показывает последний результат, если он получен"_cp},
    {"Регистрация результата"_cp, 2, 1, RegisterResult, " Возможна запись результата в файл"_cp},
    {"Увидите последние результаты"_cp, 3, 1, LastResults,
     " Покажет последние зарегистрированные результаты"_cp},
    {"История занятий"_cp, 4, 1, ProgressHistory,
     " Ваши упражнения по дням: скорость, ошибки, трудные буквы"_cp},
};

// The entry goes into whichever submenu is open in the tree at the time of the call.
void Add(menu::MenuTree& tree, const EntryRow& entry) {
  menu::AddMenuEntry(tree, {.name = entry.name,
                            .displayPosition = entry.position,
                            .selectPosition = entry.select,
                            .code = entry.code,
                            .help = entry.help});
}

void AddAll(menu::MenuTree& tree, std::span<const EntryRow> entries) {
  for (const EntryRow& entry : entries) Add(tree, entry);
}

// Opens a column submenu on the entry just added; EndSubmenu closes it.
void OpenColumn(menu::MenuTree& tree, std::uint8_t left, std::uint8_t top,
                const platform::FrameSet& frame, const menu::MenuColours& colours) {
  menu::AddSubmenu(tree, {.left = left,
                          .top = top,
                          .helpRow = HelpRow,
                          .orientation = Orientation::Vertical,
                          .frame = frame,
                          .colours = colours});
}

// A whole column submenu on the entry just added.
void AddColumn(menu::MenuTree& tree, std::uint8_t left, std::uint8_t top,
               const platform::FrameSet& frame, const menu::MenuColours& colours,
               std::span<const EntryRow> entries) {
  // Entries added between opening and ending belong to this column. Without EndSubmenu the
  // caller's next entry would land in the column too and not beside the entry it hangs from.
  OpenColumn(tree, left, top, frame, colours);
  AddAll(tree, entries);
  menu::EndSubmenu(tree);
}

// One on/off setting and its wording. The pointer to member lets the same row read and flip the
// setting. whenTrue goes with the value true of the field, which need not mean more: LowerCaseText
// true reads as small letters. The prefix may stop inside a word, as for the keyboard, whose
// ending differs between the two texts.
struct ToggleText {
  menu::CommandCode code;
  std::string_view prefix;
  bool app::SettingsRecord::*setting;
  std::string_view whenTrue;
  std::string_view whenFalse;
};

// " Cимволы " begins with a Latin C.
constexpr ToggleText ToggleTexts[] = {
    {TextLanguage, " Предлагаемый текст "_cp, &app::SettingsRecord::RussianText, "РУССКИЙ"_cp,
     "АНГЛИЙСКИЙ"_cp},
    {WrongChars, " Ошибочные символы "_cp, &app::SettingsRecord::ShowWrongChars, "печатаются"_cp,
     "НЕ печатаются"_cp},
    {LetterCase, " Cимволы "_cp, &app::SettingsRecord::LowerCaseText, "СТРОЧНЫЕ"_cp,
     "ПРОПИСНЫЕ"_cp},
    {Keyboard, " Клавиатур"_cp, &app::SettingsRecord::ShowKeyboard, "а на экране ЕСТЬ"_cp,
     "ы на экране НЕТ"_cp},
    {ErrorBell, " Звонок ошибочного ввода "_cp, &app::SettingsRecord::ErrorBell, "ЕСТЬ"_cp,
     "НЕТ"_cp},
};

const ToggleText* FindToggle(menu::CommandCode code) {
  const auto word = static_cast<std::uint32_t>(code);
  // A code that does not fit in 16 bits, such as 0x10000, is no toggle and is turned away before
  // the table is searched.
  if ((word >> 16) != 0) return nullptr;
  for (const ToggleText& toggle : ToggleTexts) {
    if (static_cast<std::uint32_t>(toggle.code) == word) return &toggle;
  }
  return nullptr;
}

}  // namespace

std::unique_ptr<menu::MenuTree> BuildMainMenu(const app::SettingsRecord& settings,
                                              int allocations) {
  // One bit for each possible character; the blank sets bit 32 and is the only one handed to the
  // menu here.
  std::bitset<256> chooseKeys;
  chooseKeys.set(' ');
  // The function holds settings by reference and reads them whenever the menu asks for a text, so
  // a flipped toggle shows its new value without the menu being built again. This is why settings
  // must outlive the tree.
  std::unique_ptr<menu::MenuTree> tree = menu::CreateMenu(
      chooseKeys,
      [&settings](std::string_view text, menu::CommandCode code) {
        return ToggleItemText(settings, text, code);
      },
      allocations);
  // Only a missing tree ends the building, as the calls below need one to work on. Any later
  // shortage shows in the tree's own flag.
  if (!tree) return nullptr;

  // The outermost level: no entry comes before it, and it stays open until the last EndSubmenu,
  // with the other submenus nested inside.
  menu::AddSubmenu(*tree, {.left = 3,
                           .top = 2,
                           .helpRow = HelpRow,
                           .orientation = Orientation::Horizontal,
                           .frame = platform::NoFrame,
                           .colours = BarColours});
  Add(*tree, BarEntries[0]);
  Add(*tree, BarEntries[1]);

  // Hangs from the exercises entry added just above and starts at column 16, the same number as
  // that entry's position in the bar.
  OpenColumn(*tree, 16, 6, platform::BlankFrame, ExercisesColours);
  Add(*tree, ExercisesEntries[0]);
  // Has to come directly after the middle row's entry, and likewise for the two rows below. Their
  // tops 8, 9 and 10 go down by one with each entry.
  AddColumn(*tree, 7, 8, platform::BlankFrame, SubmenuColours, MiddleRowEntries);
  Add(*tree, ExercisesEntries[1]);
  AddColumn(*tree, 7, 9, platform::SingleLineFrame, SubmenuColours, UpperRowEntries);
  Add(*tree, ExercisesEntries[2]);
  AddColumn(*tree, 7, 10, platform::BlankFrame, SubmenuColours, LowerRowEntries);
  Add(*tree, ExercisesEntries[3]);
  Add(*tree, ExercisesEntries[4]);
  Add(*tree, ExercisesEntries[5]);
  // Closes the exercises column, so that the parameters entry goes into the bar again.
  menu::EndSubmenu(*tree);

  Add(*tree, BarEntries[2]);
  AddColumn(*tree, ParametersLeft, ParametersTop, platform::BlankFrame, SubmenuColours,
            ParametersEntries);
  Add(*tree, BarEntries[3]);
  AddColumn(*tree, 45, 6, platform::BlankFrame, SubmenuColours, ResultsEntries);

  // The last two entries have no submenu, so they are added one after the other before the bar is
  // closed.
  Add(*tree, BarEntries[4]);
  Add(*tree, BarEntries[5]);
  menu::EndSubmenu(*tree);

  menu::ResetSelections(*tree);
  menu::SetWindowEffects(*tree, true, true, false);
  menu::AttachMenuMouse(*tree);
  return tree;
}

// For a toggle the text passed in is dropped and the wording comes from the table, so the full
// sentence stored for the wrong-characters entry is replaced just as the single blanks are.
std::string ToggleItemText(const app::SettingsRecord& settings, std::string_view text,
                           menu::CommandCode code) {
  const ToggleText* toggle = FindToggle(code);
  if (!toggle) return std::string(text);
  std::string result(toggle->prefix);
  // The arrow binds tighter than the pointer-to-member operator, so this reads the field of
  // settings that toggle->setting points to.
  result += settings.*toggle->setting ? toggle->whenTrue : toggle->whenFalse;
  // Both wordings come out equally long, so the shorter covers the longer when redrawn: the
  // language entry has 20 + 7 = 27 characters for Russian and 20 + 10 = 30 for English, and both
  // are filled to 33. The size counts cells because CP866 has one byte a character. A text longer
  // than 33 would be left whole; the longest here has 32.
  if (result.size() < ToggleTextWidth) result.resize(ToggleTextWidth, ' ');
  return result;
}

// Changes the setting alone and draws nothing; the entry's new wording comes from ToggleItemText
// the next time the menu asks for it.
bool FlipToggle(app::SettingsRecord& settings, menu::CommandCode code) {
  const ToggleText* toggle = FindToggle(code);
  if (!toggle) return false;
  settings.*toggle->setting = !(settings.*toggle->setting);
  return true;
}

}  // namespace vedo::shell
