// What an exercise tells a screen reader: each line as it comes, the
// character still to type after each wrong key, and the figures when the
// results window opens.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exercise/exercise_run.h"
#include "exercise_fixture.h"
#include "platform/cp866.h"
#include "support/input_script.h"
#include "support/keys.h"
#include "support/script_names.h"

namespace vedo::exercise {
namespace {

using platform::Announcement;
using namespace vedo::testing::script_names;

using Told = std::vector<std::pair<Announcement, std::string>>;

Told ToldOf(const platform::ScriptedConsole& console) {
  Told told;
  for (const auto& announced : console.Announcements())
    told.emplace_back(announced.kind, platform::Cp866ToUtf8(announced.cp866));
  return told;
}

TEST_F(ExerciseTest, EachLineEachWrongKeyAndTheFiguresAreTold) {
  WriteLines("job1a.rus", {platform::Utf8ToCp866("фы ва"), platform::Utf8ToCp866("ол")});
  vedo::testing::RunScripted(
      console,
      {T(platform::Utf8ToCp866("фыв")), T(platform::Utf8ToCp866("а")), T(" "),
       T(platform::Utf8ToCp866("ва")),
       Checkpoint("ten seconds", [this] { console.AdvanceMilliseconds(10000); }),
       T(platform::Utf8ToCp866("ол")), K(keys::Enter)},
      [&] {
        RunExercise("job1a.rus", 0, settings, stats);
        return 0;
      });
  const Told told = ToldOf(console);
  const Told expected = {
      {Announcement::LineToType, "фы ва"},
      {Announcement::ExpectedKey, " "},  // "в" typed where the blank is due
      {Announcement::ExpectedKey, " "},  // then "а"
      {Announcement::LineToType, "ол"},
      {Announcement::Results,
       "символов 7, ошибок 2, время 10.0 сек, скорость 18 слов/мин, очков 2"},
  };
  EXPECT_EQ(told, expected);
}

}  // namespace
}  // namespace vedo::exercise
