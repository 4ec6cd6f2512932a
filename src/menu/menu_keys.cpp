#include "menu/menu_keys.h"

#include <array>

#include "platform/key_words.h"

namespace vedo::menu {

namespace {

using namespace platform;
using namespace platform::keys;

// clang-format off
constexpr std::array<std::uint8_t, 73> kMenuKeyBytes = {
    3, 0, ScanOf(Up), MenuUp,          // Up arrow
    3, 0, ScanOf(Down), MenuDown,        // Down arrow
    3, 0, ScanOf(Left), MenuLeft,        // Left arrow
    3, 0, ScanOf(Right), MenuRight,       // Right arrow
    3, 0, ScanOf(F1), MenuHelp,        // F1
    3, 0, ScanOf(Home), MenuHome,        // Home
    3, 0, ScanOf(End), MenuEnd,         // End
    2, CharOf(CtrlE), MenuUp,          // Ctrl-E
    2, CharOf(CtrlW), MenuUp,          // Ctrl-W
    2, CharOf(CtrlX), MenuDown,        // Ctrl-X
    2, CharOf(CtrlZ), MenuDown,        // Ctrl-Z
    2, CharOf(CtrlS), MenuLeft,        // Ctrl-S
    2, CharOf(CtrlD), MenuRight,       // Ctrl-D
    2, CharOf(Esc),   MenuQuit,        // Esc
    2, CharOf(Enter), MenuSelect,      // Enter
    3, CharOf(CtrlQ), CharOf(CtrlR), MenuHome,        // Ctrl-Q Ctrl-R
    3, CharOf(CtrlQ), CharOf(CtrlC), MenuEnd,         // Ctrl-Q Ctrl-C
    3, 0, ScanOf(MouseLeft), MenuMouseClick,  // left button
    3, 0, ScanOf(MouseRight), MenuQuit,        // right button
    3, 0, ScanOf(MouseBoth), MenuHelp,        // left and right together
    0,
};
// clang-format on
static_assert(SoundCommandKeyTable(kMenuKeyBytes));

}  // namespace

const platform::CommandKeyTable MenuKeyTable{kMenuKeyBytes};

}  // namespace vedo::menu
