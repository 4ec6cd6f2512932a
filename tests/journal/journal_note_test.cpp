// The line on the help row for a journal that was not written: it says
// why, in one screen row, and nothing at all when nothing failed.
#include "journal/journal_note.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/cp866.h"
#include "platform/screen.h"
#include "support/print_case.h"

namespace vedo::journal {
namespace {

using vedo::testing::PrintTo;

struct NoteCase {
  const char* name;
  JournalFailure failure;
  const char* reason;  // UTF-8
};

class JournalNoteTest : public ::testing::TestWithParam<NoteCase> {};

TEST_P(JournalNoteTest, SaysWhyInOneRow) {
  const std::string note = JournalFailureNote(GetParam().failure);
  EXPECT_EQ(platform::Cp866ToUtf8(note),
            std::string(" Журнал занятий не записан: ") + GetParam().reason + " (vedo --help)");
  EXPECT_LE(note.size(), static_cast<std::size_t>(platform::ScreenWidth));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, JournalNoteTest,
    ::testing::Values(
        NoteCase{"Busy", {.busy = true}, "его держит другая копия VEDO"},
        NoteCase{"ADirectory",
                 {.code = platform::IoAccessDenied, .directory = true},
                 "на его месте каталог"},
        NoteCase{"AFullDisk", {.code = platform::IoWriteError}, "ошибка записи, диск полон?"},
        NoteCase{"NoPermission", {.code = platform::IoAccessDenied}, "нет доступа к файлу"},
        NoteCase{"NoPath", {.code = platform::IoPathNotFound}, "нет пути к файлу"},
        NoteCase{"AnyOtherCode", {.code = platform::IoReadError}, "ошибка 100"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(JournalNoteTest, NothingFailedIsNoNote) {
  EXPECT_EQ(JournalFailureNote({}), "");
}

}  // namespace
}  // namespace vedo::journal
