// The wait of every information window: a spinner turns one column right of
// the cursor until a key or a mouse button.
#include "app/wait_for_user.h"

#include <string_view>

#include "platform/input.h"
#include "platform/mouse.h"
#include "platform/screen.h"
#include "toolkit/window.h"

namespace vedo::app {

using namespace platform;
using namespace toolkit;

namespace {

constexpr std::string_view kSpinner = "/-\\|";
constexpr unsigned kPollsPerStep = 1000;
constexpr unsigned kPollsPerTurn = 4000;
// Input is taken in once every so many polls, waiting a little each time, so
// that a step of the spinner takes about an eighth of a second and the wait
// costs no processor time. The first poll takes in what is already there.
constexpr unsigned kPollsPerInputWait = 250;
constexpr int kInputWaitMs = 31;

bool UserAnswered() {
  return KeyBuffered() || (MouseEventsEnabled() && MouseButtonHeld());
}

}  // namespace

void WaitForUser() {
  HideCursor();
  const int column = WhereX() + 1;
  const int row = WhereY();

  unsigned counter = 0;
  for (unsigned poll = 0;; ++poll) {
    ++counter;
    if (counter % kPollsPerStep == 0) {
      GotoXY(column, row);
      WriteText(kSpinner.substr(counter / kPollsPerStep - 1, 1));
      if (counter == kPollsPerTurn) counter = 0;
    }
    if (poll % kPollsPerInputWait == 0) PumpInput(poll == 0 ? 0 : kInputWaitMs);
    if (UserAnswered()) break;
  }

  GotoXY(column, row);
  WriteText(" ");
  NormalCursor();
  if (KeyPressed() && ReadKeyChar() == 0) ReadKeyChar();
}

}  // namespace vedo::app
