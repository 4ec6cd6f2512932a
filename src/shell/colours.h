// The shell's colour sets: the help viewer's and the three the main menu is
// drawn in.
#pragma once

#include <array>
#include <cstdint>

#include "help/help_viewer.h"
#include "menu/menu_tree.h"

namespace vedo::shell {

// Handed to the help viewer, which gives the eight positions roles of its own.
inline constexpr help::HelpColourSet HelpColours = {0x71, 0x70, 0x74, 0x1F, 0x71, 0x71, 0x74, 0x7F};

inline constexpr menu::MenuColours SubmenuColours = {0x78, 0x74, 0x78, 0x1F,
                                                     0x7C, 0x70, 0x30, 0x0F};
inline constexpr menu::MenuColours BarColours = {0x78, 0x74, 0x78, 0x4F, 0x7C, 0x70, 0x30, 0x0F};
inline constexpr menu::MenuColours ExercisesColours = {0x38, 0x34, 0x38, 0x1F,
                                                       0x3C, 0x70, 0x30, 0x0F};

}  // namespace vedo::shell
