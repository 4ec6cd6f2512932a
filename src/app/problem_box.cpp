#include "app/problem_box.h"

#include <memory>

#include "app/wait_for_user.h"
#include "platform/cp866.h"
#include "platform/timer.h"
#include "toolkit/window.h"

namespace vedo::app {

using namespace platform;
using namespace toolkit;
using namespace platform::literals;

std::string_view ProblemMessage(std::uint8_t code) {
  switch (code) {
    case ExerciseFileProblem:
      return " Проблемы с файлом урока "_cp;
    case ResultsRegisterMissing:
      return " Файл регистрации результатов VEDO.RES не найден "_cp;
    case NoResultYet:
      return " Результаты не получены "_cp;
    case HelpFileProblem:
      return " Проблемы с HELP-файлом "_cp;
    case HelpTextProblem:
      return " Проблемы с показом HELP-текста "_cp;
    default:
      return " Неизвестная ошибка "_cp;
  }
}

void ProblemBox(std::uint8_t code, bool errorBell) {
  if (errorBell) ShortBeep();
  const std::string_view message = ProblemMessage(code);
  const int length = static_cast<int>(message.size());

  std::unique_ptr<FramedWindow> box = ShowWindowOrHalt({.rect = {8, 18, length + 14, 20},
                                                        .windowAttr = 0x4F,
                                                        .frameAttr = 0x4F,
                                                        .headerAttr = 0x40,
                                                        .header = " Проблема "_cp,
                                                        .frame = BlankFrame});
  WriteText(message);
  WaitForUser();
  WindowClose(box);
}

}  // namespace vedo::app
