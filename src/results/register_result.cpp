#include "results/register_result.h"

#include <string>

#include "app/problem_box.h"
#include "app/settings.h"
#include "platform/cp866.h"
#include "platform/screen.h"
#include "results/exercise_stats.h"
#include "results/register_file.h"
#include "results/result_record.h"
#include "toolkit/line_editor.h"

namespace vedo::results {

using namespace platform;
using namespace toolkit;
using namespace platform::literals;

namespace {

// The prompt on the bottom row of the screen; it stays there afterwards.
// True when the user accepted a name.
bool AskForName() {
  std::string name = app::UserName;
  bool escaped = false;
  LineEditor({.prompt = "Ваше имя : "_cp,
              .column = 50,
              .row = 25,
              .maxLength = NameCapacity,
              .promptAttr = 0x30,
              .textAttr = 0x30,
              .ctrlAttr = 0x7C},
             escaped, name);
  if (escaped) return false;
  app::UserName = name;
  app::NameEntered = true;
  return true;
}

// Over the prompt and its field (22 cells), where the user looks after
// Enter; it stays on that line as the prompt does.
void ShowRegisterBusy() {
  constexpr std::string_view kBusy = "Файл VEDO.RES занят   "_cp;
  static_assert(kBusy.size() == 22);
  PutText(kBusy, 50, 25, 0x30);
}

}  // namespace

void RegisterResult() {
  if (!ExerciseStats.ResultAvailable) {
    app::ProblemBox(app::NoResultYet);
    return;
  }
  if (!app::NameEntered && !AskForName()) return;
  const RegisterFailure failure =
      AddToRegister(RegisterFileName, CurrentResultRecord(app::UserName, ExerciseStats));
  if (failure.busy)
    ShowRegisterBusy();
  else if (failure.code != IoOk)
    EndWithRegisterFailure(failure);
}

}  // namespace vedo::results
