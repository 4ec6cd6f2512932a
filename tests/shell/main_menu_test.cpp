// The main menu as the program builds it: where every box lies, how it is
// drawn, which code every entry gives, and the texts of the toggles.
#include "shell/main_menu.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "app/settings.h"
#include "menu/menu_build.h"
#include "menu/menu_engine.h"
#include "menu/menu_run.h"
#include "menu/menu_tree.h"
#include "platform/cp866.h"
#include "platform/mouse.h"
#include "platform/screen.h"
#include "support/busy_screen.h"
#include "support/console_fixture.h"
#include "support/golden_screen.h"
#include "support/input_script.h"
#include "support/keys.h"
#include "support/print_case.h"
#include "toolkit/explode.h"

namespace vedo::testing {
namespace {

using vedo::testing::PrintTo;
using namespace keys;
using namespace platform::literals;
using platform::Rect;
using platform::RightButton;
using Changes = std::vector<std::pair<int, int>>;

// The width is counted in screen cells, not bytes: a Cyrillic letter takes two bytes in UTF-8 but
// one in CP866, so the glyphs are counted on the converted text. "  Средний ряд" is 23 bytes but
// 13 glyphs, and a width of 22 adds 9 blanks. A text already as wide or wider comes back as it is,
// never cut.
std::string Padded(std::string text, std::size_t width) {
  const std::size_t glyphs = platform::Utf8ToCp866(text).size();
  if (glyphs < width) text.append(width - glyphs, ' ');
  return text;
}

// Each test starts on a cleared screen with attribute 0x17, calls Build, and then drives the menu
// with Run as often as it needs. The tree keeps its state from one Run to the next: an open column
// stays open with its entry selected, and the drawn menu stays on the screen for checks made after
// Run returns.
class MainMenuTest : public ConsoleTest {
 protected:
  void SetUp() override {
    ConsoleTest::SetUp();
    platform::Video().textAttr = 0x17;
    platform::ClearScreen();
  }
  void TearDown() override {
    // The tree goes before the console fixture is taken down, the reverse of the order of SetUp
    // and Build.
    menu::DestroyMenu(tree);
    ConsoleTest::TearDown();
  }
  // Called by the tests themselves, not by SetUp, so that a test can change the screen before or
  // after the build or, as the allocation test does, build with its own limit.
  void Build() {
    tree = shell::BuildMainMenu(settings);
    ASSERT_NE(tree, nullptr);
    ASSERT_FALSE(tree->engine.MenuBuildFailed);
  }
  // The steps are inputs and checks in one sequence: a check placed between two keys sees the
  // screen as the earlier key left it. The result is the choice that ended the menu, so a script
  // has to finish with an input that ends it.
  menu::MenuChoice Run(std::vector<Step> steps) {
    return RunScripted(console, std::move(steps), [this] { return menu::RunMenu(*tree); });
  }

  app::SettingsRecord settings;  // what the toggle entries show
  // The tree goes on reading settings after the build: a toggle's text follows a change made
  // between two runs. Members are destroyed in reverse order of declaration, so settings, declared
  // first, outlives the tree.
  std::unique_ptr<menu::MenuTree> tree;
};

// The whole screen as the user sees it on the first run: the bar with its
// first entry selected and its letters marked, the bar's shadow, the help
// line, and the mouse pointer in the middle.
TEST_F(MainMenuTest, FirstRunShowsOnlyTheTopBar) {
  Build();
  const AttrLegend legend = {{'.', 0x17}, {'b', 0x78}, {'S', 0x4F}, {'l', 0x7C},
                             {'s', 0x0F}, {'h', 0x70}, {'p', 0x60}};
  // The rows count from 0 here but from 1 on the screen: text[1] is screen row 2 and text[24] is
  // the help line on row 25.
  Rows text(25, std::string(80, ' '));
  text[1] = Padded("     Знакомство   Упражнения    Параметры    Результат   Источник   Выход", 80);
  text[24] = Padded(" Познакомит с программой VEDO. F1-подскажет", 80);
  Rows attrs(25, std::string(80, '.'));
  // The selection covers the entry's word and one blank on each side: the ten letters of the first
  // word stand in columns 6 to 15, the selected cells in 5 to 16. The second entry starts with its
  // blank in column 18, so column 17 belongs to no entry, and its letter is marked in column 19.
  attrs[1] = "..bbSSSSSSSSSSSSbblbbbbbbbbbbbbblbbbbbbbbbbbblbbbbbbbbbbblbbbbbbbbbblbbbbb......";
  // The shadow lies one row below the bar and two columns to the right of it, in columns 5 to 76
  // under a bar in columns 3 to 74.
  attrs[2] = "....ssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssss....";
  attrs[12] = "........................................p.......................................";
  attrs[24] = std::string(80, 'h');
  const auto check = [&] {
    EXPECT_EQ(ScreenText(console.LastFrame().cells), Picture(text));
    EXPECT_EQ(ScreenAttrs(console.LastFrame().cells, legend), Picture(attrs));
  };
  EXPECT_EQ(Run({check, K(Enter)}).code, 0);
}

// Latin and Cyrillic C look the same on the screen but have different codes in CP866, so comparing
// the codes is the way to tell them apart. The checks after each Run read what the menu left on
// the screen.
TEST_F(MainMenuTest, LatinLettersWhereTheTextsHaveThem) {
  Build();
  EXPECT_EQ(Run({K(Blank)}).code, 0);
  EXPECT_EQ(CharAt(26, 25), 'V') << "VEDO in the first help line";
  // The letter opens the parameters with code 41 selected, and three steps down lead to 44. That
  // entry is drawn on row 10 from column 34, so column 35 holds the first letter after its leading
  // blank.
  EXPECT_EQ(Run({T("П"_cp), K(Down), K(Down), K(Down), K(Blank)}).code, 44);
  EXPECT_EQ(CharAt(35, 10), 'C') << "the toggle text starts with a Latin C";
  EXPECT_EQ(TextAt(1, 25, 20), " Можно работать c за");
  EXPECT_EQ(CharAt(17, 25), 'c') << "the help line has a Latin c";
}

// Every entry's help line on row 25 while it is selected, submenu by submenu.
struct HelpLineCase {
  const char* name;
  std::vector<Input> open;  // from the first run's bar to the submenu's first entry
  std::uint16_t next;       // the key to the following entry
  // One text for each entry from the first to the last, without the blanks that fill the row; the
  // test pads them to 80.
  std::vector<const char*> lines;
};

class MainMenuHelpLineTest : public MainMenuTest,
                             public ::testing::WithParamInterface<HelpLineCase> {};

// Walks through one column, or the bar, from its first entry and checks the help line at each
// stop. The script is put together completely before the menu runs, as the checks are called only
// while Run plays the steps.
TEST_P(MainMenuHelpLineTest, EachEntryShowsItsHelpLine) {
  Build();
  const HelpLineCase& c = GetParam();
  std::vector<Step> steps(c.open.begin(), c.open.end());
  for (std::size_t i = 0; i < c.lines.size(); ++i) {
    // The opening keys already leave the first entry selected, so the key to the next entry is
    // needed only from the second line on.
    if (i > 0) steps.push_back(K(c.next));
    // The check holds its own copy of the text, because it runs after this loop has ended and must
    // not refer to the loop's variables.
    steps.push_back(Checkpoint(c.lines[i], [line = std::string(c.lines[i])] {
      EXPECT_EQ(RowText(25), Padded(line, 80));
      // Both ends of the row are checked, so a help line coloured only as far as its text would
      // fail.
      EXPECT_EQ(AttrAt(1, 25), 0x70);
      EXPECT_EQ(AttrAt(80, 25), 0x70);
    }));
  }
  // A blank ends the menu with the code of the selected entry even if that entry owns a submenu,
  // where Enter would open the submenu instead. The same last step therefore fits every column.
  steps.push_back(K(Blank));
  Run(std::move(steps));
}

// On the bar Right moves from entry to entry; in a column Down does. The first Down on a bar entry
// with a submenu only opens it with the first entry selected. For "UpperRow" the keys are thus
// Right to the exercises, Down to open them, Down to the second entry and Enter to open its own
// submenu.
INSTANTIATE_TEST_SUITE_P(
    Submenus, MainMenuHelpLineTest,
    ::testing::Values(
        HelpLineCase{"TopBar",
                     {},
                     Right,
                     {" Познакомит с программой VEDO. F1-подскажет",
                      " Начнет занятия. F1-подскажет, ESC-завершит урок", " Установка параметров",
                      " Покажет результаты работы и запишет в файл для последующего сравнения",
                      " Список использованных источников", " Выход из программы"}},
        HelpLineCase{
            "Exercises",
            {K(Right), K(Down)},
            Down,
            {" Упражнения со средним рядом клавиатуры ФЫВАПРОЛДЖЭ",
             " Упражнения включают верхний ряд клавиатуры ЦУКЕНГШЩЗ",
             " Упражнения включают нижний ряд клавиатуры ЯЧСМИТЬБЮ",
             " Любой, не раздражающий Вас текст", " Слова избранного Вами языка программирования",
             " Упражнение из букв, в которых Вы чаще ошибаетесь"}},
        HelpLineCase{
            "MiddleRow",
            {K(Right), K(Down), K(Enter)},
            Down,
            {" Начинаем с 8-ми клавиш среднего ряда", " Используется весь ряд среднего ряда",
             " Контрольная работа для клавиш среднего ряда"}},
        HelpLineCase{
            "UpperRow",
            {K(Right), K(Down), K(Down), K(Enter)},
            Down,
            {" Центральные клавиши верхнего ряда", " Центральные клавиши нижнего ряда + 2",
             " Центральные клавиши нижнего ряда + 4", " Все клавиши среднего и верхнего ряда",
             " Контрольная работа для клавиш верхнего ряда"}},
        HelpLineCase{"LowerRow",
                     {K(Right), K(Down), K(Down), K(Down), K(Enter)},
                     Down,
                     {" Центральные клавиши нижнего ряда", " Центральные клавиши нижнего ряда + 4",
                      " Все клавиши клавиатуры", " Контрольная работа"}},
        HelpLineCase{
            "Parameters",
            {K(Right), K(Right), K(Down)},
            Down,
            {" Число печатаемых строк обучающего текста перед печатью результата",
             " Смена текстов - РУССКИЙ/АНГЛИЙСКИЙ",
             " Неправильно введенные символы можно видеть или нет",
             " Можно работать c заглавными буквами или нет", " Может показать на экране клавиатуру",
             " Ошибки ввода могут отмечаться звуковым сигналом или нет"}},
        HelpLineCase{"Results",
                     {K(Right), K(Right), K(Right), K(Down)},
                     Down,
                     {" Показывает последний результат, если он получен",
                      " Возможна запись результата в файл",
                      " Покажет последние зарегистрированные результаты",
                      " Ваши упражнения по дням: скорость, ошибки, трудные буквы"}}),
    [](const auto& info) { return std::string(info.param.name); });

// One way through the menu and the code it must end with, shared by the keyboard and mouse cases.
// Different ways to the same entry have cases of their own.
struct ChoiceCase {
  const char* name;
  std::vector<Input> script;
  menu::CommandCode code;
};

class MainMenuChoiceTest : public MainMenuTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(MainMenuChoiceTest, ReturnsCode) {
  Build();
  const ChoiceCase& c = GetParam();
  // The pair of iterators builds the vector of steps from the inputs of the case, turning each
  // Input into a Step.
  EXPECT_EQ(Run({c.script.begin(), c.script.end()}).code, c.code);
}

// Esc closes one level and, on the bar, ends the menu with the selected entry's code:
// "ExercisesByEsc" needs one Esc for the column and one for the bar, and gives 10. Movement wraps:
// CtrlW goes up from the first exercise to the last, 16. CtrlQ starts a two-key command: with
// CtrlC it goes to the last entry, with r to the first. In "LowerAll" CtrlQ CtrlC reaches 134 and
// CtrlE goes up to 133. The pattern cases type characters that must neither choose nor move, so
// one Down still leads to the second entry.
INSTANTIATE_TEST_SUITE_P(
    Keyboard, MainMenuChoiceTest,
    ::testing::Values(
        ChoiceCase{"Introduction", {K(Enter)}, 0}, ChoiceCase{"IntroductionByEsc", {K(Esc)}, 0},
        ChoiceCase{"IntroductionByLetter", {K(Right), T("З"_cp)}, 0},
        ChoiceCase{"IntroductionBySmallLetter", {K(End), T("з"_cp)}, 0},
        ChoiceCase{"ExercisesByBlank", {K(Right), K(Blank)}, 10},
        ChoiceCase{"ExercisesByEsc", {K(Right), K(Down), K(Esc), K(Esc)}, 10},
        ChoiceCase{"MiddleRowByBlank", {K(Right), K(Down), K(Blank)}, 11},
        ChoiceCase{"UpperRowByBlank", {T("У"_cp), K(Down), K(Blank)}, 12},
        ChoiceCase{"LowerRowByBlank", {T("У"_cp), K(Down), K(Down), K(Blank)}, 13},
        ChoiceCase{"FreeText", {T("У"_cp), T("П"_cp)}, 14},
        ChoiceCase{"LanguageTerms", {T("у"_cp), T("я"_cp)}, 15},
        ChoiceCase{"WeakLettersByWrapping", {T("У"_cp), K(CtrlW), K(Enter)}, 16},
        ChoiceCase{"WeakLettersByLetter", {T("у"_cp), T("т"_cp)}, 16},
        ChoiceCase{"LanguageTermsAboveWeakLetters", {T("У"_cp), K(End), K(Up), K(Enter)}, 15},
        ChoiceCase{"MiddleEightKeys", {T("у"_cp), K(Enter), K(Enter)}, 111},
        ChoiceCase{"MiddleWholeRow", {T("У"_cp), T("С"_cp), K(Down), K(Enter)}, 112},
        ChoiceCase{"MiddleTest", {T("У"_cp), T("С"_cp), T("к"_cp)}, 113},
        ChoiceCase{"MiddleByDownInBar", {K(Right), K(Down), K(Enter), K(Enter)}, 111},
        ChoiceCase{"UpperCentral", {T("у"_cp), K(Down), K(Enter), K(Enter)}, 121},
        ChoiceCase{"UpperPlusTwo", {T("У"_cp), T("в"_cp), K(CtrlX), K(Enter)}, 122},
        ChoiceCase{"UpperPlusFour", {T("У"_cp), T("В"_cp), K(Down), K(CtrlZ), K(Enter)}, 123},
        ChoiceCase{"UpperAll", {T("У"_cp), T("В"_cp), K(End), K(Up), K(Enter)}, 124},
        ChoiceCase{"UpperTest", {T("У"_cp), T("В"_cp), T("К"_cp)}, 125},
        ChoiceCase{"LowerCentral", {T("У"_cp), T("Н"_cp), K(Enter)}, 131},
        ChoiceCase{"LowerPlusFour", {T("У"_cp), T("н"_cp), K(Down), K(Blank)}, 132},
        ChoiceCase{"LowerAll", {T("У"_cp), T("Н"_cp), K(CtrlQ), K(CtrlC), K(CtrlE), K(Enter)}, 133},
        ChoiceCase{"LowerTest", {T("У"_cp), T("Н"_cp), T("к"_cp)}, 134},
        ChoiceCase{"MiddlePatternsHaveNoLetter",
                   {T("У"_cp), T("С"_cp), T("o"), T("O"), T("."), K(Down), K(Enter)},
                   112},
        ChoiceCase{"UpperPatternsHaveNoLetter",
                   {T("У"_cp), T("В"_cp), T("o"), T("O"), T("."), K(Down), K(Enter)},
                   122},
        ChoiceCase{"LowerPatternsHaveNoLetter",
                   {T("У"_cp), T("Н"_cp), T("o"), T("O"), T("."), K(Down), K(Enter)},
                   132},
        ChoiceCase{"RowSubmenuIgnoresLeftAndRight",
                   {T("У"_cp), T("С"_cp), K(Right), K(Left), K(Enter)},
                   111},
        ChoiceCase{"EscBackToExercises", {T("У"_cp), T("С"_cp), K(Esc), K(Down), K(Blank)}, 12},
        ChoiceCase{"LeftFromExercisesSelectsIntroduction", {T("У"_cp), K(Left), K(Enter)}, 0},
        ChoiceCase{"RightFromExercisesOpensParameters", {T("У"_cp), K(Right), K(Enter)}, 41},
        ChoiceCase{"ParametersByBlank", {K(CtrlD), K(CtrlD), K(Blank)}, 40},
        ChoiceCase{"LineCount", {T("п"_cp), T("ч"_cp)}, 41},
        ChoiceCase{"LanguageToggle", {T("П"_cp), K(Down), K(Enter)}, 42},
        ChoiceCase{"WrongCharsToggleByCapital", {T("П"_cp), T("О"_cp)}, 43},
        ChoiceCase{"WrongCharsToggleBySmall", {T("П"_cp), T("о"_cp)}, 43},
        ChoiceCase{"CapitalsToggle", {T("П"_cp), K(Down), K(Down), K(Down), K(Blank)}, 44},
        ChoiceCase{"KeyboardToggle", {T("П"_cp), K(End), K(Up), K(Enter)}, 45},
        ChoiceCase{"BellToggle", {T("П"_cp), K(End), K(Enter)}, 46},
        ChoiceCase{"HomeInParameters", {T("П"_cp), K(End), K(Home), K(Enter)}, 41},
        ChoiceCase{"CtrlQSmallRInParameters", {T("П"_cp), K(End), K(CtrlQ), T("r"), K(Enter)}, 41},
        ChoiceCase{"ResultsByBlank", {K(End), K(Left), K(Left), K(Blank)}, 50},
        ChoiceCase{"CurrentResult", {T("Р"_cp), K(Enter)}, 51},
        ChoiceCase{"RegisterResult", {T("р"_cp), T("р"_cp)}, 52},
        ChoiceCase{"ListResults", {T("Р"_cp), T("У"_cp)}, 53},
        ChoiceCase{"ProgressHistoryByLetter", {T("Р"_cp), T("и"_cp)}, 54},
        ChoiceCase{"ProgressHistoryLastInResults", {T("р"_cp), K(End), K(Enter)}, 54},
        ChoiceCase{"Sources", {T("И"_cp)}, 60}, ChoiceCase{"Exit", {T("в"_cp)}, 99},
        ChoiceCase{"ExitByWrappingLeft", {K(CtrlS), K(Enter)}, 99},
        ChoiceCase{"ExitByEsc", {K(End), K(Esc)}, 99}),
    [](const auto& info) { return info.param.name; });

// The right button works like Esc wherever it is pressed: "ExercisesByRightButton" closes the
// column with the first press and ends with 10 on the second. Several clicks land on the outermost
// cells of an entry, such as columns 57 and 74 of the bar or 36 in the exercises. With the middle
// row's submenu open, a click at column 30, row 8 lies outside its box and opens the upper row's
// instead. With the results column open, the first click on the sources only moves there and the
// second one chooses; without an open column one click is enough.
INSTANTIATE_TEST_SUITE_P(
    Mouse, MainMenuChoiceTest,
    ::testing::Values(
        ChoiceCase{"Introduction", {C(10, 2)}, 0},
        ChoiceCase{"ExercisesByRightButton",
                   {C(20, 2), C(60, 20, RightButton), C(60, 20, RightButton)},
                   10},
        ChoiceCase{
            "MiddleRowThenBlank", {C(20, 2), C(25, 7), C(60, 20, RightButton), K(Blank)}, 11},
        ChoiceCase{"UpperRowThenBlank", {C(20, 2), C(25, 8), C(60, 20, RightButton), K(Blank)}, 12},
        ChoiceCase{"LowerRowThenBlank", {C(20, 2), C(25, 9), C(60, 20, RightButton), K(Blank)}, 13},
        ChoiceCase{"FreeText", {C(20, 2), C(25, 10)}, 14},
        ChoiceCase{"LanguageTerms", {C(20, 2), C(36, 11)}, 15},
        ChoiceCase{"WeakLetters", {C(20, 2), C(36, 12)}, 16},
        ChoiceCase{"MiddleEightKeys", {C(20, 2), C(17, 7), C(8, 9)}, 111},
        ChoiceCase{"MiddleWholeRow", {C(20, 2), C(25, 7), C(20, 10)}, 112},
        ChoiceCase{"MiddleTest", {C(20, 2), C(25, 7), C(10, 11)}, 113},
        ChoiceCase{"UpperCentral", {C(20, 2), C(25, 8), C(10, 10)}, 121},
        ChoiceCase{"UpperPlusTwo", {C(20, 2), C(25, 8), C(10, 11)}, 122},
        ChoiceCase{"UpperPlusFour", {C(20, 2), C(25, 8), C(10, 12)}, 123},
        ChoiceCase{"UpperAll", {C(20, 2), C(25, 8), C(10, 13)}, 124},
        ChoiceCase{"UpperTest", {C(20, 2), C(25, 8), C(10, 14)}, 125},
        ChoiceCase{"UpperAfterMiddleWasOpen", {C(20, 2), C(25, 7), C(30, 8), C(10, 14)}, 125},
        ChoiceCase{"LowerCentral", {C(20, 2), C(25, 9), C(10, 11)}, 131},
        ChoiceCase{"LowerPlusFour", {C(20, 2), C(25, 9), C(10, 12)}, 132},
        ChoiceCase{"LowerAll", {C(20, 2), C(25, 9), C(10, 13)}, 133},
        ChoiceCase{"LowerTest", {C(20, 2), C(25, 9), C(10, 14)}, 134},
        ChoiceCase{"ParametersByRightButton",
                   {C(35, 2), C(60, 20, RightButton), C(1, 1, RightButton)},
                   40},
        ChoiceCase{"LineCount", {C(35, 2), C(50, 7)}, 41},
        ChoiceCase{"LanguageToggle", {C(35, 2), C(66, 8)}, 42},
        ChoiceCase{"WrongCharsToggle", {C(35, 2), C(34, 9)}, 43},
        ChoiceCase{"CapitalsToggle", {C(35, 2), C(50, 10)}, 44},
        ChoiceCase{"KeyboardToggle", {C(35, 2), C(50, 11)}, 45},
        ChoiceCase{"BellToggle", {C(35, 2), C(50, 12)}, 46},
        ChoiceCase{
            "ResultsByRightButton", {C(50, 2), C(1, 1, RightButton), C(1, 1, RightButton)}, 50},
        ChoiceCase{"CurrentResult", {C(50, 2), C(60, 7)}, 51},
        ChoiceCase{"RegisterResult", {C(50, 2), C(75, 8)}, 52},
        ChoiceCase{"ListResults", {C(50, 2), C(46, 9)}, 53},
        ChoiceCase{"ProgressHistory", {C(50, 2), C(75, 10)}, 54},
        ChoiceCase{"SourcesTakesSecondClickFromOpenColumn", {C(50, 2), C(60, 2), C(60, 2)}, 60},
        ChoiceCase{"Sources", {C(57, 2)}, 60}, ChoiceCase{"Exit", {C(74, 2)}, 99}),
    [](const auto& info) { return info.param.name; });

// One submenu with the place, frame and colour it must have.
struct BoxCase {
  const char* name;
  std::vector<Input> before;  // keys that lead to the entry owning the submenu
  // Kept apart from the keys before it, so that the test can take the screen between reaching the
  // owning entry and opening its submenu.
  Input open;
  // Columns and rows count from 1, and all four edges belong to the box, frame included.
  Rect box;
  platform::FrameSet frame;
  std::uint8_t frameAttr;
};

class MainMenuBoxTest : public MainMenuTest, public ::testing::WithParamInterface<BoxCase> {};

// Over a busy screen a submenu changes exactly its box, the attributes of
// its shadow and the help row; closing it gives every cell back.
TEST_P(MainMenuBoxTest, BoxIsExactAndClosingGivesCellsBack) {
  const BoxCase& c = GetParam();
  Build();
  FillBusyScreen();
  // Taken before the menu draws anything, for the comparison at the end once the bar is gone too.
  const Screen start = Snapshot();
  Screen beforeOpen{}, opened{}, closed{};
  std::vector<Step> steps(c.before.begin(), c.before.end());
  // The three snapshots stand just before the opening key, just after it and after Esc, so that
  // the differences between them come from this one submenu and not from the bar or from a column
  // opened earlier.
  steps.emplace_back([&] { beforeOpen = Snapshot(); });
  steps.emplace_back(c.open);
  steps.emplace_back([&] { opened = Snapshot(); });
  steps.emplace_back(K(Esc));
  steps.emplace_back([&] { closed = Snapshot(); });
  steps.emplace_back(K(Blank));
  Run(steps);

  const Rect box = c.box;
  const auto inBox = [&](int column, int row) {
    return column >= box.left && column <= box.right && row >= box.top && row <= box.bottom;
  };
  // The shadow is shifted by two columns and one row: a strip below the box and two columns to the
  // right of it, starting one row below its top. For the exercises in columns 16 to 37 and rows 6
  // to 13 it covers columns 18 to 39 of row 14 and columns 38 and 39 of rows 7 to 13.
  const auto inShadow = [&](int column, int row) {
    return (row == box.bottom + 1 && column >= box.left + 2 && column <= box.right + 2) ||
           ((column == box.right + 1 || column == box.right + 2) && row > box.top &&
            row <= box.bottom);
  };
  // Filled row by row and from left to right, because the vectors are compared in order with the
  // list from ChangedCells. Row 25 is left out on both sides, as the help line changes with the
  // selected entry.
  Changes expected;
  for (int row = 1; row < 25; ++row)
    for (int column = 1; column <= 80; ++column) {
      // The snapshot is one flat array of rows of 80 cells, while columns and rows count from 1:
      // column 16 of row 6 is at 5 * 80 + 15 = 415.
      const platform::Cell old = beforeOpen[(row - 1) * 80 + column - 1];
      // A shadow cell whose attribute was 0x0F before does not change, so it must not be expected
      // among the differences. The checks below still cover it.
      if (inBox(column, row) || (inShadow(column, row) && old.attr != 0x0F))
        expected.emplace_back(column, row);
      // The shadow recolours a cell and keeps its character, so the busy text stays readable under
      // it.
      if (inShadow(column, row)) {
        EXPECT_EQ(opened[(row - 1) * 80 + column - 1].ch, old.ch) << column << "," << row;
        EXPECT_EQ(opened[(row - 1) * 80 + column - 1].attr, 0x0F) << column << "," << row;
      }
    }
  Changes changed;
  for (const auto& cell : ChangedCells(beforeOpen, opened))
    if (cell.second != 25) changed.push_back(cell);
  EXPECT_EQ(changed, expected);

  // Two opposite corners and one cell of each kind of side are enough to tell which frame was
  // drawn.
  const auto cell = [&](int column, int row) { return opened[(row - 1) * 80 + column - 1]; };
  EXPECT_EQ(cell(box.left, box.top).ch, c.frame.topLeft);
  EXPECT_EQ(cell(box.right, box.bottom).ch, c.frame.bottomRight);
  EXPECT_EQ(cell(box.left + 1, box.bottom).ch, c.frame.horizontal);
  EXPECT_EQ(cell(box.right, box.top + 1).ch, c.frame.vertical);
  EXPECT_EQ(cell(box.left, box.top).attr, c.frameAttr);
  // This cell stands beside the selected first entry: the selection must end before the frame.
  EXPECT_EQ(cell(box.right, box.top + 1).attr, c.frameAttr);

  // Row 25 counts here as well, since closing must also bring back the help line of the owning
  // entry.
  EXPECT_EQ(ChangedCells(beforeOpen, closed), Changes{});
  // When Run returns, the bar is still on the screen. Only after this call can the screen equal
  // the one taken before the menu was drawn.
  menu::CloseAllSubmenus(*tree, false);
  EXPECT_EQ(ChangedCells(start, Snapshot()), Changes{});
  EXPECT_EQ(console.BeepCount(), 0u);
}

// A row submenu opens one row below the entry that owns it: the middle row's entry is on row 7 and
// its box starts on row 8, the next two follow on 9 and 10. The height is the number of entries
// and two frame rows, so the five entries of the upper row fill rows 9 to 15. The results are
// opened with Up, which opens a column from the bar just as Down does.
INSTANTIATE_TEST_SUITE_P(
    Submenus, MainMenuBoxTest,
    ::testing::Values(
        BoxCase{"Exercises", {K(Right)}, K(Down), {16, 6, 37, 13}, platform::BlankFrame, 0x38},
        BoxCase{"MiddleRow", {T("У"_cp)}, K(Enter), {7, 8, 21, 12}, platform::BlankFrame, 0x78},
        BoxCase{"UpperRow",
                {T("У"_cp), K(Down)},
                K(Enter),
                {7, 9, 21, 15},
                platform::SingleLineFrame,
                0x78},
        BoxCase{"LowerRow",
                {T("У"_cp), K(Down), K(Down)},
                K(Enter),
                {7, 10, 21, 15},
                platform::BlankFrame,
                0x78},
        BoxCase{"Parameters",
                {K(Right), K(Right)},
                K(Down),
                {33, 6, 67, 13},
                platform::BlankFrame,
                0x78},
        BoxCase{"Results",
                {K(End), K(Left), K(Left)},
                K(Up),
                {45, 6, 76, 11},
                platform::BlankFrame,
                0x78}),
    [](const auto& info) { return info.param.name; });

// Every column as the user sees it on opening: each entry on its row in the
// stored text, the first one selected, and the select letter of the others
// marked (f frame and text, S selected, l letter).
struct ColumnPicture {
  const char* name;
  std::vector<Input> open;  // from the first run's bar
  Rect box;
  std::uint8_t frameAttr, letterAttr;
  // Both pictures hold one string for each row of the box, with the frame rows and columns, and
  // have the same size as the box.
  Rows text;
  Rows attrs;
};

// GoogleTest finds this function through the type's namespace and uses it to print the parameter
// by its name.
void PrintTo(const ColumnPicture& column, std::ostream* out) {
  *out << column.name;
}

class MainMenuColumnTest : public MainMenuTest,
                           public ::testing::WithParamInterface<ColumnPicture> {};

TEST_P(MainMenuColumnTest, ShowsItsEntriesOnTheirRows) {
  Build();
  const ColumnPicture& c = GetParam();
  // The legend is made for each case, as the exercises use other colours than the remaining
  // columns; only the selection's attribute is the same for all of them.
  const AttrLegend legend = {{'f', c.frameAttr}, {'S', 0x1F}, {'l', c.letterAttr}};
  std::vector<Step> steps(c.open.begin(), c.open.end());
  steps.push_back(Checkpoint(c.name, [&] {
    // Text and colours are compared separately, so a failure shows whether the wrong thing was
    // written or only wrongly coloured.
    EXPECT_EQ(ScreenText(console.LastFrame().cells, c.box), Picture(c.text));
    EXPECT_EQ(ScreenAttrs(console.LastFrame().cells, legend, c.box), Picture(c.attrs));
  }));
  steps.push_back(K(Blank));
  Run(std::move(steps));
}

// The select letter is the third cell of a row: the frame, the entry's leading blank, then the
// letter. The selected first entry shows no marked letter, because the selection covers its whole
// width, and the pattern rows have none to mark. The parameters are missing here, as their texts
// depend on the settings and have a test of their own.
INSTANTIATE_TEST_SUITE_P(
    Columns, MainMenuColumnTest,
    ::testing::Values(
        ColumnPicture{
            "Exercises",
            {K(Right), K(Down)},
            {16, 6, 37, 13},
            0x38,
            0x3C,
            {Padded("", 22), Padded("  Средний ряд", 22), Padded("  Верхний ряд", 22),
             Padded("  Нижний ряд", 22), Padded("  Произвольный текст", 22),
             Padded("  Языковые термины", 22), Padded("  Трудные буквы", 22), Padded("", 22)},
            {"ffffffffffffffffffffff", "fSSSSSSSSSSSSSSSSSSSSf", "fflfffffffffffffffffff",
             "fflfffffffffffffffffff", "fflfffffffffffffffffff", "fflfffffffffffffffffff",
             "fflfffffffffffffffffff", "ffffffffffffffffffffff"}},
        ColumnPicture{"MiddleRow",
                      {T("У"_cp), K(Enter)},
                      {7, 8, 21, 12},
                      0x78,
                      0x7C,
                      {Padded("", 15), Padded("  oooo..oooo", 15), Padded("  oooooooooo", 15),
                       Padded("  Контрольная", 15), Padded("", 15)},
                      {"fffffffffffffff", "fSSSSSSSSSSSSSf", "fffffffffffffff", "fflffffffffffff",
                       "fffffffffffffff"}},
        ColumnPicture{"UpperRow",
                      {T("У"_cp), K(Down), K(Enter)},
                      {7, 9, 21, 15},
                      0x78,
                      0x7C,
                      {"┌─────────────┐", "│ ...oooo...  │", "│ ..oooooo..  │", "│ .oooooooo.  │",
                       "│ oooooooooo  │", "│ Контрольная │", "└─────────────┘"},
                      {"fffffffffffffff", "fSSSSSSSSSSSSSf", "fffffffffffffff", "fffffffffffffff",
                       "fffffffffffffff", "fflffffffffffff", "fffffffffffffff"}},
        ColumnPicture{"LowerRow",
                      {T("У"_cp), K(Down), K(Down), K(Enter)},
                      {7, 10, 21, 15},
                      0x78,
                      0x7C,
                      {Padded("", 15), Padded("  ...oooo...", 15), Padded("  .oooooooo.", 15),
                       Padded("  oooooooooo", 15), Padded("  Контрольная", 15), Padded("", 15)},
                      {"fffffffffffffff", "fSSSSSSSSSSSSSf", "fffffffffffffff", "fffffffffffffff",
                       "fflffffffffffff", "fffffffffffffff"}},
        ColumnPicture{
            "Results",
            {K(End), K(Left), K(Left), K(Up)},
            {45, 6, 76, 11},
            0x78,
            0x7C,
            {Padded("", 32), Padded("  Покажет текущий результат", 32),
             Padded("  Регистрация результата", 32), Padded("  Увидите последние результаты", 32),
             Padded("  История занятий", 32), Padded("", 32)},
            {"ffffffffffffffffffffffffffffffff", "fSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSf",
             "fflfffffffffffffffffffffffffffff", "fflfffffffffffffffffffffffffffff",
             "fflfffffffffffffffffffffffffffff", "ffffffffffffffffffffffffffffffff"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The bar is a box one row high, so its shadow is only the strip on the row below, from column 5
// to 76. There is no part at its right side, since that would start one row below the top, already
// past the bottom.
TEST_F(MainMenuTest, TopBarBoxIsExactAndHasNoFrame) {
  Build();
  FillBusyScreen();
  const Screen start = Snapshot();
  Screen opened{};
  Run({[&] { opened = Snapshot(); }, K(Blank)});
  Changes expected;
  for (int column = 3; column <= 74; ++column) expected.emplace_back(column, 2);
  for (int column = 5; column <= 76; ++column) expected.emplace_back(column, 3);
  Changes changed;
  for (const auto& cell : ChangedCells(start, opened))
    if (cell.second != 25) changed.push_back(cell);
  EXPECT_EQ(changed, expected);
  EXPECT_EQ(CharAt(3, 2), ' ');
  EXPECT_EQ(AttrAt(3, 2), 0x78);
  menu::CloseAllSubmenus(*tree, false);
  EXPECT_EQ(ChangedCells(start, Snapshot()), Changes{});
}

TEST_F(MainMenuTest, ParametersShowSettingsThirtyThreeWide) {
  Build();
  // The blank ends the menu with the column still drawn, so all the checks can follow the run. The
  // expected texts are those of the default settings.
  EXPECT_EQ(Run({T("П"_cp), K(Blank)}).code, 41);
  const char* texts[] = {" Число печатаемых строк ",      " Предлагаемый текст РУССКИЙ",
                         " Ошибочные символы печатаются", " Cимволы СТРОЧНЫЕ",
                         " Клавиатура на экране ЕСТЬ",    " Звонок ошибочного ввода НЕТ"};
  for (int i = 0; i < 6; ++i) {
    const int row = 7 + i;
    // The 35 cells are the entry's 33 and one frame cell on each side, columns 33 to 67.
    EXPECT_EQ(TextAt(33, row, 35), " " + Padded(texts[i], 33) + " ") << row;
    EXPECT_EQ(AttrAt(33, row), 0x78);
    EXPECT_EQ(AttrAt(67, row), 0x78);
    // The first entry is selected, so its colour runs from the first cell to the last and hides
    // the letter colour that the others show in their second cell.
    if (i == 0) {
      EXPECT_EQ(AttrAt(34, row), 0x1F);
      EXPECT_EQ(AttrAt(66, row), 0x1F);
    } else {
      EXPECT_EQ(AttrAt(34, row), 0x78);
      EXPECT_EQ(AttrAt(35, row), 0x7C) << "second character in the letter colour, row " << row;
      EXPECT_EQ(AttrAt(36, row), 0x78);
    }
  }
}

// An entry's text is made anew from the settings when it is drawn, not kept from the build. The
// first run leaves the column open on the keyboard toggle.
TEST_F(MainMenuTest, ToggledEntryShowsNewTextWhenDrawnAgain) {
  Build();
  EXPECT_EQ(Run({T("П"_cp), K(End), K(Up), K(Enter)}).code, 45);
  // The menu only returns the code; changing the setting is up to the caller, here the test
  // itself.
  settings.ShowKeyboard = false;
  const auto check = [] {
    EXPECT_EQ(TextAt(34, 11, 33), Padded(" Клавиатуры на экране НЕТ", 33));
    EXPECT_EQ(AttrAt(34, 11), 0x1F);
    EXPECT_EQ(TextAt(1, 25, 37), " Может показать на экране клавиатуру ");
  };
  // No key opens the column again: the second run starts where the first one ended, and its first
  // step already sees the new text on row 11.
  EXPECT_EQ(Run({check, K(Blank)}).code, 45);
}

// The colour marks the second character of every toggle, but not each marked letter chooses its
// entry. П, З and К begin toggle texts and yet do nothing here, while О does choose its toggle in
// the keyboard cases. Enter still gives 41, so the selection has not moved either.
TEST_F(MainMenuTest, HighlightedLetterOfToggleChoosesNothing) {
  Build();
  Screen before{};
  const auto unchanged = [&] { EXPECT_EQ(ChangedCells(before, Snapshot()), Changes{}); };
  EXPECT_EQ(Run({T("П"_cp), [&] { before = Snapshot(); }, T("П"_cp), T("п"_cp), T("З"_cp),
                 T("к"_cp), unchanged, K(Enter)})
                .code,
            41);
  // The letter is there and in the letter colour, so the keys above were ignored although the
  // screen marks it.
  EXPECT_EQ(CharAt(35, 8), static_cast<std::uint8_t>("П"_cp[0]));
  EXPECT_EQ(AttrAt(35, 8), 0x7C);
}

TEST_F(MainMenuTest, IgnoredInputChangesNothingAndMakesNoSound) {
  Build();
  Screen before{};
  // The ignored inputs come in one run, between two snapshots. Up and Down do nothing because the
  // introduction has no submenu to open, and x completes no command after CtrlQ. The clicks hit
  // the empty screen, the introduction with the middle button, the bar's margin in column 4 and
  // the gap between two entries in column 17.
  std::vector<Step> steps = {[&] { before = Snapshot(); }};
  for (const Input& input :
       {K(0x3C00), K(0x1E01), K(0x0F09), K(Up), K(Down), K(CtrlQ), T("x"), T("ж"_cp), T("ё"_cp),
        T("1"), C(60, 20), C(10, 2, platform::MiddleButton), C(4, 2), C(17, 2)})
    steps.emplace_back(input);
  steps.emplace_back([&] { EXPECT_EQ(ChangedCells(before, Snapshot()), Changes{}); });
  steps.emplace_back(K(Esc));
  // Code 0 shows that the first entry is still selected after all of them.
  EXPECT_EQ(Run(steps).code, 0);
  EXPECT_EQ(console.BeepCount(), 0u);
}

// The mouse must be ready after the build alone, before the menu runs.
TEST_F(MainMenuTest, MouseIsAttached) {
  Build();
  EXPECT_TRUE(platform::MouseEventsEnabled());
}

TEST_F(MainMenuTest, FailedBuildMakesRunReturnZeroAtOnce) {
  Build();
  // The build itself succeeded; the flag is set by hand to see how RunMenu takes it.
  tree->engine.MenuBuildFailed = true;
  const Screen before = Snapshot();
  // The queued key would choose the first entry if it were read. As that also gives code 0, the
  // key still pending afterwards is what proves that the menu returned without reading input.
  console.Key(Enter);
  const menu::MenuChoice choice = menu::RunMenu(*tree);
  EXPECT_EQ(choice.code, 0);
  EXPECT_EQ(choice.endingKey, 0);
  EXPECT_EQ(console.Pending(), 1u);
  EXPECT_EQ(Snapshot(), before);
}

// Raises the limit given to the build by one each time, so the build fails at a later point in
// every round until it succeeds for the first time. A failed build gives either no tree or one
// marked as failed, and running a marked one must return 0 and leave the screen alone.
TEST_F(MainMenuTest, EveryAllocationOfTheBuildCanFail) {
  // The upper bound only keeps the loop finite should no build ever succeed.
  for (int allowed = 0; allowed < 1000; ++allowed) {
    tree = shell::BuildMainMenu(settings, allowed);
    // The first complete tree is kept for the checks below and destroyed in TearDown.
    if (tree && !tree->engine.MenuBuildFailed) break;
    if (tree) {
      const Screen before = Snapshot();
      EXPECT_EQ(menu::RunMenu(*tree).code, 0) << allowed;
      EXPECT_EQ(Snapshot(), before) << allowed;
    }
    // Reached after each failed build, also when there is no tree at all.
    menu::DestroyMenu(tree);
  }
  ASSERT_NE(tree, nullptr);
  EXPECT_FALSE(tree->engine.MenuBuildFailed);
}

struct ToggleCase {
  menu::CommandCode code;
  // A pointer to the member, so that one test body can set whichever setting the case names.
  bool app::SettingsRecord::*setting;
  bool value;
  const char* text;
};

void PrintTo(const ToggleCase& c, std::ostream* os) {
  *os << "code " << c.code << (c.value ? " on" : " off");
}

// Needs no console and no menu: the text follows from the settings, the stored text and the code
// alone.
class ToggleItemTextTest : public ::testing::TestWithParam<ToggleCase> {};

TEST_P(ToggleItemTextTest, ShowsSettingPaddedToThirtyThree) {
  const ToggleCase& c = GetParam();
  app::SettingsRecord settings;
  settings.*c.setting = c.value;
  // The stored text of a toggle is just a blank, and the wording for the setting is put after it.
  const std::string text = shell::ToggleItemText(settings, " "_cp, c.code);
  // The result is in CP866, one byte for each glyph, so its size is its width on the screen. "
  // Cимволы СТРОЧНЫЕ" has 17 glyphs and gets 16 blanks.
  EXPECT_EQ(text.size(), 33u);
  EXPECT_EQ(platform::Cp866ToUtf8(text), Padded(c.text, 33));
}

using app::SettingsRecord;
// Each of the codes 42 to 46 comes with both values, because the two texts can differ in more than
// the last word: the keyboard's noun changes its ending and the wrong characters gain a word in
// the middle.
INSTANTIATE_TEST_SUITE_P(
    BothValues, ToggleItemTextTest,
    ::testing::Values(
        ToggleCase{42, &app::SettingsRecord::RussianText, true, " Предлагаемый текст РУССКИЙ"},
        ToggleCase{42, &app::SettingsRecord::RussianText, false, " Предлагаемый текст АНГЛИЙСКИЙ"},
        ToggleCase{43, &app::SettingsRecord::ShowWrongChars, true, " Ошибочные символы печатаются"},
        ToggleCase{43, &app::SettingsRecord::ShowWrongChars, false,
                   " Ошибочные символы НЕ печатаются"},
        ToggleCase{44, &app::SettingsRecord::LowerCaseText, true, " Cимволы СТРОЧНЫЕ"},
        ToggleCase{44, &app::SettingsRecord::LowerCaseText, false, " Cимволы ПРОПИСНЫЕ"},
        ToggleCase{45, &app::SettingsRecord::ShowKeyboard, true, " Клавиатура на экране ЕСТЬ"},
        ToggleCase{45, &app::SettingsRecord::ShowKeyboard, false, " Клавиатуры на экране НЕТ"},
        ToggleCase{46, &app::SettingsRecord::ErrorBell, true, " Звонок ошибочного ввода ЕСТЬ"},
        ToggleCase{46, &app::SettingsRecord::ErrorBell, false, " Звонок ошибочного ввода НЕТ"}));

// A text that is not a toggle's comes back unchanged, without padding to 33. The codes include the
// neighbours 41 and 47 and also 0x1002A, whose low 16 bits are 42: the whole code has to match,
// not its lower half.
TEST(ToggleItemText, OtherCodesKeepTheirText) {
  for (const menu::CommandCode code : {0, 41, 47, 11, 99, 0x1002A, -42}) {
    EXPECT_EQ(shell::ToggleItemText(app::SettingsRecord{}, " Выход "_cp, code), " Выход "_cp)
        << code;
  }
}

TEST(ToggleItemText, PrefixCIsLatin) {
  // Index 1 is the second glyph, after the leading blank, as CP866 has one byte for each. The
  // Cyrillic letter would look the same but fail here.
  EXPECT_EQ(shell::ToggleItemText(app::SettingsRecord{}, " "_cp, 44)[1], 'C');
}

}  // namespace
}  // namespace vedo::testing
