#include "results/register_result.h"

#include <string>

#include "app/problem_box.h"
#include "app/wait_for_user.h"
#include "platform/cp866.h"
#include "platform/screen.h"
#include "results/exercise_stats.h"
#include "results/register_file.h"
#include "results/result_record.h"
#include "toolkit/line_editor.h"
#include "toolkit/window_output.h"

namespace vedo::results {

using namespace platform;
using namespace toolkit;
using namespace platform::literals;

namespace {

// The prompt on the bottom row of the screen; it stays there afterwards.
// True when the user accepted a name, which is then the run's.
bool AskForName(app::RunState& run) {
  std::string name = run.UserName;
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
  run.UserName = name;
  run.NameEntered = true;
  return true;
}

// Over the prompt and its field (22 cells), held there with the spinner
// after it until the user answers, as the menu's help line takes the row
// back afterwards.
void ShowRegisterBusy() {
  constexpr std::string_view BusyNotice = "Файл VEDO.RES занят"_cp;
  constexpr int BusyNoticeColumn = 50;
  constexpr std::size_t PromptAndField = 22;
  constexpr std::uint8_t Attr = 0x30;
  PutText(std::string(BusyNotice) + std::string(PromptAndField - BusyNotice.size(), ' '),
          BusyNoticeColumn, 25, Attr);
  GotoXY(BusyNoticeColumn + static_cast<int>(BusyNotice.size()), 25);
  const std::uint8_t saved = Video().textAttr;
  Video().textAttr = Attr;
  app::WaitForUser();
  Video().textAttr = saved;
}

}  // namespace

bool RegisterResult(app::RunState& run, const ExerciseStatsRecord& stats) {
  if (!stats.ResultAvailable) {
    app::ProblemBox(app::NoResultYet, run.Settings.ErrorBell);
    return false;
  }
  if (!run.NameEntered && !AskForName(run)) return false;
  const RegisterFailure failure =
      AddToRegister(RegisterFileName, CurrentResultRecord(run.UserName, stats));
  if (failure.busy)
    ShowRegisterBusy();
  else if (failure.code != IoOk)
    EndWithRegisterFailure(failure);
  return !failure.busy && failure.code == IoOk;
}

}  // namespace vedo::results
