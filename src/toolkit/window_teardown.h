// Taking a shown window off the screen, for the window's own destructor: a
// header of its own so that framed_window.cpp needs no more of the toolkit.
#pragma once

namespace vedo::toolkit {

struct FramedWindow;

// Takes the window away at once, without the animation, when it is shown.
void TakeDownAtOnce(FramedWindow& window);

}  // namespace vedo::toolkit
