// The wait of every information window: a spinner turns one column right of
// the cursor until a key or a mouse button.
#include "app/wait_for_user.h"

#include <cstdint>
#include <string_view>

#include "platform/input.h"
#include "platform/mouse.h"
#include "platform/screen.h"
#include "platform/timer.h"
#include "toolkit/window.h"

namespace vedo::app {

using namespace platform;
using namespace toolkit;

namespace {

constexpr std::string_view Spinner = "/-\\|";
constexpr unsigned PollsPerStep = 1000;
// The pace of the polls: input was taken in once every so many polls,
// waiting a little each time, so that a step of the spinner takes about an
// eighth of a second. The wait now sleeps from one step straight to the
// next, but the steps fall where those polls put them: step k (1, 2, ...)
// is drawn at its poll k × 1000 − 1, after (k × 1000 − 1) div 250 waits.
constexpr unsigned PollsPerInputWait = 250;
constexpr std::uint64_t InputWaitMs = 31;

constexpr std::uint64_t StepDueMs(std::uint64_t step) {
  return (step * PollsPerStep - 1) / PollsPerInputWait * InputWaitMs;
}
static_assert(StepDueMs(1) == 93 && StepDueMs(2) == 217 && StepDueMs(4) == 465);

bool UserAnswered() {
  return KeyBuffered() || (MouseEventsEnabled() && MouseButtonHeld());
}

// Takes input in until the clock reaches due or the user answers; true
// when the user answered. Input that is no answer (the mouse moved) does
// not put the step back.
bool AnsweredBefore(std::uint64_t due) {
  for (;;) {
    if (UserAnswered()) return true;
    const std::uint64_t now = ClockMilliseconds();
    if (now >= due) return false;
    // A wait that ran out has reached the step, whatever the clock says.
    if (!PumpInput(static_cast<int>(due - now))) return UserAnswered();
  }
}

}  // namespace

void WaitForUser() {
  HideCursor();
  const int column = WhereX() + 1;
  const int row = WhereY();

  const std::uint64_t start = ClockMilliseconds();
  PumpInput(0);  // what is there already
  for (std::uint64_t step = 1; !AnsweredBefore(start + StepDueMs(step)); ++step) {
    GotoXY(column, row);
    WriteText(Spinner.substr((step - 1) % Spinner.size(), 1));
  }

  GotoXY(column, row);
  WriteText(" ");
  NormalCursor();
  if (KeyPressed() && ReadKeyChar() == 0) ReadKeyChar();
}

}  // namespace vedo::app
