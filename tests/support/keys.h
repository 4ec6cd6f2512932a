// PC key words for scripted input: the program's own list.
#pragma once

#include "platform/key_words.h"

namespace vedo::testing {

namespace keys = platform::keys;

}  // namespace vedo::testing
