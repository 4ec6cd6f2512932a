// The code that identifies a menu entry and the command it stands for.
#pragma once

#include <cstdint>

namespace vedo::menu {

using CommandCode = std::int32_t;

}  // namespace vedo::menu
