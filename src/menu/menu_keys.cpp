#include "menu/menu_keys.h"

#include <array>

namespace vedo::menu {

namespace {

// clang-format off
constexpr std::array<std::uint8_t, 73> kMenuKeyBytes = {
    3, 0x00, 0x48, MenuUp,          // Up arrow
    3, 0x00, 0x50, MenuDown,        // Down arrow
    3, 0x00, 0x4B, MenuLeft,        // Left arrow
    3, 0x00, 0x4D, MenuRight,       // Right arrow
    3, 0x00, 0x3B, MenuHelp,        // F1
    3, 0x00, 0x47, MenuHome,        // Home
    3, 0x00, 0x4F, MenuEnd,         // End
    2, 0x05,       MenuUp,          // Ctrl-E
    2, 0x17,       MenuUp,          // Ctrl-W
    2, 0x18,       MenuDown,        // Ctrl-X
    2, 0x1A,       MenuDown,        // Ctrl-Z
    2, 0x13,       MenuLeft,        // Ctrl-S
    2, 0x04,       MenuRight,       // Ctrl-D
    2, 0x1B,       MenuQuit,        // Esc
    2, 0x0D,       MenuSelect,      // Enter
    3, 0x11, 0x12, MenuHome,        // Ctrl-Q Ctrl-R
    3, 0x11, 0x03, MenuEnd,         // Ctrl-Q Ctrl-C
    3, 0x00, 0xEF, MenuMouseClick,  // left button
    3, 0x00, 0xEE, MenuQuit,        // right button
    3, 0x00, 0xED, MenuHelp,        // left and right together
    0,
};
// clang-format on

}  // namespace

const platform::CommandKeyTable MenuKeyTable{kMenuKeyBytes};

}  // namespace vedo::menu
