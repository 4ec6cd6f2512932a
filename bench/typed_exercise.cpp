/*
 * Keeps one exercise screen open and takes the run through it a character at a time, going round
 * the same line without end, while the console adds up the terminal bytes that each frame turns
 * into.
 */
#include "typed_exercise.h"

#include "exercise/exercise_run.h"
#include "exercise/keyboard_picture.h"
#include "platform/screen.h"
#include "support/fresh_windows.h"

namespace vedo::bench {

using namespace vedo::exercise;

TypedExercise::TypedExercise() {
  vedo::testing::ForgetWindows();
  platform::Video().textAttr = 0x17;
  platform::ClearScreen();
  keyboard_ = OpenKeyboardPicture(KeyboardPlace.left, KeyboardPlace.top, settings_.RussianText);
  panes_.typing.Open(TypingPlace.left, TypingPlace.top, TypingPlace.right, TypingPlace.bottom,
                     " Typing ");
  panes_.sample.Open(SamplePlace.left, SamplePlace.top, SamplePlace.right, SamplePlace.bottom,
                     SampleHeader("job1a.rus"));
  ShowLine();
}

TypedExercise::~TypedExercise() {
  // The keyboard, opened first, goes first, while both panes are still open.
  toolkit::WindowClose(keyboard_);
  panes_.sample.Close();
  panes_.typing.Close();
}

void TypedExercise::TypeNext() {
  // The run's own steps, one character of the line at a time.
  TypeLine(std::string_view(TypedLine).substr(next_, 1), panes_, settings_, stats_, keys_);
  // The line has 63 characters, so after index 62 next_ returns to 0 and NextChar stays within the
  // text.
  if (++next_ == TypedLine.size()) {
    next_ = 0;
    panes_.sample.NewLine();
    panes_.typing.NewLine();
    ShowLine();
  }
}

void TypedExercise::ShowLine() {
  panes_.sample.Activate();
  toolkit::WindowWrite(TypedLine, 1, panes_.sample.Row(), PaneTextAttr);
}

void RenderingConsole::Present(const platform::Frame& frame) {
  // Emptied first, so that the size added below is this frame's alone.
  out_.clear();
  writer_.Render(frame, out_);
  bytes_ += out_.size();
}

}  // namespace vedo::bench
