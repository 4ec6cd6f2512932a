// The literature the tutor's method rests on.
#pragma once

#include <array>
#include <string_view>

#include "platform/cp866.h"

namespace vedo::shell {

using namespace platform::literals;

// The lines of the list, in CP866, aligned as the window shows them; the
// help's topic on this screen cites them with the same punctuation. The N
// of "N4." is Latin; the С of "С.79-85." is Cyrillic.
inline constexpr std::array<std::string_view, 3> SourceLines = {
    "* Вертуин А.К.  Самоучитель машинописи. М., 1988"_cp,
    "* Марквейд Р.Н. Психологические аспекты машинописи"_cp,
    "                В мире науки. 1984. N4. С.79-85."_cp,
};

// A grey window with the list, held until a key or a mouse button.
void ShowSources();

}  // namespace vedo::shell
