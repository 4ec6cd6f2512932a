#include "results/register_result.h"

#include <string>

#include "platform/cp866.h"
#include "platform/line_editor.h"
#include "results/exercise_stats.h"
#include "results/register_file.h"
#include "results/result_record.h"
#include "shell/problem_box.h"
#include "shell/settings.h"

namespace vedo::results {

using namespace platform;
using namespace platform::literals;

namespace {

// The prompt on the bottom row of the screen; it stays there afterwards.
// True when the user accepted a name.
bool AskForName() {
  std::string name = shell::UserName;
  bool escaped = false;
  LineEditor("Ваше имя : "_cp, 25, 50, NameCapacity, 0x30, 0x30, 0x7C, escaped, name);
  if (escaped) return false;
  shell::UserName = name;
  shell::NameEntered = true;
  return true;
}

}  // namespace

void RegisterResult() {
  if (!ExerciseStats.ResultAvailable) {
    shell::ProblemBox(shell::NoResultYet);
    return;
  }
  if (!shell::NameEntered && !AskForName()) return;
  const RegisterFailure failure =
      AddToRegister(RegisterFileName, CurrentResultRecord(shell::UserName, ExerciseStats));
  if (failure.code != IoOk) EndWithRegisterFailure(failure);
}

}  // namespace vedo::results
