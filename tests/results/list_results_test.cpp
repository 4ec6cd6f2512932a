#include "results/list_results.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/cp866.h"
#include "platform/screen.h"
#include "results/register_screen_test.h"
#include "results/register_test_records.h"
#include "support/golden_screen.h"
#include "support/input_script.h"
#include "support/keys.h"
#include "support/script_names.h"

namespace vedo::results {
namespace {

using platform::Video;
using testing::Numbered;
using testing::NumberedRecords;
using testing::RecordBytesOf;
using namespace vedo::testing::script_names;

constexpr int FirstLineRow = 7;  // interior row 2
constexpr int LastInteriorRow = 16;

class ListResultsTest : public testing::RegisterScreenTest {
 protected:
  // Lists the register and runs the check once the spinner has turned to
  // its first character at the given screen cell; a key then closes the list.
  void ListAndCheck(int spinnerColumn, int spinnerRow, const std::function<void()>& check) {
    bool seen = false;
    int waits = 0;
    console.OnWait([&](platform::ScriptedConsole& c) {
      if (CharAt(spinnerColumn, spinnerRow) == '/' && !seen) {
        seen = true;
        check();
        c.Key(keys::Esc);
      } else if (++waits > 10000) {
        c.Key(keys::Esc);
      }
    });
    ListResults(/*errorBell=*/false);
    console.OnWait(nullptr);
    EXPECT_TRUE(seen) << "no spinner at " << spinnerColumn << "," << spinnerRow;
  }
  // Name, Points, WordsPerMinute, Errors, each right-aligned in 10.
  static std::string Line(const char* name, const char* points, const char* speed,
                          const char* errors) {
    std::string line;
    for (const std::string field : {name, points, speed, errors}) {
      const std::size_t width = platform::Utf8ToCp866(field).size();
      line += std::string(width < 10 ? 10 - width : 0, ' ') + field;
    }
    return line;
  }
};

// Whatever keeps the register from opening for reading and writing.
class UnopenableRegisterTest : public ListResultsTest,
                               public ::testing::WithParamInterface<const char*> {};

TEST_P(UnopenableRegisterTest, OnlyTheProblemBoxShows) {
  const std::string what = GetParam();
  if (what == "a directory") std::filesystem::create_directory("vedo.res");
  if (what == "a dangling link") std::filesystem::create_symlink("gone", "vedo.res");
  if (what == "another user's link in a folder open to all") {
    if (::geteuid() != 0) GTEST_SKIP() << "only the superuser can plant a link as another user";
    files.WriteFile("theirs", NumberedRecords(1, 2));
    ASSERT_EQ(::chmod(".", 01777), 0);
    std::filesystem::create_symlink("theirs", "vedo.res");
    ASSERT_EQ(::lchown("vedo.res", 65534, 65534), 0);
  }
  RunScripted(console,
              {Checkpoint("problem box",
                          [] {
                            EXPECT_EQ(TextAt(9, 19, 49),
                                      " Файл регистрации результатов VEDO.RES не найден ");
                            EXPECT_EQ(RowText(5), std::string(80, ' '));
                          }),
               K(keys::Enter)},
              [] {
                ListResults(/*errorBell=*/false);
                return 0;
              });
}

INSTANTIATE_TEST_SUITE_P(Files, UnopenableRegisterTest,
                         ::testing::Values("no file", "a directory", "a dangling link",
                                           "another user's link in a folder open to all"),
                         [](const auto& info) {
                           std::string name = info.param;
                           std::erase_if(name, [](char c) { return !std::isalnum(c); });
                           return name;
                         });

// A registration holds the register for moments; one that holds it longer
// does not keep the list from showing.
TEST_F(ListResultsTest, ARegisterHeldByARegistrationIsListedAllTheSame) {
  files.WriteFile("vedo.res", NumberedRecords(1, 2));
  const int holder = ::open("vedo.res", O_RDONLY | O_CLOEXEC);
  ASSERT_EQ(::flock(holder, LOCK_EX), 0);
  ListAndCheck(55, 8, [] {
    EXPECT_EQ(TextAt(15, 7, 39), Line("r1", "100", "1", "-1").substr(1));
    EXPECT_EQ(TextAt(15, 8, 39), Line("r2", "100", "2", "-2").substr(1));
  });
  ::close(holder);
}

TEST_F(ListResultsTest, TheWindowHasTheHeadingsAndOneRightAlignedLineARecord) {
  files.WriteFile("vedo.res", RecordBytesOf(platform::Utf8ToCp866("Петя"), 300, 45, 2) +
                                  RecordBytesOf("", 0, 0, 0) +
                                  RecordBytesOf("ABCDEFGHIJ", 65535, 1, -2147483647) + "stray");
  const platform::VideoBuffer before = Video();
  // The window from one cell above and left of it to one below and right
  // of its shadow: the headings in the top frame line, the marker on the
  // second row, one line a record with every field right-aligned in ten (the
  // errors of the third need eleven and are written in full), nothing for
  // the stray bytes, and the spinner after the last line.
  // clang-format off
  const Rows text = {
      "                                                        ",
      " ╒═════  Имя      Очки    Cлова/мин    Ошибки ══════╕   ",
      " │                                                  │   ",
      " │‼     Петя       300        45         2          │   ",
      " │                   0         0         0          │   ",
      " │ABCDEFGHIJ     65535         1-2147483647 /       │   ",
      " │                                                  │   ",
      " │                                                  │   ",
      " │                                                  │   ",
      " │                                                  │   ",
      " │                                                  │   ",
      " │                                                  │   ",
      " │                                                  │   ",
      " ╘══════════════════════════════════════════════════╛   ",
      "                                                        ",
  };
  const Rows attrs = {
      "........................................................",
      ".FFFFFFhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhFFFFFFF...",
      ".FccccccccccccccccccccccccccccccccccccccccccccccccccFss.",
      ".FmcccccccccccccccccccccccccccccccccccccccccccccccccFss.",
      ".FccccccccccccccccccccccccccccccccccccccccccccccccccFss.",
      ".FccccccccccccccccccccccccccccccccccccccccccccccccccFss.",
      ".FccccccccccccccccccccccccccccccccccccccccccccccccccFss.",
      ".FccccccccccccccccccccccccccccccccccccccccccccccccccFss.",
      ".FccccccccccccccccccccccccccccccccccccccccccccccccccFss.",
      ".FccccccccccccccccccccccccccccccccccccccccccccccccccFss.",
      ".FccccccccccccccccccccccccccccccccccccccccccccccccccFss.",
      ".FccccccccccccccccccccccccccccccccccccccccccccccccccFss.",
      ".FccccccccccccccccccccccccccccccccccccccccccccccccccFss.",
      ".FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFss.",
      "...ssssssssssssssssssssssssssssssssssssssssssssssssssss.",
  };
  // clang-format on
  // The blue screen, the interior and the frame in cyan, the headings in
  // blue on cyan, the marker in red on cyan, and the shadow.
  const AttrLegend legend = {{'.', 0x17}, {'c', 0x30}, {'F', 0x33},
                             {'h', 0x31}, {'m', 0x34}, {'s', 0x07}};
  constexpr platform::Rect Shown{12, 4, 67, 18};
  ListAndCheck(56, 9, [&] {
    ExpectPicture(Video().cells, Shown, text, legend, attrs);
    EXPECT_EQ(CharAt(38, 5), 'C') << "a Latin C";
  });
  EXPECT_EQ(Video().cells, before.cells);
}

TEST_F(ListResultsTest, AnEmptyRegisterShowsTheMarkerAndTheSpinnerOnTheFirstRow) {
  files.WriteFile("vedo.res", "");
  ListAndCheck(15, 6, [] {
    EXPECT_EQ(CharAt(14, 7), 0x13);
    EXPECT_EQ(AttrAt(14, 7), 0x34);
    for (int row = 7; row <= LastInteriorRow; ++row)
      EXPECT_EQ(TextAt(15, row, 49), std::string(49, ' ')) << row;
  });
}

TEST_F(ListResultsTest, TenRecordsFillTheWindowExactly) {
  files.WriteFile("vedo.res", NumberedRecords(1, 10));
  ListAndCheck(55, LastInteriorRow, [] {
    EXPECT_EQ(TextAt(14, 6, 50), std::string(50, ' '));
    for (int n = 1; n <= 10; ++n) {
      const std::string number = std::to_string(n);
      EXPECT_EQ(
          TextAt(15, FirstLineRow + n - 1, 39),
          Line(("r" + number).c_str(), "100", number.c_str(), ("-" + number).c_str()).substr(1));
    }
  });
}

TEST_F(ListResultsTest, LongerRegistersScrollAndTheMarkerStaysOnTheSecondRow) {
  files.WriteFile("vedo.res", NumberedRecords(1, 12));
  ListAndCheck(55, LastInteriorRow, [] {
    // Two lines scrolled away: the first record's line went past the top.
    EXPECT_EQ(TextAt(14, 6, 40), Line("r2", "100", "2", "-2"));
    EXPECT_EQ(TextAt(15, 7, 39), Line("r3", "100", "3", "-3").substr(1));
    EXPECT_EQ(CharAt(14, 7), 0x13);
    EXPECT_EQ(TextAt(14, LastInteriorRow, 40), Line("r12", "100", "12", "-12"));
  });
}

TEST_F(ListResultsTest, NameBytesShowAsTheyAreAndALengthAboveTenAsTen) {
  std::string record = RecordBytesOf("", 1, 2, 3);
  record[0] = static_cast<char>(0xC8);
  const std::string name =
      "\r\nab\bc\x07"
      "def";
  std::copy(name.begin(), name.end(), record.begin() + 1);
  files.WriteFile("vedo.res", Numbered(1) + record);
  ListAndCheck(55, 8, [&] {
    for (int i = 0; i < 10; ++i)
      EXPECT_EQ(CharAt(14 + i, 8), static_cast<std::uint8_t>(name[i])) << i;
    EXPECT_EQ(TextAt(24, 8, 30), "         1         2         3");
  });
  EXPECT_EQ(console.BeepCount(), 0u);
}

}  // namespace
}  // namespace vedo::results
