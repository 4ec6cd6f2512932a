#include "typed_exercise.h"

#include "exercise/exercise_run.h"
#include "exercise/keyboard_picture.h"
#include "exercise/keystroke_check.h"
#include "platform/screen.h"
#include "results/exercise_stats.h"

namespace vedo::bench {

using namespace vedo::exercise;

TypedExercise::TypedExercise() {
  platform::ResetVideoForTests();
  toolkit::ResetWindowsForTests();
  results::ResetExerciseStats();
  platform::Video().textAttr = 0x17;
  platform::ClearScreen();
  keyboard_ = OpenKeyboardPicture(KeyboardPlace.left, KeyboardPlace.top);
  typing_.Open(TypingPlace.left, TypingPlace.top, TypingPlace.right, TypingPlace.bottom,
               " Typing ");
  sample_.Open(SamplePlace.left, SamplePlace.top, SamplePlace.right, SamplePlace.bottom,
               SampleHeader("job1a.rus"));
  ShowLine();
}

TypedExercise::~TypedExercise() {
  toolkit::WindowClose(keyboard_);
  sample_.Close();
  typing_.Close();
}

void TypedExercise::TypeNext() {
  const std::uint8_t c = NextChar();
  ++results::ExerciseStats.TypedChars;
  sample_.Activate();
  sample_.MarkNext();
  typing_.Activate();
  CheckKeystroke(c, typing_, results::ExerciseStats);
  sample_.UnmarkPrevious();
  if (++next_ == kTypedLine.size()) {
    next_ = 0;
    sample_.NewLine();
    typing_.NewLine();
    ShowLine();
  }
}

void TypedExercise::ShowLine() {
  sample_.Activate();
  toolkit::WindowWrite(kTypedLine, 1, sample_.Row(), PaneTextAttr);
}

void RenderingConsole::Present(const platform::Frame& frame) {
  out_.clear();
  writer_.Render(frame, out_);
  bytes_ += out_.size();
}

}  // namespace vedo::bench
