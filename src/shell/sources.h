// The literature the tutor's method rests on.
#pragma once

#include <array>
#include <string_view>

namespace vedo::shell {

// The lines of the list, in CP866, aligned as the window shows them; the
// help's topic on this screen cites them with the same punctuation.
extern const std::array<std::string_view, 3> SourceLines;

// A grey window with the list, held until a key or a mouse button.
void ShowSources();

}  // namespace vedo::shell
