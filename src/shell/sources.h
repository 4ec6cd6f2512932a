// The literature the tutor's method rests on.
#pragma once

namespace vedo::shell {

// A grey window with the list, held until a key or a mouse button.
void ShowSources();

}  // namespace vedo::shell
